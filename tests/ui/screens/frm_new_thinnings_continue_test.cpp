// "Continue" of the future thinnings screen: the output file, the run under the wait notice, and
// the stand screen back for the next simulation; and a user's whole road through the screens.
#include <QCheckBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <filesystem>
#include <functional>

#include "tests/ui/program_screens_fixture.h"
#include "ui/desktop/qt_desktop.h"

namespace grovix::testing {
namespace {

// Notes whether the wait notice was on screen whenever the run let window events run.
class WatchingEvents : public EventPump {
 public:
  explicit WatchingEvents(Screens& screens) : screens_(screens) {}
  void DoEvents() override {
    if (screens_.wait != nullptr && screens_.wait->isVisible()) {
      ++whileWaiting;
    }
  }
  int whileWaiting = 0;

 private:
  Screens& screens_;
};

class RunStartTest : public ProgramScreensTest {
 protected:
  RunStartTest() {
    known = screens.Known();
    t.ctx.desktop.events = &events;
  }

  // A stand from 15 to 30 years with cubic volume and the Arkansas hazard, entered and passed on
  // through the stand and hazard screens.
  frmNewThinnings* EnterStandAndHazard() {
    known->show();
    Box(known, "txtStartAge")->setText("15");
    Box(known, "txtFinalAge")->setText("30");
    Box(known, "txtSiteIndex")->setText("60");
    Box(known, "txtSurvivingTrees")->setText("600");
    CheckBox(known, "chkOut(1)")->setChecked(true);
    Button(known, "cmdRun")->click();
    frmSPB* s = screens.SPB();
    EXPECT_TRUE(s->isVisible());
    CheckBox(s, "chkAR")->setChecked(true);
    Button(s, "cmdEnter")->click();
    frmNewThinnings* n = screens.NewThinnings();
    EXPECT_TRUE(n->isVisible());
    return n;
  }
  void RunTo(frmNewThinnings* n, const std::string& path) {
    t.dialogs.files = {path};
    Button(n, "cmdRun")->click();
  }
  // The screen the program handed over to: on view, in its normal state and the active window.
  // (Without a display, a window that was active, hidden and shown again is not made active
  // again; such hand-overs are checked for the window state only.)
  static void ExpectOnView(QWidget* screen, bool checkActive = true) {
    QApplication::processEvents();
    EXPECT_TRUE(screen->isVisible());
    EXPECT_FALSE(screen->isMinimized());
    if (checkActive) {
      EXPECT_EQ(QApplication::activeWindow(), screen);
    }
  }
  // Leaves the screen minimized as the window system may (its state is kept while it is hidden),
  // carries out the user's step and expects the screen back on view.
  static void HandOver(const char* step, QWidget* screen, const std::function<void()>& act) {
    SCOPED_TRACE(step);
    const bool wasActive = QApplication::activeWindow() == screen;
    screen->setWindowState(screen->windowState() | Qt::WindowMinimized);
    act();
    ExpectOnView(screen, !wasActive);
  }
  int CountOf(const std::string& text) const {
    const auto texts = ShownTexts();
    return static_cast<int>(std::count(texts.begin(), texts.end(), text));
  }

  WatchingEvents events{screens};
  frmKnown* known = nullptr;
};

TEST_F(RunStartTest, ATriggerWithoutTargetStopsBeforeTheOutputFile) {
  frmNewThinnings* n = EnterStandAndHazard();
  Box(n, "txtTrigger(2)")->setText("90");
  Button(n, "cmdRun")->click();
  EXPECT_EQ(CountOf("If you are setting a thinning trigger then you must set a thinning target "
                    "greater than zero.  If you intend to clearcut, just end the simulation at "
                    "this age since there is no regeneration component."),
            1);
  EXPECT_TRUE(t.dialogs.fileRequests.empty());
  EXPECT_TRUE(n->isVisible());
  EXPECT_TRUE(Logged("frmNewThinnings continue clicked."));
}

TEST_F(RunStartTest, NoOutputFileShowsTheThinningsScreenAgain) {
  frmNewThinnings* n = EnterStandAndHazard();
  t.dialogs.files = {std::nullopt};
  Button(n, "cmdRun")->click();
  EXPECT_TRUE(n->isVisible());
  EXPECT_EQ(t.ctx.params.OutputFile, "");
  EXPECT_EQ(screens.wait, nullptr);  // the wait notice was never needed
  EXPECT_EQ(t.ctx.params.SimulationNumber, 1);
  EXPECT_FALSE(Logged("Ready for a new run."));
}

TEST_F(RunStartTest, AFinishedRunIsToldAndTheStandScreenComesBackMinimized) {
  frmNewThinnings* n = EnterStandAndHazard();
  RunTo(n, folder.File("stand1"));  // the text type, chosen first
  ASSERT_EQ(t.opener.opened, (std::vector<std::string>{folder.File("stand1.txt")}));
  const Message& done = Shown().back();
  EXPECT_EQ(done.text, "All Done");
  EXPECT_EQ(done.title, "Done");
  EXPECT_EQ(done.icon, MsgIcon::Information);
  EXPECT_TRUE(done.systemModal);
  EXPECT_EQ(t.ctx.params.SimulationNumber, 2);
  EXPECT_FALSE(t.ctx.params.ExcelOutput);
  EXPECT_GT(events.whileWaiting, 0);
  EXPECT_FALSE(screens.wait->isVisible());
  EXPECT_FALSE(n->isVisible());
  EXPECT_TRUE(known->isVisible());
  EXPECT_TRUE(known->isMinimized());
  EXPECT_EQ(LogMessages().back(), "Ready for a new run.");
  EXPECT_EQ(t.ctx.outputs.text, nullptr);  // the run's outputs are gone with it
}

TEST_F(RunStartTest, AfterAFinishedRunGoBackShowsTheStandScreenNormalAndActive) {
  frmNewThinnings* n = EnterStandAndHazard();
  RunTo(n, folder.File("first.txt"));
  ASSERT_TRUE(known->isMinimized());
  EXPECT_EQ(known->windowTitle(), "Supply values for simulation number 2");
  // The window system put the minimized stand screen back on view without telling the program
  // (or never minimized it): the user goes on from it, then comes back.
  Button(known, "cmdRun")->click();
  frmSPB* s = screens.SPB();
  ExpectOnView(s);
  Button(s, "cmdGoBack")->click();
  ExpectOnView(known);
  EXPECT_FALSE(s->isVisible());
}

TEST_F(RunStartTest, EveryHandOverShowsItsScreenNormalAndActive) {
  frmNewThinnings* n = EnterStandAndHazard();
  frmSPB* s = screens.SPB();
  HandOver("Go Back of the thinnings screen", s, [&] { Button(n, "cmdGoBack")->click(); });
  HandOver("Continue of the hazard screen", n, [&] { Button(s, "cmdEnter")->click(); });
  HandOver("no output file chosen", n, [&] {
    t.dialogs.files = {std::nullopt};
    Button(n, "cmdRun")->click();
  });
  HandOver("a failed run", known, [&] { RunTo(n, folder.File("no-such-folder/run.txt")); });
  HandOver("a rule that failed", known, [&] {
    Box(known, "txtFinalAge")->setText("60");
    Button(known, "cmdRun")->click();
  });
  Box(known, "txtFinalAge")->setText("30");
  HandOver("Continue of the stand screen", s, [&] { Button(known, "cmdRun")->click(); });
  HandOver("Go Back of the hazard screen", known, [&] { Button(s, "cmdGoBack")->click(); });
}

// Warnings of Qt's window-system layer while it lives: what the platform rejects of the program's
// requests (a window state set on a window in the wrong mapping, say).
class WindowSystemWarnings {
 public:
  WindowSystemWarnings() { previous_ = qInstallMessageHandler(&Record); }
  ~WindowSystemWarnings() {
    qInstallMessageHandler(previous_);
    seen().clear();
  }
  const std::vector<std::string>& Seen() const { return seen(); }

 private:
  static std::vector<std::string>& seen() {
    static std::vector<std::string> messages;
    return messages;
  }
  static void Record(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtDebugMsg && type != QtInfoMsg && context.category != nullptr &&
        QLatin1String(context.category).startsWith(QLatin1String("qt.qpa"))) {
      seen().push_back(text.toStdString());
    }
  }
  QtMessageHandler previous_;
};

// After a run the program shows the stand screen minimized; the user restores it from the window
// system, goes on to the hazard screen and back. The stand screen comes back on view, and the
// window system is asked nothing it rejects. (Without a display the window system's restore is
// stood in for by the program's own; under a window manager the user's restore is its own.)
TEST_F(RunStartTest, AStandScreenTheUserRestoredComesBackOnViewFromTheHazardScreen) {
  WindowSystemWarnings warnings;
  QtEventPump qtEvents;  // window events run during the log lines, as in the program
  frmNewThinnings* n = EnterStandAndHazard();
  RunTo(n, folder.File("first.txt"));
  ASSERT_TRUE(known->isMinimized());
  t.ctx.desktop.events = &qtEvents;
  if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
    known->setWindowState(known->windowState() & ~Qt::WindowMinimized);
  } else {
    // A window manager restores a minimized window it is asked to activate (once it has taken
    // the window in: the request is repeated until it has).
    EXPECT_TRUE(QTest::qWaitFor([&] {
      if (known->isMinimized()) {
        known->activateWindow();
      }
      return !known->isMinimized();
    }));
  }
  Button(known, "cmdRun")->click();
  frmSPB* s = screens.SPB();
  ASSERT_TRUE(s->isVisible());
  EXPECT_TRUE(QTest::qWaitForWindowExposed(s));
  Button(s, "cmdGoBack")->click();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(known));
  QApplication::processEvents();
  EXPECT_TRUE(known->isVisible());
  EXPECT_FALSE(known->isMinimized());
  EXPECT_FALSE(s->isVisible());
  EXPECT_EQ(warnings.Seen(), std::vector<std::string>{});
  t.ctx.desktop.events = &events;
}

// The notice has no caption: it shows no title bar at all, so no title (the window system would
// put the application title in an empty one) stands above its line.
TEST_F(RunStartTest, TheWaitNoticeShowsNoTitle) {
  const QWidget* wait = screens.Window(ScreenId::Wait);
  EXPECT_TRUE(wait->windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_TRUE(wait->windowTitle().isEmpty());
}

TEST_F(RunStartTest, OnlyRunsWithoutFailureCountTheSimulation) {
  frmNewThinnings* n = EnterStandAndHazard();
  RunTo(n, folder.File("first.txt"));
  EXPECT_EQ(t.ctx.params.SimulationNumber, 2);

  known->showNormal();
  Button(known, "cmdRun")->click();
  Button(screens.SPB(), "cmdEnter")->click();
  RunTo(n, folder.File("no-such-folder/second.txt"));  // the report cannot be created
  EXPECT_EQ(t.ctx.params.SimulationNumber, 2);
  EXPECT_TRUE(known->isVisible());
  EXPECT_FALSE(known->isMinimized());
  EXPECT_EQ(CountOf("All Done"), 1);

  Button(known, "cmdRun")->click();
  Button(screens.SPB(), "cmdEnter")->click();
  RunTo(n, folder.File("third.txt"));
  EXPECT_EQ(t.ctx.params.SimulationNumber, 3);
  EXPECT_EQ(CountOf("All Done"), 2);
}

TEST_F(RunStartTest, FromTheStandScreenToAFinishedReportAndWorkbooks) {
  frmNewThinnings* n = EnterStandAndHazard();
  Box(n, "txtTrigger(3)")->setText("90");  // age 25: thin above 90 square feet to 70
  Box(n, "txtTarget(3)")->setText("70");
  RunTo(n, folder.File("stand.txt"));
  const std::string report = ReadFile(folder.File("stand.txt"));
  EXPECT_NE(report.find("N = No Thin"), std::string::npos);
  EXPECT_EQ(t.ctx.params.ThinTrigger[3], 90);

  Button(known, "cmdRun")->click();
  Button(screens.SPB(), "cmdEnter")->click();
  RunTo(n, folder.File("stand.XLSX"));
  EXPECT_TRUE(t.ctx.params.ExcelOutput);
  EXPECT_GT(std::filesystem::file_size(folder.File("stand.XLSX")), 0u);

  // A name typed without an extension, with the workbook chosen as the file type.
  Button(known, "cmdRun")->click();
  Button(screens.SPB(), "cmdEnter")->click();
  t.dialogs.fileTypes = {2};
  RunTo(n, folder.File("stand1"));
  EXPECT_TRUE(t.ctx.params.ExcelOutput);
  EXPECT_EQ(ReadFile(folder.File("stand1.xlsx")).substr(0, 4), std::string("PK\x03\x04", 4));
  EXPECT_FALSE(std::filesystem::exists(folder.File("stand1")));
  EXPECT_EQ(t.opener.opened,
            (std::vector<std::string>{folder.File("stand.txt"), folder.File("stand.XLSX"),
                                      folder.File("stand1.xlsx")}));
  EXPECT_EQ(CountOf("All Done"), 3);
  EXPECT_EQ(t.ctx.params.SimulationNumber, 4);
}

}  // namespace
}  // namespace grovix::testing
