/*
 * Tests the start-up screen. The fixture registers the splash loader and a Known loader that only
 * records a bare widget, sets every run parameter away from its start value, and shows the splash,
 * so each test sees what the splash's load did. The tests check the log's first line, the labels
 * and timer, that loading resets the parameters, and that a click, a key, closing or a timer tick
 * hides the splash, shows the next screen and stops Timer1.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

#include "tests/support/test_desktop.h"
#include "tests/ui/known_screen_fixture.h"
#include "ui/screens/frm_splash.h"

// The start-up screen: the log's first line, the labels, the start values and the hand-over.
namespace grovix::testing {
namespace {

class SplashTest : public ::testing::Test {
 protected:
  SplashTest() {
    screens.loaders[static_cast<std::size_t>(ScreenId::Splash)] = LoadSplash;
    // The Known loader clears screens.known and returns a plain widget kept in standScreen, so a
    // test can tell whether the hand-over has loaded the next screen; standScreen stays null until
    // then.
    screens.loaders[static_cast<std::size_t>(ScreenId::Known)] = [this](Screens& s) {
      s.known = nullptr;
      return standScreen = new QWidget;
    };
    RunParameters& p = t.ctx.params;
    // Each value is set away from its start value, so the start-values test proves that loading
    // the splash resets it rather than finding it already zero, false or 2.
    p.StartAge = p.HD = p.SI = p.TS = p.BA = p.TP = p.BaseAge = 7;
    p.Thinned = true;
    p.TimesPrevThin = 2;
    p.AgeThinned = p.ThinBA = p.ThinTS = 7;
    p.DoVol[9] = true;
    p.ThinMethod = 1;
    p.ThinTrigger[4] = 100;
    p.ThinTarget[8] = 60;
    p.SPB.AR = p.SPB.MS = p.SPB.TX = true;
    p.SPB.landform = 0;
    p.SimulationNumber = 4;
    // Showing the splash runs its load: it writes the log's first line and starts Timer1 before
    // any test body runs.
    screens.Show(ScreenId::Splash);
    splash = screens.splash;
  }

  // A hand-over must hide the splash, show the next screen and stop the timer, so that a later
  // tick cannot hand over a second time.
  void ExpectHandedOver() {
    EXPECT_FALSE(splash->isVisible());
    ASSERT_NE(standScreen, nullptr);
    EXPECT_TRUE(standScreen->isVisible());
    EXPECT_FALSE(Named<QTimer>(splash, "Timer1")->isActive());
  }

  TempFolder folder;
  TestDesktop t;
  Screens screens{t.ctx};
  frmSplash* splash = nullptr;
  QWidget* standScreen = nullptr;  // a stand-in, once loaded
};

TEST_F(SplashTest, OpensTheLogWithItsFirstLine) {
  const std::string log = ReadFile(folder.File("grovix.log"));
  // The first line ends at the first "\r\n"; its time stamp comes from the test desktop's clock.
  const std::string first = log.substr(0, log.find("\r\n"));
  EXPECT_EQ(first, "11-05-2024  21:05:07   GROVIX execution begins.");
}

TEST_F(SplashTest, ShowsTitleVersionAndTheWaitInTheToolTip) {
  EXPECT_EQ(Label(splash, "lblProductName")->text(), "GROVIX");
  EXPECT_EQ(Label(splash, "lblVersion")->text(), "Version 1.0.11");
  EXPECT_EQ(Named<QFrame>(splash, "Frame1")->toolTip(), "Click to proceed or wait 5 seconds");
  EXPECT_TRUE(Label(splash, "lblCompanyProduct")->text().isEmpty());
  // The 5000 ms interval matches the five seconds the tool tip promises, and a null standScreen
  // shows nothing has been handed over yet.
  EXPECT_EQ(Named<QTimer>(splash, "Timer1")->interval(), 5000);
  EXPECT_TRUE(Named<QTimer>(splash, "Timer1")->isActive());
  EXPECT_TRUE(splash->isVisible());
  EXPECT_EQ(standScreen, nullptr);
  // The help document is found where the program lays it out, beside its own folder.
  EXPECT_TRUE(QFileInfo(QString::fromStdString(screens.HelpFile)).isFile()) << screens.HelpFile;
}

TEST_F(SplashTest, GivesTheRunParametersTheirStartValues) {
  const RunParameters& p = t.ctx.params;
  for (double v :
       {p.StartAge, p.HD, p.SI, p.TS, p.BA, p.TP, p.BaseAge, p.AgeThinned, p.ThinBA, p.ThinTS}) {
    EXPECT_EQ(v, 0);
  }
  EXPECT_FALSE(p.Thinned);
  EXPECT_EQ(p.TimesPrevThin, 0);
  EXPECT_FALSE(p.DoVol[9]);
  EXPECT_EQ(p.ThinMethod, 0);
  EXPECT_EQ(p.ThinTrigger[4], 0);
  EXPECT_EQ(p.ThinTarget[8], 0);
  EXPECT_FALSE(p.SPB.AR || p.SPB.MS || p.SPB.TX);
  // Unlike the other values, the landform starts at 2 and the simulation number at 1.
  EXPECT_EQ(p.SPB.landform, 2);
  EXPECT_EQ(p.SimulationNumber, 1);
}

TEST_F(SplashTest, ClickOnALabelHandsOverAtOnce) {
  // A press and release at (5, 5) on a label hand over as a click on the form does.
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(Label(splash, "lblCompany"), &press);
  QApplication::sendEvent(Label(splash, "lblCompany"), &release);
  ExpectHandedOver();
}

TEST_F(SplashTest, AnyKeyHandsOverAtOnce) {
  TypeKey(splash, Qt::Key_F5, "");
  ExpectHandedOver();
}

TEST_F(SplashTest, ClosingTheWindowHandsOverAtOnce) {
  splash->close();
  ExpectHandedOver();
}

TEST_F(SplashTest, TimerTickHandsOver) {
  // The timer's handler is called directly rather than waiting five seconds.
  splash->Timer1_Timer();
  ExpectHandedOver();
  splash->Form_Click();  // a late click changes nothing more
  EXPECT_TRUE(standScreen->isVisible());
}

}  // namespace
}  // namespace grovix::testing
