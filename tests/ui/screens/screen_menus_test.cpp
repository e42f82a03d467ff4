// Help, About and quitting from the input screens' menus (the help viewer that serves the help
// items: tests/ui/help).
#include <QAction>
#include <QTest>
#include <QTextBrowser>

#include "tests/ui/program_screens_fixture.h"
#include "ui/screens/screen_menus.h"

namespace grovix::testing {
namespace {

class ScreenMenusTest : public ProgramScreensTest {
 protected:
  std::vector<std::string> LastLines(std::size_t n) const {
    const auto lines = LogMessages();
    return {lines.end() - static_cast<long>(std::min(n, lines.size())), lines.end()};
  }
};

// Answering No cancels the close: close() returns false, the screen stays shown and nothing is
// logged. The question has Yes and No, default button 1, no icon and an empty title.
TEST_F(ScreenMenusTest, ClosingTheHazardScreenAsksAndNoKeepsIt) {
  screens.Show(ScreenId::SPB);
  frmSPB* s = screens.SPB();
  const std::size_t linesBefore = LogMessages().size();
  t.dialogs.answers = {MsgAnswer::No};
  EXPECT_FALSE(s->close());
  EXPECT_TRUE(s->isVisible());
  EXPECT_EQ(LogMessages().size(), linesBefore);
  ASSERT_EQ(Shown().size(), 1u);
  const Message& question = Shown()[0];
  EXPECT_EQ(question.text, "Are you sure that you want to quit GROVIX?");
  EXPECT_EQ(question.buttons, MsgButtons::YesNo);
  EXPECT_EQ(question.defaultButton, 1);
  EXPECT_EQ(question.icon, MsgIcon::None);
  EXPECT_EQ(question.title, "");
}

// Each case shows a screen, answers Yes and closes it; the ending counter rises by one per case
// and the log ends with the screen's tag, then the normal end.
TEST_F(ScreenMenusTest, ClosingWithYesQuitsWithTheScreensTag) {
  const struct {
    ScreenId screen;
    const char* tag;
  } cases[] = {{ScreenId::SPB, "Form SPB query unload"},
               {ScreenId::NewThinnings, "frmNewThinnings Query unload"}};
  int ended = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tag);
    screens.Show(c.screen);
    t.dialogs.answers = {MsgAnswer::Yes};
    screens.Window(c.screen)->close();
    EXPECT_EQ(t.ending.ended, ++ended);
    EXPECT_EQ(LastLines(2), (std::vector<std::string>{std::string("Quit called from ") + c.tag,
                                                      "GROVIX execution ended normally:"}));
    // The end closes the log, so the begin line is written with the flag true to start a log the
    // next case can read.
    WriteLog(t.ctx, "GROVIX execution begins.", true);  // a fresh log for the next case
  }
}

// The end of the program is observed through the desktop's ending: nothing unwinds through the
// menu's dispatch.
TEST_F(ScreenMenusTest, QuitMenusQuitAtOnce) {
  // The Quit item asks nothing (no message shown) and ends at once, closing the log after the same
  // two lines as the close question's Yes.
  const struct {
    ScreenId screen;
    const char* tag;
  } cases[] = {{ScreenId::SPB, "Form SPB menu"},
               {ScreenId::NewThinnings, "Form new thinnings menu"}};
  int ended = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tag);
    QAction* quit = MenuItem(screens.Window(c.screen), "menu_quit");
    EXPECT_EQ(quit->text(), "&Quit");
    quit->trigger();
    EXPECT_EQ(t.ending.ended, ++ended);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(LastLines(2), (std::vector<std::string>{std::string("Quit called from ") + c.tag,
                                                      "GROVIX execution ended normally:"}));
    EXPECT_FALSE(t.ctx.log.LogOpen());
    WriteLog(t.ctx, "GROVIX execution begins.", true);
  }
}

// Each screen has its own topic: ctx30 for Known, ctx40 for the hazard screen, ctx80 for future
// thinnings, whose text the viewer shows last.
TEST_F(ScreenMenusTest, HelpWithThisScreenOpensItsTopic) {
  MenuItem(screens.Known(), "menu_help_screen")->trigger();
  EXPECT_EQ(TopicShown(), "ctx30");
  MenuItem(screens.SPB(), "menu_help_screen")->trigger();
  EXPECT_EQ(TopicShown(), "ctx40");
  MenuItem(screens.NewThinnings(), "menu_help_screen")->trigger();
  EXPECT_EQ(TopicShown(), "ctx80");
  EXPECT_TRUE(help.isVisible());
  EXPECT_TRUE(
      Named<QTextBrowser>(&help, "helpBrowser")->toPlainText().contains("Future Thinnings screen"));
  EXPECT_TRUE(Shown().empty());
}

// F1 is "Help with this screen" on every input screen, whatever control has the focus; the menu
// shows it beside the item.
TEST_F(ScreenMenusTest, F1OpensTheHelpOfTheScreenWhateverHasTheFocus) {
  // Each case lists controls of different kinds (text boxes, check boxes, options, buttons) to
  // show F1 reaches the screen's topic from any of them.
  const struct {
    ScreenId screen;
    const char* topic;
    std::vector<const char*> focused;
  } cases[] = {
      {ScreenId::Known, "ctx30", {"txtStartAge", "txtSiteIndex", "chkOut(3)", "cmdRun"}},
      {ScreenId::SPB, "ctx40", {"chkAR", "optLandform(1)", "cmdEnter"}},
      {ScreenId::NewThinnings, "ctx80", {"txtTrigger(0)", "txtTarget(3)", "optThinType(1)"}},
  };
  t.ctx.params.StartAge = 10;
  t.ctx.params.FinalAge = 50;
  for (const auto& c : cases) {
    QWidget* s = screens.Window(c.screen);
    const QAction* item = MenuItem(s, "menu_help_screen");
    EXPECT_EQ(item->text(), "Help with this screen");
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::Key_F1));
    for (const char* name : c.focused) {
      SCOPED_TRACE(std::string(c.topic) + " " + name);
      // For each control the viewer is closed with the search pane as the last one used, so the
      // check that the search pane is not shown proves F1 opens the topic itself.
      help.close();
      help.ShowSearch();  // the search pane used last
      help.close();
      screens.Show(c.screen);
      // Pending events run so the screen is shown before the control takes the focus.
      QApplication::processEvents();
      QWidget* control = Named<QWidget>(s, name);
      control->setFocus();
      QTest::keyClick(control, Qt::Key_F1);
      EXPECT_TRUE(help.isVisible());
      EXPECT_EQ(TopicShown(), c.topic);
      EXPECT_FALSE(SearchPaneShown());
    }
    // Hidden so the next case's screen is shown alone.
    screens.Hide(c.screen);
  }
  EXPECT_TRUE(Shown().empty());
}

TEST_F(ScreenMenusTest, HelpItemsLogTheirLineThenServeTheirCommand) {
  frmNewThinnings* n = screens.NewThinnings();
  frmSPB* s = screens.SPB();
  // The search box holds a word and the contents pane is made the last used, so the first
  // hlpSearch visibly switches panes.
  Named<QLineEdit>(&help, "helpSearchBox")->setText("landform");
  help.ShowContents();  // the contents pane is used last
  MenuItem(s, "hlpSearch")->trigger();
  EXPECT_TRUE(SearchPaneShown());
  MenuItem(s, "menu_help_contents")->trigger();  // the finder keeps the pane used last
  EXPECT_TRUE(SearchPaneShown());
  MenuItem(n, "menu_help_contents")->trigger();  // the contents
  EXPECT_FALSE(SearchPaneShown());
  MenuItem(n, "hlpHow")->trigger();
  EXPECT_EQ(TopicShown(), "help-on-help");
  MenuItem(s, "hlpHow")->trigger();
  MenuItem(n, "hlpSearch")->trigger();
  EXPECT_TRUE(SearchPaneShown());
  const std::vector<std::string> expected = {
      "frmSPB help search requested.",           "frmSPB help contents requested.",
      "frmNewThinnings helpcontents requested.", "frmNewThinnings helphow requested.",
      "frmSPB help on help requested.",          "frmNewThinnings helpsearch requested."};
  // Only log lines containing "help" are kept, so the lines of the six items are compared in
  // order; the two screens word them differently ("help contents" against "helpcontents"), and
  // hlpHow on the hazard screen logs though nothing else about it is checked.
  const auto lines = LogMessages();
  std::vector<std::string> helpLines;
  for (const auto& line : lines) {
    if (line.find("help") != std::string::npos) {
      helpLines.push_back(line);
    }
  }
  EXPECT_EQ(helpLines, expected);
}

// Both screens' About items show a message; only the first is checked in detail. Its text splits
// on "\r\n" into exactly six lines: name, version, a non-empty line, the program's folder, an
// empty line and a non-empty line.
TEST_F(ScreenMenusTest, AboutShowsSixLines) {
  MenuItem(screens.SPB(), "hlpAbout")->trigger();
  MenuItem(screens.NewThinnings(), "hlpAbout")->trigger();
  ASSERT_EQ(Shown().size(), 2u);
  const Message& about = Shown()[0];
  EXPECT_EQ(about.title, "About");
  EXPECT_EQ(about.icon, MsgIcon::Information);
  EXPECT_EQ(about.buttons, MsgButtons::OK);
  const QStringList lines = QString::fromStdString(about.text).split("\r\n");
  ASSERT_EQ(lines.size(), 6);
  EXPECT_EQ(lines[0], "Grovix");
  EXPECT_EQ(lines[1], "Version 1.0.11");
  EXPECT_FALSE(lines[2].isEmpty());
  EXPECT_EQ(lines[3], "Program path:  " + QCoreApplication::applicationDirPath());
  EXPECT_EQ(lines[4], "");
  EXPECT_FALSE(lines[5].isEmpty());
  EXPECT_TRUE(Logged("frmSPB helpabout requested."));
  EXPECT_TRUE(Logged("frmNewThinnings helpabout requested."));
}

}  // namespace
}  // namespace grovix::testing

namespace grovix::testing {
namespace {}  // namespace
}  // namespace grovix::testing
