// The help viewer: the topics of the screens and of the messages, the search, the contents pane,
// a missing help document, Esc, and the help of a message box.
#include <QListWidget>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include "tests/ui/program_screens_fixture.h"
#include "tests/ui/test_displays.h"
#include "ui/help/help_viewer.h"

namespace grovix::testing {
namespace {

class HelpViewerTest : public ProgramScreensTest {};

TEST_F(HelpViewerTest, EscClosesTheHelp) {
  MenuItem(screens.SPB(), "menu_help_screen")->trigger();
  ASSERT_TRUE(help.isVisible());
  QApplication::processEvents();
  for (QWidget* inside : std::initializer_list<QWidget*>{
           Named<QTextBrowser>(&help, "helpBrowser"), Named<QLineEdit>(&help, "helpSearchBox")}) {
    help.ShowContext(40);
    QApplication::processEvents();
    inside->setFocus();
    QTest::keyClick(inside, Qt::Key_Escape);
    EXPECT_FALSE(help.isVisible());
  }
}

// A click on the "Search" tab leaves the words typed next to the search field.
TEST_F(HelpViewerTest, TheSearchTabTakesTheWordsTypedNext) {
  help.Command(kHelpCommandContents, 0);
  // On a real desktop the window manager hands the window the keyboard a moment later.
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &help; }, 5000));
  auto* tabs = Named<QWidget>(&help, "helpContents")->parentWidget();
  while (tabs != nullptr && qobject_cast<QTabWidget*>(tabs) == nullptr) {
    tabs = tabs->parentWidget();
  }
  ASSERT_NE(tabs, nullptr);
  QTabBar* bar = static_cast<QTabWidget*>(tabs)->tabBar();
  ASSERT_EQ(bar->tabText(1), "Search");
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(1).center());
  ASSERT_TRUE(SearchPaneShown());
  QLineEdit* search = Named<QLineEdit>(&help, "helpSearchBox");
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == search; }, 5000));
  QTest::keyClicks(QApplication::focusWidget(), "thinning");
  EXPECT_EQ(search->text(), "thinning");
  EXPECT_GE(Named<QListWidget>(&help, "helpSearchResults")->count(), 1);
}

TEST_F(HelpViewerTest, MessageTopicsAndSearchFindTheirPages) {
  help.ShowContext(1000);
  EXPECT_EQ(TopicShown(), "ctx1000");
  help.ShowContext(1010);
  EXPECT_EQ(TopicShown(), "ctx1010");
  help.ShowContext(12345);
  EXPECT_EQ(TopicShown(), "contents");
  QListWidget* results = Named<QListWidget>(&help, "helpSearchResults");
  help.Search("negative minimum diameter");
  ASSERT_GE(results->count(), 1);
  EXPECT_EQ(results->item(0)->data(Qt::UserRole).toString(), "ctx1010");
  results->item(0)->setSelected(true);
  // Both message pages tell that a stopped run writes nothing and keeps the file it would replace.
  help.Search("nothing is written keeps what it held stopped");
  std::vector<QString> found;
  for (int k = 0; k < results->count(); ++k) {
    found.push_back(results->item(k)->data(Qt::UserRole).toString());
  }
  EXPECT_EQ(found, (std::vector<QString>{"ctx1000", "ctx1010"}));
  EXPECT_GE(Named<QListWidget>(&help, "helpContents")->count(), 10);
}

TEST_F(HelpViewerTest, TheContentsShowEveryTopicTitleWhole) {
  help.Command(kHelpCommandContents, 0);
  QApplication::processEvents();
  QListWidget* list = Named<QListWidget>(&help, "helpContents");
  ASSERT_GE(list->count(), 10);
  EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0);
  for (int k = 0; k < list->count(); ++k) {
    SCOPED_TRACE(list->item(k)->text().toStdString());
    EXPECT_LE(list->fontMetrics().horizontalAdvance(list->item(k)->text()),
              list->viewport()->width());
  }
}

// On a small display (1024 by 768 pixels at scale factor 1.5) the contents pane is narrower than
// its longest titles: they go on over further lines, whole. The topic on view is the one marked in
// the contents; the contents page itself marks none.
TEST_F(HelpViewerTest, TheContentsMarkTheTopicOnViewAndWrapLongTitlesOnASmallDisplay) {
  QScreen* medium = Display("Medium");
  if (medium == nullptr) {
    GTEST_SKIP() << "needs the widget tests' own displays";
  }
  help.setScreen(medium);
  MenuItem(screens.Known(), "menu_help_screen")->trigger();
  QApplication::processEvents();
  QListWidget* list = Named<QListWidget>(&help, "helpContents");
  ASSERT_NE(list->currentItem(), nullptr);
  EXPECT_EQ(list->currentItem()->data(Qt::UserRole).toString(), "ctx30");
  EXPECT_TRUE(list->currentItem()->isSelected());
  int wrapped = 0;
  for (int k = 0; k < list->count(); ++k) {
    const QListWidgetItem* item = list->item(k);
    SCOPED_TRACE(item->text().toStdString());
    const QRect room = list->visualItemRect(item);
    EXPECT_LE(room.right(), list->viewport()->width());
    const QRect text = list->fontMetrics().boundingRect(QRect(0, 0, room.width(), 1000),
                                                        Qt::TextWordWrap, item->text());
    EXPECT_LE(text.height(), room.height());
    wrapped += text.height() > list->fontMetrics().height() ? 1 : 0;
  }
  EXPECT_GE(wrapped, 1);  // the display is small enough to need it
  help.ShowContext(1010);
  EXPECT_EQ(list->currentItem()->data(Qt::UserRole).toString(), "ctx1010");
  help.Command(kHelpCommandContents, 0);
  EXPECT_EQ(list->currentItem(), nullptr);
}

// The first help shown fits the contents pane to its titles, which narrows the reader and moves
// the page: the topic asked for must still stand at the top of the reader.
TEST_F(HelpViewerTest, TheFirstHelpShownStandsAtItsTopic) {
  MenuItem(screens.NewThinnings(), "menu_help_screen")->trigger();
  QApplication::processEvents();
  QTextBrowser* browser = Named<QTextBrowser>(&help, "helpBrowser");
  QScrollBar* bar = browser->verticalScrollBar();
  const int shown = bar->value();
  ASSERT_GT(shown, 0);
  browser->scrollToAnchor("ctx80");
  EXPECT_EQ(bar->value(), shown);
}

TEST_F(HelpViewerTest, AMissingHelpDocumentIsTold) {
  help.SetHelpFile(folder.File("nowhere.html").c_str());
  screens.HelpFile = folder.File("nowhere.html");
  MenuItem(screens.SPB(), "menu_help_screen")->trigger();
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].text,
            "The help file " + folder.File("nowhere.html") + " could not be found.");
}

// A message box blocks every other window, so its Help button brings the help up modal on top
// of it; the box comes back once the help window is closed.
TEST_F(HelpViewerTest, HelpOfAMessageIsModalAndReturnsWhenClosed) {
  bool modalWhileShown = false;
  QString topicWhileShown;
  QTimer::singleShot(0, &help, [&] {
    modalWhileShown = help.isVisible() && help.windowModality() == Qt::ApplicationModal;
    topicWhileShown = TopicShown();
    help.close();
  });
  help.ShowContextForMessage(1010);
  EXPECT_TRUE(modalWhileShown);
  EXPECT_FALSE(topicWhileShown.isEmpty());
  EXPECT_FALSE(help.isVisible());
  EXPECT_EQ(help.windowModality(), Qt::NonModal);
}

}  // namespace
}  // namespace grovix::testing
