// Help, About and quitting from the hazard model and future thinnings screens.
#include <QAction>
#include <QCloseEvent>
#include <QListWidget>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTimer>

#include "tests/ui/program_screens_fixture.h"
#include "ui/screen_menus.h"

namespace grovix::testing {
namespace {

class ScreenMenusTest : public ProgramScreensTest {
 protected:
  // The last n lines of the log, oldest first. std::min clamps the count to the log's size, so
  // with n = 2 and a log of one line that one line comes back instead of reading before its start.
  std::vector<std::string> LastLines(std::size_t n) const {
    const auto lines = LogMessages();
    return {lines.end() - static_cast<long>(std::min(n, lines.size())), lines.end()};
  }
};

TEST_F(ScreenMenusTest, ClosingTheHazardScreenAsksAndNoKeepsIt) {
  screens.Show(ScreenId::SPB);
  frmSPB* s = screens.SPB();
  // Counted before the close, so the check below shows that answering No writes nothing to the
  // log.
  const std::size_t linesBefore = LogMessages().size();
  t.dialogs.answers = {MsgAnswer::No};
  // close() returns false when the close is refused, here by the No queued above, and the screen
  // stays up.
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

TEST_F(ScreenMenusTest, ClosingWithYesQuitsWithTheScreensTag) {
  const struct {
    ScreenId screen;
    const char* tag;
  } cases[] = {{ScreenId::SPB, "Form SPB query unload"},
               {ScreenId::NewThinnings, "frmNewThinnings Query unload"}};
  // Each screen gets its own queued Yes, so the quit question of every case has an answer.
  for (const auto& c : cases) {
    InputScreen* s = static_cast<InputScreen*>(screens.Window(c.screen));
    bool cancel = false;
    t.dialogs.answers = {MsgAnswer::Yes};
    if (c.screen == ScreenId::SPB) {
      // A Yes ends the program by throwing ProgramEnded; catching it lets the loop go on to the
      // next screen.
      EXPECT_THROW(screens.SPB()->Form_QueryUnload(cancel, 0), ProgramEnded);
    } else {
      EXPECT_THROW(screens.NewThinnings()->Form_QueryUnload(cancel, 0), ProgramEnded);
    }
    (void)s;
    // A quit writes two lines, the screen's tag first and then the closing line, so the last two
    // lines hold both.
    EXPECT_EQ(LastLines(2), (std::vector<std::string>{std::string("Quit called from ") + c.tag,
                                                      "GROVIX execution ended normally:"}));
    // The quit leaves the log closed (QuitMenusQuitAtOnce checks this), so a new log is begun
    // before the next case writes to it.
    WriteLog(t.ctx, "GROVIX execution begins.", true);  // a fresh log for the next case
  }
}

TEST_F(ScreenMenusTest, QuitMenusQuitAtOnce) {
  const struct {
    ScreenId screen;
    const char* tag;
  } cases[] = {{ScreenId::SPB, "Form SPB menu"},
               {ScreenId::NewThinnings, "Form new thinnings menu"}};
  for (const auto& c : cases) {
    QAction* quit =
        c.screen == ScreenId::SPB ? screens.SPB()->menu_quit : screens.NewThinnings()->menu_quit;
    EXPECT_EQ(quit->text(), "&Quit");
    EXPECT_THROW(quit->trigger(), ProgramEnded);
    // Unlike closing the window, the Quit menu item shows no question before ending the program.
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(LastLines(2), (std::vector<std::string>{std::string("Quit called from ") + c.tag,
                                                      "GROVIX execution ended normally:"}));
    EXPECT_FALSE(t.ctx.log.LogOpen());
    WriteLog(t.ctx, "GROVIX execution begins.", true);
  }
}

TEST_F(ScreenMenusTest, TerminatingAScreenQuitsWithoutAsking) {
  EXPECT_THROW(screens.SPB()->Form_Terminate(), ProgramEnded);
  // Index 0 is the tag line; the closing line follows it.
  EXPECT_EQ(LastLines(2)[0], "Quit called from Form SPB terminate");
  WriteLog(t.ctx, "GROVIX execution begins.", true);
  EXPECT_THROW(screens.NewThinnings()->Form_Terminate(), ProgramEnded);
  EXPECT_EQ(LastLines(2)[0], "Quit called from Form new thinnings terminate");
  EXPECT_TRUE(Shown().empty());
}

// Each screen's "help with this screen" item opens its own topic: ctx30, ctx40 and ctx80 for the
// three screens.
TEST_F(ScreenMenusTest, HelpWithThisScreenOpensItsTopic) {
  screens.Known()->menu_help_screen->trigger();
  EXPECT_EQ(help.CurrentTopic(), "ctx30");
  screens.SPB()->menu_help_screen->trigger();
  EXPECT_EQ(help.CurrentTopic(), "ctx40");
  screens.NewThinnings()->menu_help_screen->trigger();
  EXPECT_EQ(help.CurrentTopic(), "ctx80");
  EXPECT_TRUE(help.isVisible());
  EXPECT_TRUE(help.Browser()->toPlainText().contains("Future Thinnings screen"));
  EXPECT_TRUE(Shown().empty());
}

TEST_F(ScreenMenusTest, HelpItemsLogTheirLineThenServeTheirCommand) {
  frmNewThinnings* n = screens.NewThinnings();
  frmSPB* s = screens.SPB();
  help.SearchBox()->setText("landform");
  help.ShowContents();  // the contents pane is used last
  s->hlpSearch->trigger();
  EXPECT_EQ(help.CurrentPane(), HelpViewer::Pane::Search);
  s->menu_help_contents->trigger();  // the finder keeps the pane used last
  EXPECT_EQ(help.CurrentPane(), HelpViewer::Pane::Search);
  n->menu_help_contents->trigger();  // the contents
  EXPECT_EQ(help.CurrentPane(), HelpViewer::Pane::Contents);
  n->hlpHow->trigger();
  EXPECT_EQ(help.CurrentTopic(), "help-on-help");
  s->hlpHow->trigger();
  n->hlpSearch->trigger();
  EXPECT_EQ(help.CurrentPane(), HelpViewer::Pane::Search);
  // The two screens word their lines differently, e.g. "help contents" against "helpcontents", so
  // each line is compared whole and in the order the items were triggered.
  const std::vector<std::string> expected = {
      "frmSPB help search requested.",           "frmSPB help contents requested.",
      "frmNewThinnings helpcontents requested.", "frmNewThinnings helphow requested.",
      "frmSPB help on help requested.",          "frmNewThinnings helpsearch requested."};
  const auto lines = LogMessages();
  std::vector<std::string> helpLines;
  // Only lines holding "help" are kept, so the other lines the screens write to the log do not
  // affect the comparison.
  for (const auto& line : lines) {
    if (line.find("help") != std::string::npos) {
      helpLines.push_back(line);
    }
  }
  EXPECT_EQ(helpLines, expected);
}

TEST_F(ScreenMenusTest, AboutShowsSixLines) {
  screens.SPB()->hlpAbout->trigger();
  screens.NewThinnings()->hlpAbout->trigger();
  // Both About items show a box; only the first one's text is examined below.
  ASSERT_EQ(Shown().size(), 2u);
  const Message& about = Shown()[0];
  EXPECT_EQ(about.title, "About");
  EXPECT_EQ(about.icon, MsgIcon::Information);
  EXPECT_EQ(about.buttons, MsgButtons::OK);
  // The lines of the About text are split on CRLF, the separator the text uses.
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

TEST_F(ScreenMenusTest, MessageTopicsAndSearchFindTheirPages) {
  help.ShowContext(1000);
  EXPECT_EQ(help.CurrentTopic(), "ctx1000");
  help.ShowContext(1010);
  EXPECT_EQ(help.CurrentTopic(), "ctx1010");
  // A context number with no topic falls back to the contents page instead of failing.
  help.ShowContext(12345);
  EXPECT_EQ(help.CurrentTopic(), "contents");
  help.Search("negative minimum diameter");
  ASSERT_GE(help.SearchResults()->count(), 1);
  // The topic id of a search result is held in its list item's Qt::UserRole data.
  EXPECT_EQ(help.SearchResults()->item(0)->data(Qt::UserRole).toString(), "ctx1010");
  help.SearchResults()->item(0)->setSelected(true);
  // Both message pages tell what a stopped run leaves of either kind of output.
  help.Search("text report keeps workbook empty");
  std::vector<QString> found;
  for (int k = 0; k < help.SearchResults()->count(); ++k) {
    found.push_back(help.SearchResults()->item(k)->data(Qt::UserRole).toString());
  }
  EXPECT_EQ(found, (std::vector<QString>{"ctx1000", "ctx1010"}));
  EXPECT_GE(help.ContentsList()->count(), 10);
}

TEST_F(ScreenMenusTest, TheContentsShowEveryTopicTitleWhole) {
  help.Command(kHelpCommandContents, 0);
  QApplication::processEvents();
  QListWidget* list = help.ContentsList();
  ASSERT_GE(list->count(), 10);
  // A horizontal scroll maximum of zero means no title overflows; the loop then checks each
  // title's pixel width against the viewport's width.
  EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0);
  for (int k = 0; k < list->count(); ++k) {
    SCOPED_TRACE(list->item(k)->text().toStdString());
    EXPECT_LE(list->fontMetrics().horizontalAdvance(list->item(k)->text()),
              list->viewport()->width());
  }
}

// The first help shown fits the contents pane to its titles, which narrows the reader and moves
// the page: the topic asked for must still stand at the top of the reader.
TEST_F(ScreenMenusTest, TheFirstHelpShownStandsAtItsTopic) {
  screens.NewThinnings()->menu_help_screen->trigger();
  QApplication::processEvents();
  QScrollBar* bar = help.Browser()->verticalScrollBar();
  const int shown = bar->value();
  // The reader must have scrolled down to the topic, since a value of 0 would let the check below
  // hold without showing anything.
  ASSERT_GT(shown, 0);
  // Scrolling to the topic's anchor again must leave the bar where it was, proving the first
  // showing already stood at the topic after the pane was resized.
  help.Browser()->scrollToAnchor("ctx80");
  EXPECT_EQ(bar->value(), shown);
}

TEST_F(ScreenMenusTest, AMissingHelpDocumentIsTold) {
  // Both the viewer and the screens are pointed at the missing file, so the screen's help item
  // reaches it and the message names that path.
  help.SetHelpFile(folder.File("nowhere.html").c_str());
  screens.HelpFile = folder.File("nowhere.html");
  screens.SPB()->menu_help_screen->trigger();
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].text,
            "The help file " + folder.File("nowhere.html") + " could not be found.");
}

}  // namespace
}  // namespace grovix::testing

namespace grovix::testing {
namespace {

// A message box blocks every other window, so its Help button brings the help up modal on top
// of it; the box comes back once the help window is closed.
TEST_F(ScreenMenusTest, HelpOfAMessageIsModalAndReturnsWhenClosed) {
  bool modalWhileShown = false;
  QString topicWhileShown;
  // ShowContextForMessage returns only after the help window is closed, so this zero-delay timer
  // runs inside that call; it records the state while the window is shown and then closes it.
  QTimer::singleShot(0, &help, [&] {
    modalWhileShown = help.isVisible() && help.windowModality() == Qt::ApplicationModal;
    topicWhileShown = help.CurrentTopic();
    help.close();
  });
  help.ShowContextForMessage(1010);
  EXPECT_TRUE(modalWhileShown);
  EXPECT_FALSE(topicWhileShown.isEmpty());
  EXPECT_FALSE(help.isVisible());
  // Once closed, the window is no longer application-modal, so later help requests open it as an
  // ordinary window.
  EXPECT_EQ(help.windowModality(), Qt::NonModal);
}

}  // namespace
}  // namespace grovix::testing
