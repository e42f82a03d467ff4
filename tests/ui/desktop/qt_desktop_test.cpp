#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <string>

#include "tests/ui/test_displays.h"
#include "ui/desktop/message_box.h"
#include "ui/desktop/qt_desktop.h"

// The Qt message boxes: title, buttons, default button, answers and the Help button.
namespace grovix::testing {
namespace {

struct SeenBox {
  QString title;
  QString text;
  int width = 0;
  QFont font;
  QMessageBox::StandardButtons buttons;
  QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

// Shows the message and, once the box is up, records it and presses the given buttons in turn.
MsgAnswer Answer(QtDialogs& dialogs, const Message& message,
                 std::vector<QMessageBox::StandardButton> presses, std::vector<SeenBox>& seen) {
  std::function<void()> press = [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) {
      QTimer::singleShot(10, press);
      return;
    }
    SeenBox s;
    s.title = box->windowTitle();
    s.text = box->text();
    s.width = box->width();
    s.font = box->font();
    s.buttons = box->standardButtons();
    if (box->defaultButton() != nullptr) {
      s.defaultButton = box->standardButton(box->defaultButton());
    }
    seen.push_back(s);
    const auto next = presses.front();
    presses.erase(presses.begin());
    box->button(next)->click();
    if (!presses.empty()) {
      QTimer::singleShot(10, press);
    }
  };
  QTimer::singleShot(0, press);
  return dialogs.ShowMessage(message);
}

TEST(QtDialogsTest, UntitledBoxCarriesTheApplicationTitleAndLineEndsBecomeLines) {
  QtDialogs dialogs;
  const Message m{.text = "Basal area\r\nClick yes"};
  std::vector<SeenBox> seen;
  EXPECT_EQ(Answer(dialogs, m, {QMessageBox::Ok}, seen), MsgAnswer::OK);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].title, "GROVIX");
  EXPECT_EQ(seen[0].text, "Basal area\nClick yes");
  EXPECT_EQ(seen[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

// The window manager draws the title beside its icon and buttons: a box as narrow as its text
// "All Done" would see its title "Done" shortened to "...".
TEST(QtDialogsTest, ABoxIsWideEnoughForItsTitleBesideTheWindowButtons) {
  QtDialogs dialogs;
  const Message m{
      .text = "All Done", .title = "Done", .icon = MsgIcon::Information, .systemModal = true};
  std::vector<SeenBox> seen;
  Answer(dialogs, m, {QMessageBox::Ok}, seen);
  ASSERT_EQ(seen.size(), 1u);
  QFont titleFont = seen[0].font;
  titleFont.setBold(true);
  EXPECT_GE(seen[0].width,
            QFontMetrics(titleFont).horizontalAdvance("Done") + kTitleBarButtonsRoom);
}

// Qt's desktop services hand a finished report to the desktop through xdg-open on a desktop of
// any kind; without it the first finished run can only tell the user to open the file by hand.
TEST(QtDocumentOpenerTest, TheDesktopLauncherOfFinishedReportsIsInstalled) {
  EXPECT_FALSE(QStandardPaths::findExecutable("xdg-open").isEmpty());
}

// Return in a message box presses its default button.
TEST(QtDialogsTest, ReturnPressesTheDefaultButton) {
  QtDialogs dialogs;
  const Message m{.text = "Are you sure that you want to quit GROVIX?",
                  .buttons = MsgButtons::YesNo,
                  .defaultButton = 2};
  std::function<void()> press = [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) {
      QTimer::singleShot(10, press);
      return;
    }
    QTest::keyClick(box, Qt::Key_Return);
  };
  QTimer::singleShot(0, press);
  EXPECT_EQ(dialogs.ShowMessage(m), MsgAnswer::No);
}

TEST(QtDialogsTest, YesNoWithSecondDefaultAnswersNo) {
  QtDialogs dialogs;
  const Message m{.text = "Overwrite?",
                  .title = "Overwrite?",
                  .buttons = MsgButtons::YesNo,
                  .defaultButton = 2};
  std::vector<SeenBox> seen;
  EXPECT_EQ(Answer(dialogs, m, {QMessageBox::No}, seen), MsgAnswer::No);
  EXPECT_EQ(seen[0].title, "Overwrite?");
  EXPECT_EQ(seen[0].buttons, QMessageBox::Yes | QMessageBox::No);
  EXPECT_EQ(seen[0].defaultButton, QMessageBox::No);
}

TEST(QtDialogsTest, HelpButtonOpensTheHelpAndKeepsTheQuestion) {
  QtDialogs dialogs;
  std::vector<int> contexts;
  dialogs.help = [&](int context) { contexts.push_back(context); };
  const Message m{.text = "No shape parameter fits.",
                  .buttons = MsgButtons::OK,
                  .helpButton = true,
                  .helpContext = 110};
  std::vector<SeenBox> seen;
  EXPECT_EQ(Answer(dialogs, m, {QMessageBox::Help, QMessageBox::Ok}, seen), MsgAnswer::OK);
  EXPECT_EQ(contexts, std::vector<int>{110});
  EXPECT_EQ(seen.size(), 2u);
}

// Runs the work inside the program's event loop, as a screen event runs, and returns the loop's
// exit code: 7 when the loop ran on until the work asked it to end.
int InEventLoop(const std::function<void()>& work) {
  QTimer::singleShot(0, [&] {
    work();
    QTimer::singleShot(100, [] { QCoreApplication::exit(7); });
  });
  return QApplication::exec();
}

TEST(QtDialogsTest, ClosingAMessageWhileTheScreensAreHiddenLeavesTheProgramRunning) {
  QtDialogs dialogs;
  bool lastClosed = false;
  const auto watch =
      QObject::connect(qApp, &QGuiApplication::lastWindowClosed, [&] { lastClosed = true; });
  std::vector<SeenBox> seen;
  const int code = InEventLoop([&] {
    Answer(dialogs, {.text = "Stand age must be known", .title = "Age"}, {QMessageBox::Ok}, seen);
  });
  QObject::disconnect(watch);
  EXPECT_EQ(seen.size(), 1u);
  EXPECT_FALSE(lastClosed);
  EXPECT_EQ(code, 7);
}

TEST(QtDialogsTest, CancellingAFileDialogWhileTheScreensAreHiddenLeavesTheProgramRunning) {
  QtDialogs dialogs;
  bool lastClosed = false;
  const auto watch =
      QObject::connect(qApp, &QGuiApplication::lastWindowClosed, [&] { lastClosed = true; });
  std::optional<ChosenFile> chosen = ChosenFile{"unset"};
  const int code = InEventLoop([&] {
    std::function<void()> cancel = [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) {
        QTimer::singleShot(10, cancel);
        return;
      }
      dialog->reject();
    };
    QTimer::singleShot(0, cancel);
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Save;
    request.filter = "Text Files (*.txt)|*.txt";
    chosen = dialogs.ChooseFile(request);
  });
  QObject::disconnect(watch);
  EXPECT_FALSE(chosen.has_value());
  EXPECT_FALSE(lastClosed);
  EXPECT_EQ(code, 7);
}

// The user types a name without an extension and picks the second file type: the dialog hands
// back the name as typed and the type chosen with it.
TEST(QtDialogsTest, TheSaveDialogTellsTheFileTypeChosenWithTheName) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QtDialogs dialogs;
  std::optional<ChosenFile> chosen;
  InEventLoop([&] {
    std::function<void()> choose = [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) {
        QTimer::singleShot(10, choose);
        return;
      }
      dialog->selectNameFilter("Excel Files (*.xlsx)");
      auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
      ASSERT_NE(name, nullptr);
      name->setText("stand1");
      QTest::keyClick(name, Qt::Key_Return);
    };
    QTimer::singleShot(0, choose);
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Save;
    request.filter = "Text Files (*.txt)|*.txt|Excel Files (*.xlsx)|*.xlsx";
    request.initialFolder = folder.path().toStdString();
    chosen = dialogs.ChooseFile(request);
  });
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(chosen->path, folder.filePath("stand1").toStdString());
  EXPECT_EQ(chosen->filterIndex, 2);
}

// Where the dialog that comes up lies, frame included; it is then closed.
QRect DialogPlace(const std::function<void()>& show) {
  QRect place;
  std::function<void()> close = [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) {
      QTimer::singleShot(10, close);
      return;
    }
    place = dialog->frameGeometry();
    dialog->reject();
  };
  QTimer::singleShot(0, close);
  show();
  return place;
}

// On a display of 400 by 300 (800 by 600 at scale factor 2) every dialog lies within the
// available area.
TEST(QtDialogsTest, DialogsFitTheAvailableAreaOfTheirDisplay) {
  QScreen* tiny = Display("Tiny");
  if (tiny == nullptr) {
    GTEST_SKIP() << "needs the widget tests' own displays";
  }
  const QPoint pointer = QCursor::pos();
  QCursor::setPos(tiny->geometry().center());  // dialogs come up where the user is
  const QRect area = tiny->availableGeometry();
  QtDialogs dialogs;

  const Message about{
      .text =
          "A stand previously thinned must be thinned before the first age of the projection.  If "
          "it is thinned later then the thinning should be included as a new thinning.",
      .title = "Error 6 in CalculateStemDetails at StemDetails.CellWrite (a long title)",
      .buttons = MsgButtons::YesNoCancel};
  const QRect box = DialogPlace([&] { dialogs.ShowMessage(about); });
  EXPECT_TRUE(area.contains(box)) << box.x() << "," << box.y() << " " << box.width() << "x"
                                  << box.height();

  FileDialogRequest request;
  request.kind = FileDialogRequest::Kind::Save;
  request.title = "Save simulation parameters as... ";
  request.filter = "Initialization Files (*.ini)|*.ini";
  const QRect file = DialogPlace([&] { dialogs.ChooseFile(request); });
  EXPECT_TRUE(area.contains(file))
      << file.x() << "," << file.y() << " " << file.width() << "x" << file.height();
  QCursor::setPos(pointer);
}

// A path has no blanks: on a small display a message with a long one still shows all its text,
// broken after the path's separators.
TEST(QtDialogsTest, ALongPathInAMessageBreaksAfterItsSeparators) {
  QScreen* tiny = Display("Tiny");
  if (tiny == nullptr) {
    GTEST_SKIP() << "needs the widget tests' own displays";
  }
  const QPoint pointer = QCursor::pos();
  QCursor::setPos(tiny->geometry().center());
  QtDialogs dialogs;
  const Message m{
      .text =
          "Options saved in /home/forester/a_very_long_directory_name_for_the_stand_files/"
          "loblolly_plantation_north_block/settings_for_the_thinned_stand.ini"};
  bool whole = false;
  QString shown;
  std::function<void()> look = [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) {
      QTimer::singleShot(10, look);
      return;
    }
    for (const QLabel* label : box->findChildren<QLabel*>()) {
      if (label->text().contains(QStringLiteral("settings_for"))) {
        shown = label->text();
        whole = label->wordWrap() && label->heightForWidth(label->width()) <= label->height() &&
                label->mapTo(box, label->rect().bottomRight()).x() < box->width();
      }
    }
    box->accept();
  };
  QTimer::singleShot(0, look);
  dialogs.ShowMessage(m);
  QCursor::setPos(pointer);
  EXPECT_TRUE(whole);
  shown.remove(QChar(0x200B));
  EXPECT_EQ(shown.toStdString(), m.text);  // the same text, with only break opportunities added
}

// The lines a label shows its text in, laid out as Qt lays out wrapped text.
struct LabelLines {
  int count = 0;
  qreal widest = 0;
  qreal height = 0;
};
LabelLines LinesOf(const QLabel& label) {
  QString text = label.text();
  text.replace(QLatin1Char('\n'), QChar::LineSeparator);
  QTextLayout layout(text, label.font());
  QTextOption option;
  option.setWrapMode(label.wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
  layout.setTextOption(option);
  LabelLines lines;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(label.contentsRect().width());
    ++lines.count;
    lines.widest = std::max(lines.widest, line.naturalTextWidth());
    lines.height += line.height();
  }
  layout.endLayout();
  return lines;
}

// A message shown on a display as the user sees it: its box and the lines of its text.
struct SeenMessage {
  QRect box;    // frame included
  QRect label;  // within the box
  int boxWidth = 0;
  QString text;  // as shown, break opportunities left out
  LabelLines lines;
  int labelWidth = 0;
  int labelHeight = 0;
};
SeenMessage ShowOn(QScreen* display, const Message& message) {
  const QPoint pointer = QCursor::pos();
  QCursor::setPos(display->geometry().center());  // dialogs come up where the user is
  SeenMessage seen;
  std::function<void()> look = [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) {
      QTimer::singleShot(10, look);
      return;
    }
    const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    seen.box = box->frameGeometry();
    seen.boxWidth = box->width();
    seen.label = QRect(label->mapTo(box, QPoint(0, 0)), label->size());
    seen.text = label->text().remove(QChar(0x200B));
    seen.lines = LinesOf(*label);
    seen.labelWidth = label->contentsRect().width();
    seen.labelHeight = label->contentsRect().height();
    box->accept();
  };
  QTimer::singleShot(0, look);
  QtDialogs().ShowMessage(message);
  QCursor::setPos(pointer);
  return seen;
}

// However long a folder or file name, the whole text of a message shows, on a 1280 by 1024
// desktop and on 800 by 600 at scale factor 2: a name longer than a line breaks inside itself,
// every line lies within the box and the box within the display. A message that fits on one
// line of the display is not wrapped.
TEST(QtDialogsTest, EveryLineOfAMessageShowsWholeOnTheDisplay) {
  // Names of the lengths users gave their folders and files, in the letters such names have.
  const auto name = [](std::size_t length) {
    const std::string words = "Loblolly_Plantation_North_Block_Compartment_12_Thinning_Trial_";
    std::string made;
    while (made.size() < length) {
      made += words;
    }
    return made.substr(0, length);
  };
  const std::string folder153 = name(153);
  const std::string file141 = name(137) + ".txt";
  std::string path236 = "/home/forester/";
  for (int i = 0; i < 3; ++i) {
    path236 += name(48) + "/";
  }
  path236 += name(236 - path236.size() - 4) + ".txt";
  ASSERT_EQ(path236.size(), 236u);
  const std::string deleteText =
      " could not be deleted.  It is probably open or could be write-protected.  Please correct "
      "these problems .  If you want to try to delete it again click yes.";
  struct Case {
    const char* name;
    std::string title;
    std::string text;
    int lines;  // the lines the text takes, 0 where the display decides
  };
  const Case cases[] = {
      {"long folder", "", "The file /tmp/" + folder153 + "/stand1.txt" + deleteText, 0},
      {"long file name", "Overwrite?", "Are you sure you want to overwrite " + file141, 0},
      {"long path, file not deleted", "", "The file " + path236 + deleteText, 0},
      {"long path, report not created", "No Textfile", "Cannot create text file " + path236, 0},
      {"short message", "", "Final stand age must be a multiple of 5!", 1},
  };
  for (const char* size : {"Desktop", "Tiny"}) {
    QScreen* display = Display(size);
    if (display == nullptr) {
      GTEST_SKIP() << "needs the widget tests' own displays";
    }
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(size) + ", " + c.name);
      const SeenMessage seen = ShowOn(display, {.text = c.text,
                                                .title = c.title,
                                                .icon = MsgIcon::Critical,
                                                .buttons = MsgButtons::YesNo});
      EXPECT_EQ(seen.text.toStdString(), c.text);
      EXPECT_LE(seen.lines.widest, seen.labelWidth);
      EXPECT_LE(seen.lines.height, seen.labelHeight);
      EXPECT_GE(seen.label.left(), 0);
      EXPECT_LE(seen.label.right(), seen.boxWidth - 1);
      EXPECT_TRUE(display->availableGeometry().contains(seen.box))
          << seen.box.x() << "," << seen.box.y() << " " << seen.box.width() << "x"
          << seen.box.height();
      if (c.lines != 0) {
        EXPECT_EQ(seen.lines.count, c.lines);
      }
    }
  }
}

// The text of a message that the user selects and copies is the message's own: the break
// opportunities of the box's layout stay out of the clipboard.
TEST(QtDialogsTest, TextCopiedFromAMessageIsItsOwn) {
  const Message m{.text = "Cannot create text file /home/forester/" + std::string(150, 'n') +
                          "/stand1.txt"};
  QString copied;
  std::function<void()> copy = [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) {
      QTimer::singleShot(10, copy);
      return;
    }
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    label->setSelection(0, static_cast<int>(label->text().size()));
    QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
    copied = QGuiApplication::clipboard()->text();
    box->accept();
  };
  QTimer::singleShot(0, copy);
  QtDialogs().ShowMessage(m);
  EXPECT_EQ(copied.toStdString(), m.text);
}

TEST(QtDialogsTest, FilterPairsBecomeNameFilters) {
  EXPECT_EQ(QtNameFilters("Text Files (*.txt)|*.txt|Excel Files (*.xls)|*.xls"),
            QStringList({"Text Files (*.txt)", "Excel Files (*.xls)"}));
  EXPECT_EQ(QtNameFilters("Settings|*.ini;*.cfg"), QStringList({"Settings (*.ini *.cfg)"}));
  EXPECT_TRUE(QtNameFilters("").isEmpty());
}

}  // namespace
}  // namespace grovix::testing
