#include <QHideEvent>
#include <QShowEvent>

#include <algorithm>

#include "engine/run/progress_log.h"
#include "tests/ui/known_screen_fixture.h"

// What the stand description screen writes to the progress log, and its ways out.
namespace grovix::testing {
namespace {

class KnownLogTest : public KnownScreenTest {
 protected:
  KnownLogTest() { WriteLog(t.ctx, "GROVIX execution begins.", true); }

  // The messages of the log's lines after the first, without their date and time.
  std::vector<std::string> Messages() {
    std::vector<std::string> messages;
    const std::string log = ReadFile(folder.File("grovix.log"));
    std::size_t start = log.find("\r\n") + 2;
    for (std::size_t end; (end = log.find("\r\n", start)) != std::string::npos; start = end + 2) {
      messages.push_back(log.substr(start + 23, end - start - 23));
    }
    return messages;
  }
};

TEST_F(KnownLogTest, ContinueLogsTheButtonThenTheCheck) {
  EnterValidStand();
  Button(known, "cmdRun")->click();
  EXPECT_EQ(Messages(), (std::vector<std::string>{"frmKnown continue selected.",
                                                  "frmKnown Continue subroutine started."}));
}

TEST_F(KnownLogTest, ResizeLogsAndActivationLogsItsSteps) {
  known->resize(known->width() + 40, known->height());
  QApplication::processEvents();
  known->hide();
  known->show();
  const std::vector<std::string> m = Messages();
  ASSERT_GE(m.size(), 5u);
  EXPECT_EQ(m.front(), "frmKnown resized ");
  EXPECT_EQ(std::vector<std::string>(m.end() - 4, m.end()),
            (std::vector<std::string>{"frmKnown Activate ", "frmKnown caption changed. ",
                                      "frmKnown OldHeight and OldWidth set. ",
                                      "frmKnown Activate completed. "}));
}

// Each log line lets window events run: the window system's own hide and show of the screen (a
// restore from the task bar, a hand-over) arriving while its Activate runs is the same activation,
// not a second one nested inside it.
TEST_F(KnownLogTest, WindowEventsDuringActivateDoNotActivateItAgain) {
  struct QtEvents : EventPump {
    void DoEvents() override { QApplication::processEvents(); }
  } qtEvents;
  t.ctx.desktop.events = &qtEvents;
  known->hide();
  QApplication::postEvent(known, new QHideEvent);
  QApplication::postEvent(known, new QShowEvent);
  QApplication::postEvent(known, new QEvent(QEvent::WindowActivate));
  known->show();
  QApplication::processEvents();
  t.ctx.desktop.events = &t.events;
  const std::vector<std::string> m = Messages();
  EXPECT_EQ(std::count(m.begin(), m.end(), "frmKnown Activate "), 1);
  ASSERT_GE(m.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(m.end() - 4, m.end()),
            (std::vector<std::string>{"frmKnown Activate ", "frmKnown caption changed. ",
                                      "frmKnown OldHeight and OldWidth set. ",
                                      "frmKnown Activate completed. "}));
}

TEST_F(KnownLogTest, QuitMenusEndWithTheTwoClosingLines) {
  for (const char* item : {"menu_quit", "menu_Quit2"}) {
    SCOPED_TRACE(item);
    WriteLog(t.ctx, "GROVIX execution begins.", true);  // a fresh log for each
    MenuItem(known, item)->trigger();
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Quit called from frmKnown menu",
                                                    "GROVIX execution ended normally:"}));
  }
  EXPECT_EQ(t.ending.ended, 2);
  EXPECT_TRUE(Shown().empty());
}

TEST_F(KnownLogTest, ClosingTheWindowAsksAndNoKeepsTheScreen) {
  t.dialogs.answers = {MsgAnswer::No};
  EXPECT_FALSE(known->close());
  EXPECT_TRUE(known->isVisible());
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].text, "Are you sure that you want to quit GROVIX?");
  EXPECT_EQ(Shown()[0].buttons, MsgButtons::YesNo);
  EXPECT_TRUE(Messages().empty());

  EXPECT_EQ(t.ending.ended, 0);

  t.dialogs.answers = {MsgAnswer::Yes};
  known->close();
  EXPECT_EQ(t.ending.ended, 1);
  EXPECT_EQ(Messages().front(), "Quit called from frmKnown Query unload");
}

}  // namespace
}  // namespace grovix::testing
