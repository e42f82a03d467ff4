/*
 * Drives the stand description screen that KnownScreenTest builds, through its own widgets, and
 * checks the widgets and t.ctx.params after each step. The start-up tests read the fresh screen.
 * The cord tests follow one rule: chkOut(17) is enabled only while one of outputs 1 to 3 is
 * checked, and lblCuft and txtCuft are enabled only while chkOut(17) is both enabled and checked.
 * The filter tests send keys, pastes, drops and input-method text to the filtered boxes, and count
 * each dropped character by t.dialogs.beeps. The Key values and Typed describe keys as the desktop
 * delivers them to TypeKey, with the code, the modifiers and the text together.
 */
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include <vector>

#include "tests/ui/known_screen_fixture.h"

// The stand description screen: its state after start-up, the cord rule, "Check All" and
// "C&lear All", the key filter and the options.
namespace grovix::testing {
namespace {

// The fresh screen has the eleven stand and history boxes empty and txtCuft holding "86". Base age
// 25 and "not thinned" are chosen in both the options and t.ctx.params. The history controls, all
// outputs and the cord controls are off, and the title carries simulation number 1.
TEST_F(KnownScreenTest, StartsEmptyWithBaseAge25NotThinnedAndCordControlsOff) {
  for (QLineEdit* box :
       {Box(known, "txtStartAge"), Box(known, "txtFinalAge"), Box(known, "txtSiteIndex"),
        Box(known, "txtHeight"), Box(known, "txtSurvivingTrees"), Box(known, "txtBasalArea"),
        Box(known, "txtTreesPlanted"), Box(known, "txtTSLast"), Box(known, "txtBALast"),
        Box(known, "txtTimesPreThin"), Box(known, "txtAgeLastThinned")}) {
    EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
  }
  EXPECT_EQ(Box(known, "txtCuft")->text(), "86");
  EXPECT_TRUE(Option(known, "optBaseAge(0)")->isChecked());
  EXPECT_FALSE(Option(known, "optBaseAge(1)")->isChecked());
  EXPECT_TRUE(Option(known, "optThinned(1)")->isChecked());
  EXPECT_FALSE(Option(known, "optThinned(0)")->isChecked());
  for (QWidget* history : std::initializer_list<QWidget*>{
           Box(known, "txtTimesPreThin"), Box(known, "txtAgeLastThinned"), Box(known, "txtBALast"),
           Box(known, "txtTSLast"), Label(known, "lblTimesPrevThin"),
           Label(known, "lblAgeLastThinned"), Label(known, "lblBaLast"),
           Label(known, "lblTSLast")}) {
    EXPECT_FALSE(history->isEnabled()) << history->objectName().toStdString();
  }
  for (int k = 1; k <= 17; ++k) {
    EXPECT_FALSE(CheckBox(known, At("chkOut", k))->isChecked()) << k;
  }
  EXPECT_FALSE(CheckBox(known, "chkOut(17)")->isEnabled());
  EXPECT_FALSE(Label(known, "lblCuft")->isEnabled());
  EXPECT_FALSE(Box(known, "txtCuft")->isEnabled());
  EXPECT_EQ(t.ctx.params.BaseAge, 25);
  EXPECT_FALSE(t.ctx.params.StandIsThinned);
  EXPECT_EQ(known->windowTitle(), "Supply values for simulation number 1");
  EXPECT_EQ(Box(known, "txtSiteIndex")->toolTip(),
            "Enter the expected average height of dominant and codominant trees at age 25.");
}

// rows.emptied shows that loading cleared the future thinning rows 0 to 8 in order. cmdClear_Click
// also zeroes ThinTrigger and ThinTarget in the parameters, as the entries at indexes 8 and 3
// show.
TEST_F(KnownScreenTest, LoadingClearsEveryFutureThinningRow) {
  EXPECT_EQ(rows.emptied, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
  t.ctx.params.ThinTrigger[8] = 120;
  t.ctx.params.ThinTarget[3] = 80;
  known->cmdClear_Click();
  EXPECT_EQ(t.ctx.params.ThinTrigger[8], 0);
  EXPECT_EQ(t.ctx.params.ThinTarget[3], 0);
}

// The steps are taken in order. Output 2 enables chkOut(17), but the conversion stays off until
// chkOut(17) is checked. Unchecking output 2 disables all three cord controls again, and the cords
// box keeps its check.
TEST_F(KnownScreenTest, CordControlsFollowTheCubicVolumesAndTheCordsBox) {
  CheckBox(known, "chkOut(2)")->setChecked(true);
  EXPECT_TRUE(CheckBox(known, "chkOut(17)")->isEnabled());
  EXPECT_FALSE(Label(known, "lblCuft")->isEnabled());
  EXPECT_FALSE(Box(known, "txtCuft")->isEnabled());

  CheckBox(known, "chkOut(17)")->setChecked(true);
  EXPECT_TRUE(Label(known, "lblCuft")->isEnabled());
  EXPECT_TRUE(Box(known, "txtCuft")->isEnabled());

  CheckBox(known, "chkOut(2)")->setChecked(false);
  EXPECT_FALSE(CheckBox(known, "chkOut(17)")->isEnabled());
  EXPECT_FALSE(Label(known, "lblCuft")->isEnabled());
  EXPECT_FALSE(Box(known, "txtCuft")->isEnabled());
  EXPECT_TRUE(CheckBox(known, "chkOut(17)")->isChecked());
}

// Outputs 1 to 3 are the cubic volumes: each offers the cords alone, and no other output does.
TEST_F(KnownScreenTest, EachCubicVolumeAndNoOtherOutputOffersTheCords) {
  // Each of outputs 1 to 16 is checked alone and then unchecked, so only that one output can
  // account for the state of chkOut(17).
  for (int k = 1; k <= 16; ++k) {
    QCheckBox* output = CheckBox(known, At("chkOut", k));
    output->setChecked(true);
    EXPECT_EQ(CheckBox(known, "chkOut(17)")->isEnabled(), k <= 3) << k;
    output->setChecked(false);
    EXPECT_FALSE(CheckBox(known, "chkOut(17)")->isEnabled()) << k;
  }
}

// Each output's box stands in the column of its heading, below it, in the order of the outputs:
// the cubic volumes and log rules, then the cords, under "Volume"; the green and the dry weights
// side by side under theirs.
TEST_F(KnownScreenTest, EachOutputBoxStandsUnderItsHeadingInOrder) {
  // A heading label and the outputs whose boxes stand below it, listed from top to bottom.
  struct Column {
    const char* heading;
    std::vector<int> outputs;  // top to bottom
  };
  const Column columns[] = {
      {"Label1", {1, 2, 3, 4, 5, 6, 17}},
      {"Label2", {7, 8, 9, 10, 11}},
      {"Label3", {12, 13, 14, 15, 16}},
  };
  for (const Column& c : columns) {
    const QRect heading = Label(known, c.heading)->geometry();
    EXPECT_EQ(Label(known, c.heading)->parentWidget(),
              CheckBox(known, "chkOut(1)")->parentWidget());
    // The first box must start below the heading, and each later box below the previous one. The
    // left edges must match the heading's, so a box placed out of order or in the wrong column
    // fails here.
    int above = heading.bottom();
    for (int k : c.outputs) {
      const QRect box = CheckBox(known, At("chkOut", k))->geometry();
      EXPECT_EQ(box.left(), heading.left()) << c.heading << " " << k;
      EXPECT_GT(box.top(), above) << c.heading << " " << k;
      above = box.bottom();
    }
  }
  // The volumes' column ends above the weights' headings.
  EXPECT_LT(CheckBox(known, "chkOut(17)")->geometry().bottom(),
            Label(known, "Label2")->geometry().top());
}

// Unchecking the cords while a cubic volume stays checked turns off only the conversion.
// chkOut(17) itself stays enabled.
TEST_F(KnownScreenTest, ClearingTheCordsBoxDisablesTheConversion) {
  CheckBox(known, "chkOut(1)")->setChecked(true);
  CheckBox(known, "chkOut(17)")->setChecked(true);
  ASSERT_TRUE(Box(known, "txtCuft")->isEnabled());
  CheckBox(known, "chkOut(17)")->setChecked(false);
  EXPECT_TRUE(CheckBox(known, "chkOut(17)")->isEnabled());
  EXPECT_FALSE(Label(known, "lblCuft")->isEnabled());
  EXPECT_FALSE(Box(known, "txtCuft")->isEnabled());
}

// Check All renames its button to "Uncheck All". Clear All then unchecks outputs 1 to 16 but
// leaves the cords checked, though disabled, and keeps the caption. The button's next click
// therefore unchecks all 17 and restores "Check All".
TEST_F(KnownScreenTest, CheckAllThenClearAllThenCheckAllAgain) {
  Button(known, "cmdCheckAll")->click();
  for (int k = 1; k <= 17; ++k) {
    EXPECT_TRUE(CheckBox(known, At("chkOut", k))->isChecked()) << k;
  }
  EXPECT_TRUE(Box(known, "txtCuft")->isEnabled());
  EXPECT_EQ(Button(known, "cmdCheckAll")->text(), "Uncheck All");

  Button(known, "cmdClear")->click();
  for (int k = 1; k <= 16; ++k) {
    EXPECT_FALSE(CheckBox(known, At("chkOut", k))->isChecked()) << k;
  }
  EXPECT_TRUE(CheckBox(known, "chkOut(17)")->isChecked());
  EXPECT_FALSE(CheckBox(known, "chkOut(17)")->isEnabled());
  EXPECT_FALSE(Box(known, "txtCuft")->isEnabled());
  EXPECT_EQ(Button(known, "cmdCheckAll")->text(), "Uncheck All");

  Button(known, "cmdCheckAll")->click();
  for (int k = 1; k <= 17; ++k) {
    EXPECT_FALSE(CheckBox(known, At("chkOut", k))->isChecked()) << k;
  }
  EXPECT_EQ(Button(known, "cmdCheckAll")->text(), "Check All");
}

// Clear All empties the stand boxes and sets base age 25 and "not thinned" again. The output
// flags, cords per cubic foot, hazard options, thinning kinds and Thinned already in the
// parameters survive, and so does the cords box text.
TEST_F(KnownScreenTest, ClearAllKeepsOutputFlagsCordsHazardOptionsAndThinningKinds) {
  RunParameters& p = t.ctx.params;
  p.DoVol[4] = true;
  p.CuftPerCord = 90;
  p.SPB.TX = true;
  p.SPB.landform = 1;
  p.ThinTriggerMethod = 3;
  p.ThinMethod = 1;
  p.Thinned = true;
  Box(known, "txtCuft")->setText("90");
  Box(known, "txtStartAge")->setText("20");
  Option(known, "optBaseAge(1)")->setChecked(true);
  Option(known, "optThinned(0)")->setChecked(true);
  Button(known, "cmdClear")->click();
  EXPECT_TRUE(p.DoVol[4]);
  EXPECT_EQ(p.CuftPerCord, 90);
  EXPECT_TRUE(p.SPB.TX);
  EXPECT_EQ(p.SPB.landform, 1);
  EXPECT_EQ(p.ThinTriggerMethod, 3);
  EXPECT_EQ(p.ThinMethod, 1);
  EXPECT_TRUE(p.Thinned);
  EXPECT_EQ(Box(known, "txtCuft")->text(), "90");
  EXPECT_TRUE(Box(known, "txtStartAge")->text().isEmpty());
  EXPECT_EQ(p.BaseAge, 25);
  EXPECT_TRUE(Option(known, "optBaseAge(0)")->isChecked());
  EXPECT_FALSE(p.StandIsThinned);
  EXPECT_FALSE(Box(known, "txtTSLast")->isEnabled());
}

// Only the filtered box drops the letter, with one beep. txtStartAge, txtFinalAge, txtBALast and
// txtCuft take "a" without a beep, so the count stays at 1.
TEST_F(KnownScreenTest, FilteredBoxesDropLettersWithABeepOthersTakeThem) {
  Option(known, "optThinned(0)")
      ->setChecked(true);  // the history boxes take keys only when enabled
  TypeKey(Box(known, "txtSurvivingTrees"), Qt::Key_5, "5");
  TypeKey(Box(known, "txtSurvivingTrees"), Qt::Key_A, "a");
  EXPECT_EQ(Box(known, "txtSurvivingTrees")->text(), "5");
  EXPECT_EQ(t.dialogs.beeps, 1);
  for (QLineEdit* open :
       {Box(known, "txtStartAge"), Box(known, "txtFinalAge"), Box(known, "txtBALast")}) {
    TypeKey(open, Qt::Key_A, "a");
    EXPECT_EQ(open->text(), "a") << open->objectName().toStdString();
  }
  CheckBox(known, "chkOut(1)")->setChecked(true);
  CheckBox(known, "chkOut(17)")->setChecked(true);
  Box(known, "txtCuft")->clear();
  TypeKey(Box(known, "txtCuft"), Qt::Key_A, "a");
  EXPECT_EQ(Box(known, "txtCuft")->text(), "a");
  EXPECT_EQ(t.dialogs.beeps, 1);
}

// The filter checks characters, not number form: a second point passes, giving "1.2.". Backspace
// edits, and each of minus, space, Return and "e" is dropped with its own beep, four in all.
TEST_F(KnownScreenTest, FilterPassesDigitsPointsAndBackspaceOnly) {
  QLineEdit* box = Box(known, "txtSiteIndex");
  TypeKey(box, Qt::Key_1, "1");
  TypeKey(box, Qt::Key_Period, ".");
  TypeKey(box, Qt::Key_2, "2");
  TypeKey(box, Qt::Key_Period, ".");
  EXPECT_EQ(box->text(), "1.2.");
  TypeKey(box, Qt::Key_Backspace, "\b");
  EXPECT_EQ(box->text(), "1.2");
  EXPECT_EQ(t.dialogs.beeps, 0);
  for (auto [key, text] : {std::pair{int(Qt::Key_Minus), "-"},
                           {int(Qt::Key_Space), " "},
                           {int(Qt::Key_Return), "\r"},
                           {int(Qt::Key_E), "e"}}) {
    TypeKey(box, key, text);
  }
  EXPECT_EQ(box->text(), "1.2");
  EXPECT_EQ(t.dialogs.beeps, 4);
}

// With "125" and the cursor at 1, Delete removes the "2" and leaves "15". It is an editing key,
// not a character, so the filter does not beep.
TEST_F(KnownScreenTest, DeleteKeyEditsAFilteredBoxWithoutABeep) {
  QLineEdit* box = Box(known, "txtBasalArea");
  box->setText("125");
  box->setCursorPosition(1);
  TypeKey(box, Qt::Key_Delete, "\x7f");  // the text an X11 keyboard gives the Delete key
  EXPECT_EQ(box->text(), "15");
  EXPECT_EQ(t.dialogs.beeps, 0);
}

// One key as the desktop sends it: its code, the keys held with it, and the text it types.
struct Key {
  // The Qt key code the event carries.
  int key;
  // The modifiers held with the key; Typed uses none.
  Qt::KeyboardModifiers modifiers;
  // The text the event carries, which can be a control character or empty.
  const char* text;
};
// Only the characters '0' to '9' are meant: c - '0' indexes the ten-entry table. For example, '7'
// gives Qt::Key_0 + 7, which is Qt::Key_7, with the text "7".
Key Typed(char c) {
  static const char kText[][2] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
  return {Qt::Key_0 + (c - '0'), Qt::NoModifier, kText[c - '0']};
}
// A Ctrl+letter key carries the ASCII control character of the letter's place in the alphabet. A
// is 1, V is 22 (0x16) and Z is 26 (0x1a). Shift+Insert carries no text at all.
constexpr Key kCtrlA{Qt::Key_A, Qt::ControlModifier, "\x01"};
constexpr Key kCtrlB{Qt::Key_B, Qt::ControlModifier, "\x02"};
constexpr Key kCtrlC{Qt::Key_C, Qt::ControlModifier, "\x03"};
constexpr Key kCtrlV{Qt::Key_V, Qt::ControlModifier, "\x16"};
constexpr Key kCtrlX{Qt::Key_X, Qt::ControlModifier, "\x18"};
constexpr Key kCtrlZ{Qt::Key_Z, Qt::ControlModifier, "\x1a"};
constexpr Key kShiftInsert{Qt::Key_Insert, Qt::ShiftModifier, ""};

// The desktop's editing keys keep their meaning in a filtered box, and pasted text meets the
// filter as typed text does: the characters that pass, or nothing.
TEST_F(KnownScreenTest, EditingKeysKeepTheirMeaningAndPastedTextMeetsTheFilter) {
  // Each case gives the box text and clipboard before the keys, the keys in order, and the box
  // text, clipboard and beep count expected after. A paste beeps once for each character the
  // filter drops: "12ab" gives two beeps and "abc" gives three.
  const struct {
    const char* name;
    const char* before;     // the box's text, the cursor at its end
    const char* clipboard;  // the clipboard's text before the keys
    std::vector<Key> keys;
    const char* after;
    const char* clipboardAfter;
    int beeps;
  } cases[] = {
      {"Ctrl+A then 700 replaces the text",
       "600",
       "",
       {kCtrlA, Typed('7'), Typed('0'), Typed('0')},
       "700",
       "",
       0},
      {"Ctrl+V pastes the characters that pass", "", "12ab", {kCtrlV}, "12", "12ab", 2},
      {"Shift+Insert pastes as Ctrl+V does", "", "3.5", {kShiftInsert}, "3.5", "3.5", 0},
      {"a paste of which nothing passes leaves the selected text",
       "600",
       "abc",
       {kCtrlA, kCtrlV},
       "600",
       "abc",
       3},
      {"a paste replaces the selected text", "600", "450", {kCtrlA, kCtrlV}, "450", "450", 0},
      {"a paste keeps to the box's limit of five characters",
       "",
       "1234567",
       {kCtrlV},
       "12345",
       "1234567",
       0},
      {"Ctrl+C copies the selected text", "600", "", {kCtrlA, kCtrlC}, "600", "600", 0},
      {"Ctrl+X cuts the selected text", "600", "", {kCtrlA, kCtrlX}, "", "600", 0},
      {"Ctrl+Z takes back what was typed", "", "", {Typed('6'), Typed('0'), kCtrlZ}, "", "", 0},
      {"Ctrl+Z takes back a paste", "6", "00", {kCtrlV, kCtrlZ}, "6", "00", 0},
      {"another Ctrl+letter still beeps and types nothing", "6", "", {kCtrlB}, "6", "", 1},
  };
  // The box is focused once. Each case then resets the text, the clipboard and the beep count, so
  // that no case depends on the one before.
  QLineEdit* box = Box(known, "txtSurvivingTrees");
  box->setFocus();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    box->setText(c.before);
    QApplication::clipboard()->setText(c.clipboard);
    t.dialogs.beeps = 0;
    for (const Key& k : c.keys) {
      TypeKey(box, k.key, QString::fromLatin1(k.text), k.modifiers);
    }
    EXPECT_EQ(box->text(), c.after);
    EXPECT_EQ(QApplication::clipboard()->text(), c.clipboardAfter);
    EXPECT_EQ(t.dialogs.beeps, c.beeps);
  }
}

// Text reaches a box also from its menu's Paste, from a drop and, where the desktop keeps a
// selection, from the middle mouse button: each meets the filter as typed text does.
TEST_F(KnownScreenTest, TextPastedByTheMouseMeetsTheFilter) {
  // A keyboard context-menu event opens the box's own menu. Its Paste item is found by its text,
  // because the menu is built by Qt. The clipboard "7x8" arrives as "78" with one beep for the
  // "x".
  QLineEdit* box = Box(known, "txtBasalArea");
  box->setFocus();
  QApplication::clipboard()->setText("7x8");
  QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(2, 2),
                            box->mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(box, &menuKey);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  QAction* paste = nullptr;
  for (QAction* item : menu->actions()) {
    if (item->text().startsWith("&Paste")) {
      paste = item;
    }
  }
  ASSERT_NE(paste, nullptr);
  paste->trigger();
  menu->close();
  EXPECT_EQ(box->text(), "78");
  EXPECT_EQ(t.dialogs.beeps, 1);

  // A drop follows the drag entering the box.
  const auto dragOver = [box](const QMimeData& text) {
    QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
  };
  box->clear();
  QMimeData dropped;
  dropped.setText("1y2");
  dragOver(dropped);
  // Dropping "1y2" into the cleared box gives "12", and the "y" adds the second beep.
  QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(box, &drop);
  EXPECT_EQ(box->text(), "12");
  EXPECT_EQ(t.dialogs.beeps, 2);
  // With "abc" no character passes. The drop is refused, the text stays "12", and each letter
  // beeps once, which brings the count from 2 to 5.
  dropped.setText("abc");
  dragOver(dropped);
  QDropEvent refused(QPointF(2, 2), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(box, &refused);
  EXPECT_FALSE(refused.isAccepted());
  EXPECT_EQ(box->text(), "12");
  EXPECT_EQ(t.dialogs.beeps, 5);

  // On a desktop with a selection buffer, a middle click inserts "3z" at cursor 2. Only the "3"
  // passes, giving "123" and the sixth beep.
  if (QApplication::clipboard()
          ->supportsSelection()) {  // X11 keeps one, a display-less desktop not
    QApplication::clipboard()->setText("3z", QClipboard::Selection);
    box->setCursorPosition(2);
    QTest::mouseClick(box, Qt::MiddleButton, Qt::NoModifier, QPoint(box->width() - 4, 4));
    EXPECT_EQ(box->text(), "123");
    EXPECT_EQ(t.dialogs.beeps, 6);
  }
}

// A character reaches a box by a key with Alt or AltGr held, by a key that types several at once,
// or from an input method (a dead key, a compose sequence): every one goes through the filter.
TEST_F(KnownScreenTest, EveryTypedCharacterGoesThroughTheFilter) {
  // Alt+H and AltGr+Q both reach the filter as characters and are dropped, with one beep each,
  // which leaves "1".
  QLineEdit* box = Box(known, "txtSiteIndex");
  box->setFocus();
  QTest::keyClick(box, Qt::Key_1);
  QTest::keyClick(box, Qt::Key_H, Qt::AltModifier);
  TypeKey(box, Qt::Key_Q, "@", Qt::GroupSwitchModifier);  // AltGr+Q on a German keyboard
  EXPECT_EQ(box->text(), "1");
  EXPECT_EQ(t.dialogs.beeps, 2);

  // A single key event carrying "2h" is filtered character by character: the "2" is kept and one
  // beep counts the "h".
  TypeKey(box, Qt::Key_unknown, "2h");  // one key typing two characters
  EXPECT_EQ(box->text(), "12");
  EXPECT_EQ(t.dialogs.beeps, 3);

  // Sends the text as an input method's committed string, the way a dead key or compose sequence
  // delivers it.
  const auto compose = [box](const QString& text) {
    QInputMethodEvent composed;
    composed.setCommitString(text);
    QApplication::sendEvent(box, &composed);
  };
  compose(QStringLiteral("\u00e9"));  // e with an acute accent, from a dead key
  EXPECT_EQ(box->text(), "12");
  EXPECT_EQ(t.dialogs.beeps, 4);
  compose(".5");
  EXPECT_EQ(box->text(), "12.5");
  EXPECT_EQ(t.dialogs.beeps, 4);
  box->clear();
  // Committed text gets the same treatment as a paste: "7x8" becomes "78", and one beep brings the
  // count to 5.
  compose("7x8");
  EXPECT_EQ(box->text(), "78");
  EXPECT_EQ(t.dialogs.beeps, 5);

  // A box without the filter takes them all, as it takes a plain letter.
  QLineEdit* open = Box(known, "txtStartAge");
  open->setFocus();
  QTest::keyClick(open, Qt::Key_H, Qt::AltModifier);
  QInputMethodEvent composed;
  composed.setCommitString(QStringLiteral("\u00e9"));
  QApplication::sendEvent(open, &composed);
  EXPECT_EQ(open->text(), QStringLiteral("h\u00e9"));
  EXPECT_EQ(t.dialogs.beeps, 5);
}

// Checking optBaseAge(1) sets BaseAge to 50 and changes the site index tooltip at once, before any
// Continue. Checking optBaseAge(0) sets 25 again.
TEST_F(KnownScreenTest, BaseAge50SetsTheParameterAndToolTipAtOnce) {
  Option(known, "optBaseAge(1)")->setChecked(true);
  EXPECT_EQ(t.ctx.params.BaseAge, 50);
  EXPECT_FALSE(Option(known, "optBaseAge(0)")->isChecked());
  EXPECT_EQ(Box(known, "txtSiteIndex")->toolTip(),
            "Enter the expected average height of dominant and codominant trees at age 50.");
  Option(known, "optBaseAge(0)")->setChecked(true);
  EXPECT_EQ(t.ctx.params.BaseAge, 25);
}

// "Yes" sets StandIsThinned and enables all eight history controls. "No" clears the flag and
// disables the boxes but keeps their text, as the "300" in txtTSLast shows.
TEST_F(KnownScreenTest, ThinningHistoryBoxesFollowTheYesAndNoOptions) {
  Box(known, "txtTSLast")->setText("300");
  Option(known, "optThinned(0)")->setChecked(true);
  EXPECT_TRUE(t.ctx.params.StandIsThinned);
  for (QWidget* history : std::initializer_list<QWidget*>{
           Box(known, "txtTimesPreThin"), Box(known, "txtAgeLastThinned"), Box(known, "txtBALast"),
           Box(known, "txtTSLast"), Label(known, "lblTimesPrevThin"),
           Label(known, "lblAgeLastThinned"), Label(known, "lblBaLast"),
           Label(known, "lblTSLast")}) {
    EXPECT_TRUE(history->isEnabled()) << history->objectName().toStdString();
  }
  Option(known, "optThinned(1)")->setChecked(true);
  EXPECT_FALSE(t.ctx.params.StandIsThinned);
  EXPECT_FALSE(Box(known, "txtTSLast")->isEnabled());
  EXPECT_EQ(Box(known, "txtTSLast")->text(), "300");
}

// The title reads SimulationNumber when the screen is shown again, not when it is built, so the
// hide and show make it pick up 3.
TEST_F(KnownScreenTest, CaptionShowsTheSimulationNumberAtActivation) {
  t.ctx.params.SimulationNumber = 3;
  known->hide();
  known->show();
  EXPECT_EQ(known->windowTitle(), "Supply values for simulation number 3");
}

}  // namespace
}  // namespace grovix::testing
