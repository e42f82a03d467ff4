// GoogleTest main for the widget tests: one QApplication for the whole test program. The tests
// run without a display unless a platform is named (test discovery runs without the tests'
// environment). Without a display they see three displays: a 1280 by 1024 desktop, where the
// screens open, and beside it a small one of 800 by 500 (a 1600 by 1000 display at scale factor
// 2), a tiny one of 400 by 300 (800 by 600 at scale factor 2) and a medium one of 683 by 512
// (1024 by 768 at scale factor 1.5), where screens larger than the display can be tried.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (platform.isEmpty() || platform == "offscreen") {
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" GROVIX_OFFSCREEN_SCREENS);
  }
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
