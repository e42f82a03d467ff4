// A Qt Widgets hello-world from its start to its first painted window: the floor that the
// program's start-up is measured against.
#include <QApplication>
#include <QLabel>

#include "bench/startup/first_paint.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  grovix::bench::QuitAtFirstPaint quit;
  QLabel hello("Hello, world");
  hello.show();
  return app.exec();
}
