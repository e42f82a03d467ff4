// The screens as a user meets them on a desktop: a screen hidden while a message is answered
// comes back where the user left it, active, with the focus in the box the check names; Return
// presses a focused button; options take Tab at the selected one; the focus shows; a menu closed
// with Esc gives the keys back; a system-modal message stays above the report's editor and takes
// the keyboard; Alt alone shows the menu bar has the keyboard and loses no key. The first two
// tests, Alt's and the system-modal message's run once more on a real X server with a window
// manager (scripts/test.sh), where the window manager places, maps, stacks and activates the
// windows and the keys and clicks come through the X server.
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <vector>

#include "tests/ui/program_screens_fixture.h"
#include "ui/desktop/qt_desktop.h"

namespace grovix::testing {
namespace {

bool OnWindowSystem() {
  return QGuiApplication::platformName() == QLatin1String("xcb");
}

// Keys and clicks as the user gives them: through the X server to the window it gives the
// keyboard to (or that lies under the pointer), on a real display; straight to the widget without
// one. The X server hands them to the program asynchronously: the program has them once its event
// loop has run, which the checks that follow wait for.
void UserTypes(const QString& text) {
  if (OnWindowSystem()) {
    EXPECT_EQ(QProcess::execute("xdotool", {"type", "--delay", "50", text}), 0);
  } else {
    QTest::keyClicks(QApplication::focusWidget(), text);
  }
}
void UserPresses(Qt::Key key) {
  if (OnWindowSystem()) {
    EXPECT_EQ(QProcess::execute("xdotool", {"key", key == Qt::Key_Space ? "space" : "Return"}), 0);
  } else {
    QTest::keyClick(QApplication::focusWidget(), key);
  }
}
void UserClicks(QWidget* control) {
  if (OnWindowSystem()) {
    const QPoint at = control->mapToGlobal(control->rect().center()) * control->devicePixelRatio();
    EXPECT_EQ(QProcess::execute("xdotool", {"mousemove", QString::number(at.x()),
                                            QString::number(at.y()), "click", "1"}),
              0);
  } else {
    QTest::mouseClick(control, Qt::LeftButton);
  }
}

// The ways a user answers a message.
enum class Answer {
  Return,
  Space,
  ClickOnOK,
  TypedAhead,  // a key typed on before the window manager has shown the message
};

// Answers every message box the given way, as the user does: once it is up (on a real display,
// once the window manager has given it the keyboard), or at once for a key typed ahead.
class AnswerEveryBox : public QObject {
 public:
  explicit AnswerEveryBox(Answer way) {
    timer_.setInterval(way == Answer::TypedAhead ? 0 : 50);
    connect(&timer_, &QTimer::timeout, this, [this, way] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || box == answering_ || !box->isVisible() ||
          (way != Answer::TypedAhead && QApplication::activeWindow() != box)) {
        return;
      }
      answering_ = box;
      ++answered;
      switch (way) {
        case Answer::Return:
          UserPresses(Qt::Key_Return);
          break;
        case Answer::Space:
          UserPresses(Qt::Key_Space);
          break;
        case Answer::ClickOnOK:
          UserClicks(box->buttons().front());
          break;
        case Answer::TypedAhead:
          QTest::keyClick(box, Qt::Key_Return);
          break;
      }
    });
    timer_.start();
  }
  int answered = 0;

 private:
  QTimer timer_;
  QMessageBox* answering_ = nullptr;
};

class DesktopKeyboardTest : public ProgramScreensTest {
 protected:
  DesktopKeyboardTest() {
    t.ctx.desktop.dialogs = &dialogs;
    t.ctx.desktop.events = &events;
  }
  ~DesktopKeyboardTest() override { t.ctx.desktop.events = &t.events; }

  static bool Active(QWidget* screen) {
    return QTest::qWaitFor([&] { return QApplication::activeWindow() == screen; }, 5000);
  }

  QtDialogs dialogs;
  QtEventPump events;
};

TEST_F(DesktopKeyboardTest, AfterAFailedCheckTheStandScreenIsWhereTheUserLeftItAndTakesTheKeys) {
  frmKnown* known = screens.Known();
  screens.Show(ScreenId::Known);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(known));
  ASSERT_TRUE(Active(known));
  if (OnWindowSystem()) {
    // The user drags the window somewhere else: the window manager moves it, not the program.
    const QPoint before = known->pos();
    ASSERT_EQ(
        QProcess::execute("xdotool", {"windowmove", QString::number(known->winId()), "300", "150"}),
        0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return known->pos() != before; }));
    QTest::qWait(200);
  }
  const QPoint left = known->pos();
  Box(known, "txtStartAge")->setText("15");
  Box(known, "txtFinalAge")->setText("3");  // not a multiple of 5: the focus goes to this box
  Box(known, "txtSiteIndex")->setText("60");
  Box(known, "txtSurvivingTrees")->setText("600");
  AnswerEveryBox answers(Answer::Return);
  Button(known, "cmdRun")->click();
  EXPECT_EQ(answers.answered, 1);
  EXPECT_EQ(ShownTexts(), std::vector<std::string>{});  // the real box, not the script, answered
  ASSERT_TRUE(QTest::qWaitForWindowExposed(known));
  ASSERT_TRUE(Active(known));
  QTest::qWait(200);  // the window manager has had its say on the place
  EXPECT_EQ(known->pos(), left);
  EXPECT_EQ(QApplication::focusWidget(), Box(known, "txtFinalAge"));

  UserTypes("0");
  EXPECT_TRUE(QTest::qWaitFor([&] { return Box(known, "txtFinalAge")->text() == "30"; }));
  QPushButton* Continue = Button(known, "cmdRun");
  Continue->setFocus(Qt::TabFocusReason);
  UserPresses(Qt::Key_Return);
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return screens.spb != nullptr && screens.spb->isVisible(); }, 5000));
  frmSPB* hazard = screens.spb;
  ASSERT_NE(hazard, nullptr);
  EXPECT_EQ(t.ctx.params.FinalAge, 30);
  EXPECT_EQ(answers.answered, 1);
  EXPECT_FALSE(known->isVisible());
}

// However the user answers the message, the stand screen comes back the active window with the
// focus in the box at fault, and the next keys land there. A message answered before the window
// manager has shown it never takes the keyboard from the screen, so Qt sees no change when the
// window manager gives the keyboard back: the case that needs the screen made active by hand.
TEST_F(DesktopKeyboardTest, HoweverTheMessageIsAnsweredTheStandScreenTakesTheNextKeys) {
  frmKnown* known = screens.Known();
  for (Answer way : {Answer::Return, Answer::Space, Answer::ClickOnOK, Answer::TypedAhead}) {
    SCOPED_TRACE(static_cast<int>(way));
    screens.Show(ScreenId::Known);
    ASSERT_TRUE(Active(known));
    Box(known, "txtStartAge")->setText("15");
    Box(known, "txtFinalAge")->setText("3");
    Box(known, "txtSiteIndex")->setText("60");
    Box(known, "txtSurvivingTrees")->setText("600");
    AnswerEveryBox answers(way);
    Button(known, "cmdRun")->click();
    EXPECT_EQ(answers.answered, 1);
    ASSERT_TRUE(Active(known));
    EXPECT_EQ(QApplication::focusWidget(), Box(known, "txtFinalAge"));
    UserTypes("0");
    EXPECT_TRUE(QTest::qWaitFor([&] { return Box(known, "txtFinalAge")->text() == "30"; }));
  }
}

TEST_F(DesktopKeyboardTest, ReturnOnAFocusedButtonPressesIt) {
  screens.Show(ScreenId::SPB);
  frmSPB* s = screens.SPB();
  ASSERT_TRUE(Active(s));
  QPushButton* enter = Button(s, "cmdEnter");
  enter->setFocus(Qt::TabFocusReason);
  QTest::keyClick(enter, Qt::Key_Return);
  EXPECT_FALSE(s->isVisible());
  EXPECT_TRUE(screens.NewThinnings()->isVisible());
  QPushButton* back = Button(screens.NewThinnings(), "cmdGoBack");
  back->setFocus(Qt::TabFocusReason);
  QTest::keyClick(back, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_TRUE(s->isVisible());
}

// The options of a group take Tab at the selected one: "No" of the thinning history, not "Yes".
TEST_F(DesktopKeyboardTest, TabReachesAGroupOfOptionsAtTheSelectedOne) {
  frmKnown* known = screens.Known();
  screens.Show(ScreenId::Known);
  ASSERT_TRUE(Active(known));
  Box(known, "txtTreesPlanted")->setFocus(Qt::TabFocusReason);
  QTest::keyClick(Box(known, "txtTreesPlanted"), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), "optThinned(1)");
  // Left moves to "Yes" and chooses it, as a click would: the history boxes open.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
  EXPECT_TRUE(Option(known, "optThinned(0)")->isChecked());
  EXPECT_TRUE(Box(known, "txtTimesPreThin")->isEnabled());
  // Shift+Tab from the site index, which follows the base age, lands on the selected "50".
  Option(known, "optBaseAge(1)")->click();
  Box(known, "txtSiteIndex")->setFocus(Qt::TabFocusReason);
  QTest::keyClick(Box(known, "txtSiteIndex"), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), Option(known, "optBaseAge(1)"));
}

// The stand screen reads in two columns: Tab goes down the stand's frames (ages, site, density,
// thinning history), then crosses to the outputs, then to the buttons below them. Within a frame
// it goes line by line (the green and the dry weights of one line one after the other).
TEST_F(DesktopKeyboardTest, TabGoesDownTheStandColumnThenTheOutputsThenTheButtons) {
  frmKnown* known = screens.Known();
  screens.Show(ScreenId::Known);
  ASSERT_TRUE(Active(known));
  Option(known, "optThinned(0)")->click();  // the history boxes take the focus
  CheckBox(known, "chkOut(1)")->click();    // the cords box too
  const std::vector<std::string> stand = {
      "txtStartAge",       "txtFinalAge",  "optBaseAge(0)",   "txtSiteIndex",  "txtHeight",
      "txtSurvivingTrees", "txtBasalArea", "txtTreesPlanted", "optThinned(0)", "txtTimesPreThin",
      "txtAgeLastThinned", "txtTSLast",    "txtBALast"};
  std::vector<std::string> expected = stand;
  for (int k : {1, 2, 3, 4, 5, 6, 17, 7, 12, 8, 13, 9, 14, 10, 15, 11, 16}) {
    expected.push_back(At("chkOut", k).toStdString());
  }
  for (const char* name : {"cmdCheckAll", "cmdRun", "cmdClear", "cmdRecover"}) {
    expected.emplace_back(name);
  }
  const auto order = TabOrder(Box(known, "txtStartAge"), Qt::NoModifier);
  EXPECT_EQ(order, expected);
  // Shift+Tab goes the same way back.
  const auto back = TabOrder(Box(known, "txtStartAge"), Qt::ShiftModifier);
  std::vector<std::string> reversed(expected.rbegin(), expected.rend() - 1);
  reversed.insert(reversed.begin(), expected.front());
  EXPECT_EQ(back, reversed);
}

// The hazard screen shows where its focus is from the start, before any Tab.
TEST_F(DesktopKeyboardTest, TheFocusShowsFromTheStart) {
  for (ScreenId id : {ScreenId::Known, ScreenId::SPB, ScreenId::NewThinnings}) {
    screens.Show(id);
    QWidget* screen = screens.Window(id);
    ASSERT_TRUE(Active(screen));
    EXPECT_TRUE(screen->testAttribute(Qt::WA_KeyboardFocusChange));
    screens.Hide(id);
  }
}

// Alt pressed and released alone in a box gives the menu bar the keyboard: the bar shows it, its
// first title drawn highlighted, and the digit typed next still lands in the box. (On a real
// display the Alt key comes through the X server with the modifier state the server gives it.)
TEST_F(DesktopKeyboardTest, AltAloneShowsTheMenuBarHasTheKeysAndLosesNoDigit) {
  frmKnown* known = screens.Known();
  screens.Show(ScreenId::Known);
  ASSERT_TRUE(Active(known));
  QLineEdit* box = Box(known, "txtStartAge");
  box->setFocus(Qt::TabFocusReason);
  box->setText("15");
  QMenuBar* bar = known->menuBar();
  const QRect file = bar->actionGeometry(bar->actions().front());
  const QImage resting = bar->grab(file).toImage();
  if (OnWindowSystem()) {
    EXPECT_EQ(QProcess::execute("xdotool", {"key", "alt"}), 0);
  } else {
    QTest::keyClick(box, Qt::Key_Alt, Qt::AltModifier);
  }
  ASSERT_TRUE(QTest::qWaitFor([&] { return bar->hasFocus(); }));
  EXPECT_TRUE(bar->grab(file).toImage() != resting) << "the title looks as it does at rest";
  UserTypes("7");
  EXPECT_TRUE(QTest::qWaitFor([&] { return box->text() == "157"; }));
  EXPECT_EQ(QApplication::focusWidget(), box);
  EXPECT_FALSE(bar->hasFocus());
}

// The X windows of the window system's clients from the bottom of the stack to the top.
std::vector<WId> ClientStack() {
  QProcess xprop;
  xprop.start("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"});
  xprop.waitForFinished();
  const QString list = QString::fromLatin1(xprop.readAllStandardOutput()).section('#', 1);
  std::vector<WId> stack;
  for (const QString& id : list.split(',', Qt::SkipEmptyParts)) {
    stack.push_back(id.trimmed().toULongLong(nullptr, 16));
  }
  return stack;
}
bool StackedAbove(WId upper, WId lower) {
  const auto stack = ClientStack();
  const auto at = [&](WId w) { return std::find(stack.begin(), stack.end(), w) - stack.begin(); };
  return at(upper) < static_cast<std::ptrdiff_t>(stack.size()) && at(upper) > at(lower);
}

// The window of the report's editor once it is on view; 0 until then.
WId EditorWindow() {
  QProcess search;
  search.start("xdotool", {"search", "--onlyvisible", "--class", "Xmessage"});
  search.waitForFinished();
  return QString::fromLatin1(search.readAllStandardOutput()).section('\n', 0, 0).toULongLong();
}

// The opener hands the finished report to the desktop's program for it, which puts up a large
// window of its own: "All Done" comes up meanwhile, as a system-modal message. The message stays
// above the editor, also once the user has clicked the editor, and takes the keyboard: its
// default button has the focus and Return answers it. (The editor comes up after the message,
// as it does when the opener starts it just before the message: here it is started once the
// message is up.) The user clicks the message's text to take the keyboard back after clicking
// the editor.
TEST(SystemModalMessageTest, StaysAboveTheReportsEditorAndTakesReturn) {
  TempFolder folder;
  const std::string launcher = folder.File("xdg-open");
  WriteFile(launcher, "#!/bin/sh\nxmessage -geometry 900x700+0+0 editor &\necho $! > " +
                          folder.File("editor.pid") + "\n");
  std::filesystem::permissions(launcher, std::filesystem::perms::owner_all);
  const QByteArray path = qgetenv("PATH");
  qputenv("PATH", QByteArray::fromStdString(folder.path()) + ":" + path);

  const Message done{
      .text = "All Done", .title = "Done", .icon = MsgIcon::Information, .systemModal = true};
  QtDialogs dialogs;
  QtDocumentOpener opener;
  bool onTop = false;
  bool aboveEditor = false;
  bool aboveEditorClicked = false;
  bool defaultFocused = false;
  std::function<void()> user = [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) {
      QTimer::singleShot(50, user);
      return;
    }
    const auto takesTheKeyboard = [box] {
      return QTest::qWaitFor([box] { return QApplication::activeWindow() == box; }, 5000);
    };
    // A message that never takes the keyboard, or that Return does not answer, is answered by a
    // click: the test fails and goes on.
    const auto fail = [box](const char* why) {
      ADD_FAILURE() << why;
      box->defaultButton()->click();
    };
    if (!takesTheKeyboard()) {
      return fail("the message did not take the keyboard when it came up");
    }
    onTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    opener.OpenTextReport(folder.File("stand1.txt"));
    if (OnWindowSystem()) {
      WId editor = 0;
      if (!QTest::qWaitFor([&] { return (editor = EditorWindow()) != 0; }, 10000)) {
        return fail("the editor did not come up");
      }
      // The editor takes the keyboard as it comes up; the message takes it back.
      QTest::qWait(500);
      if (!takesTheKeyboard()) {
        return fail("the editor kept the keyboard");
      }
      aboveEditor = StackedAbove(box->winId(), editor);
      defaultFocused = QApplication::focusWidget() == box->defaultButton();
      EXPECT_EQ(QProcess::execute("xdotool", {"mousemove", "40", "40", "click", "1"}), 0);
      QTest::qWait(500);  // the window manager has raised the editor, and its window layer kept
      aboveEditorClicked = StackedAbove(box->winId(), editor);
      UserClicks(box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")));
      if (!takesTheKeyboard()) {
        return fail("a click on the message did not give it the keyboard");
      }
    } else {
      aboveEditor = aboveEditorClicked = true;  // no other program's window without a display
      defaultFocused = QApplication::focusWidget() == box->defaultButton();
    }
    UserPresses(Qt::Key_Return);
    if (!QTest::qWaitFor([box] { return !box->isVisible(); }, 5000)) {
      fail("Return did not answer the message");
    }
  };
  QTimer::singleShot(0, user);
  EXPECT_EQ(dialogs.ShowMessage(done), MsgAnswer::OK);
  qputenv("PATH", path);
  if (const std::string pid = ReadFile(folder.File("editor.pid")); !pid.empty()) {
    QProcess::execute("kill", {QString::fromStdString(pid).trimmed()});
  }
  EXPECT_TRUE(onTop);
  EXPECT_TRUE(aboveEditor);
  EXPECT_TRUE(aboveEditorClicked);
  EXPECT_TRUE(defaultFocused);
}

// A menu opened and closed with one Esc: the next characters typed land in the box with the focus.
TEST_F(DesktopKeyboardTest, AMenuClosedWithEscGivesTheKeysBack) {
  frmKnown* known = screens.Known();
  screens.Show(ScreenId::Known);
  ASSERT_TRUE(Active(known));
  QLineEdit* box = Box(known, "txtStartAge");
  box->setFocus(Qt::TabFocusReason);
  auto* file = known->findChild<QMenu*>("menu_file");
  ASSERT_NE(file, nullptr);
  QMenuBar* bar = known->menuBar();
  QTimer::singleShot(0, [&] {
    // Opened from the menu bar with the mouse, closed with Esc.
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
  });
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file->menuAction()).center());
  QTest::qWait(50);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_FALSE(bar->hasFocus());
  if (OnWindowSystem()) {  // without a display a closed menu leaves no window active
    ASSERT_EQ(QApplication::focusWidget(), box);
    UserTypes("25");
    EXPECT_TRUE(QTest::qWaitFor([&] { return box->text() == "25"; }));
  }
}

}  // namespace
}  // namespace grovix::testing
