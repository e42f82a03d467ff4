// "Continue" of the future thinnings screen: the output file, the run under the wait notice, and
// the stand screen back for the next simulation; and a user's whole road through the screens.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>
#include <functional>

#include "tests/ui/program_screens_fixture.h"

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
    known->txtStartAge->setText("15");
    known->txtFinalAge->setText("30");
    known->txtSiteIndex->setText("60");
    known->txtSurvivingTrees->setText("600");
    known->chkOut[1]->setChecked(true);
    known->cmdRun->click();
    frmSPB* s = screens.SPB();
    EXPECT_TRUE(s->isVisible());
    s->chkAR->setChecked(true);
    s->cmdEnter->click();
    frmNewThinnings* n = screens.NewThinnings();
    EXPECT_TRUE(n->isVisible());
    return n;
  }
  void RunTo(frmNewThinnings* n, const std::string& path) {
    t.dialogs.files = {path};
    n->cmdRun->click();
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
  n->txtTrigger[2]->setText("90");
  n->cmdRun->click();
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
  n->cmdRun->click();
  EXPECT_TRUE(n->isVisible());
  EXPECT_EQ(t.ctx.params.OutputFile, "");
  EXPECT_EQ(screens.wait, nullptr);  // the wait notice was never needed
  EXPECT_EQ(t.ctx.params.SimulationNumber, 1);
  EXPECT_FALSE(Logged("Ready for a new run."));
}

TEST_F(RunStartTest, AFinishedRunIsToldAndTheStandScreenComesBackMinimized) {
  frmNewThinnings* n = EnterStandAndHazard();
  RunTo(n, folder.File("stand1"));
  ASSERT_EQ(t.opener.opened, (std::vector<std::string>{folder.File("stand1")}));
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
  known->cmdRun->click();
  frmSPB* s = screens.SPB();
  ExpectOnView(s);
  s->cmdGoBack->click();
  ExpectOnView(known);
  EXPECT_FALSE(s->isVisible());
}

TEST_F(RunStartTest, EveryHandOverShowsItsScreenNormalAndActive) {
  frmNewThinnings* n = EnterStandAndHazard();
  frmSPB* s = screens.SPB();
  HandOver("Go Back of the thinnings screen", s, [&] { n->cmdGoBack->click(); });
  HandOver("Continue of the hazard screen", n, [&] { s->cmdEnter->click(); });
  HandOver("no output file chosen", n, [&] {
    t.dialogs.files = {std::nullopt};
    n->cmdRun->click();
  });
  HandOver("a failed run", known, [&] { RunTo(n, folder.File("no-such-folder/run.txt")); });
  HandOver("a rule that failed", known, [&] {
    known->txtFinalAge->setText("60");
    known->cmdRun->click();
  });
  known->txtFinalAge->setText("30");
  HandOver("Continue of the stand screen", s, [&] { known->cmdRun->click(); });
  HandOver("Go Back of the hazard screen", known, [&] { s->cmdGoBack->click(); });
}

// The notice has no caption: it shows no title bar at all, so no title (the window system would
// put the application title in an empty one) stands above its line.
TEST_F(RunStartTest, TheWaitNoticeShowsNoTitle) {
  frmWait* wait = screens.Wait();
  EXPECT_TRUE(wait->windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_TRUE(wait->windowTitle().isEmpty());
}

TEST_F(RunStartTest, OnlyRunsWithoutFailureCountTheSimulation) {
  frmNewThinnings* n = EnterStandAndHazard();
  RunTo(n, folder.File("first.txt"));
  EXPECT_EQ(t.ctx.params.SimulationNumber, 2);

  known->showNormal();
  known->cmdRun->click();
  screens.SPB()->cmdEnter->click();
  RunTo(n, folder.File("no-such-folder/second.txt"));  // the report cannot be created
  EXPECT_EQ(t.ctx.params.SimulationNumber, 2);
  EXPECT_TRUE(known->isVisible());
  EXPECT_FALSE(known->isMinimized());
  EXPECT_EQ(CountOf("All Done"), 1);

  known->cmdRun->click();
  screens.SPB()->cmdEnter->click();
  RunTo(n, folder.File("third.txt"));
  EXPECT_EQ(t.ctx.params.SimulationNumber, 3);
  EXPECT_EQ(CountOf("All Done"), 2);
}

TEST_F(RunStartTest, FromTheStandScreenToAFinishedReportAndWorkbook) {
  frmNewThinnings* n = EnterStandAndHazard();
  n->txtTrigger[3]->setText("90");  // age 25: thin above 90 square feet to 70
  n->txtTarget[3]->setText("70");
  RunTo(n, folder.File("stand.txt"));
  const std::string report = ReadFile(folder.File("stand.txt"));
  EXPECT_NE(report.find("N = No Thin"), std::string::npos);
  EXPECT_EQ(t.ctx.params.ThinTrigger[3], 90);

  known->cmdRun->click();
  screens.SPB()->cmdEnter->click();
  RunTo(n, folder.File("stand.XLSX"));
  EXPECT_TRUE(t.ctx.params.ExcelOutput);
  EXPECT_GT(std::filesystem::file_size(folder.File("stand.XLSX")), 0u);
  EXPECT_EQ(t.opener.opened,
            (std::vector<std::string>{folder.File("stand.txt"), folder.File("stand.XLSX")}));
  EXPECT_EQ(CountOf("All Done"), 2);
  EXPECT_EQ(t.ctx.params.SimulationNumber, 3);
}

}  // namespace
}  // namespace grovix::testing
