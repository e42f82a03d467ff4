/*
 * Checks the stand description screen apart from Continue. The tests cover its state right after
 * KnownScreenTest loads and shows it, and how checking a cubic volume such as chkOut[1] or
 * chkOut[2] enables the cords box chkOut[17], which in turn enables the conversion box. They also
 * cover Check All and Clear All, the key filter that drops letters from number boxes with a beep
 * counted in beeps, and the base-age and thinned options that write params as soon as they change.
 */
#include "tests/ui/known_screen_fixture.h"

// The stand description screen: its state after start-up, the cord rule, "Check All" and
// "C&lear All", the key filter and the options.
namespace grovix::testing {
namespace {

// The conversion box starts at 86, the base age at 25 and the stand as not thinned, with every
// history box and label disabled.
TEST_F(KnownScreenTest, StartsEmptyWithBaseAge25NotThinnedAndCordControlsOff) {
  for (QLineEdit* box :
       {known->txtStartAge, known->txtFinalAge, known->txtSiteIndex, known->txtHeight,
        known->txtSurvivingTrees, known->txtBasalArea, known->txtTreesPlanted, known->txtTSLast,
        known->txtBALast, known->txtTimesPreThin, known->txtAgeLastThinned}) {
    EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
  }
  EXPECT_EQ(known->txtCuft->text(), "86");
  EXPECT_TRUE(known->optBaseAge[0]->isChecked());
  EXPECT_FALSE(known->optBaseAge[1]->isChecked());
  EXPECT_TRUE(known->optThinned[1]->isChecked());
  EXPECT_FALSE(known->optThinned[0]->isChecked());
  for (QWidget* history : std::initializer_list<QWidget*>{
           known->txtTimesPreThin, known->txtAgeLastThinned, known->txtBALast, known->txtTSLast,
           known->lblTimesPrevThin, known->lblAgeLastThinned, known->lblBaLast, known->lblTSLast}) {
    EXPECT_FALSE(history->isEnabled()) << history->objectName().toStdString();
  }
  for (int k = 1; k <= 17; ++k) {
    EXPECT_FALSE(known->chkOut[k]->isChecked()) << k;
  }
  EXPECT_FALSE(known->chkOut[17]->isEnabled());
  EXPECT_FALSE(known->lblCuft->isEnabled());
  EXPECT_FALSE(known->txtCuft->isEnabled());
  // The load-time options are already mirrored in params before any Continue.
  EXPECT_EQ(t.ctx.params.BaseAge, 25);
  EXPECT_FALSE(t.ctx.params.StandIsThinned);
  // The caption carries the simulation number, which is 1 at start.
  EXPECT_EQ(known->windowTitle(), "Supply values for simulation number 1");
  EXPECT_EQ(known->txtSiteIndex->toolTip(),
            "Enter the expected average height of dominant and codominant trees at age 25.");
}

// Loading asks the thinnings screen to empty rows 0 to 8 in order, and cmdClear_Click also zeroes
// the trigger and target entries in params.
TEST_F(KnownScreenTest, LoadingClearsEveryFutureThinningRow) {
  EXPECT_EQ(rows.emptied, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
  t.ctx.params.ThinTrigger[8] = 120;
  t.ctx.params.ThinTarget[3] = 80;
  known->cmdClear_Click();
  EXPECT_EQ(t.ctx.params.ThinTrigger[8], 0);
  EXPECT_EQ(t.ctx.params.ThinTarget[3], 0);
}

// Checking a cubic volume enables cords only; checking cords then enables the conversion.
// Unchecking the last cubic volume disables both but leaves cords checked.
TEST_F(KnownScreenTest, CordControlsFollowTheCubicVolumesAndTheCordsBox) {
  known->chkOut[2]->setChecked(true);
  EXPECT_TRUE(known->chkOut[17]->isEnabled());
  EXPECT_FALSE(known->lblCuft->isEnabled());
  EXPECT_FALSE(known->txtCuft->isEnabled());

  known->chkOut[17]->setChecked(true);
  EXPECT_TRUE(known->lblCuft->isEnabled());
  EXPECT_TRUE(known->txtCuft->isEnabled());

  known->chkOut[2]->setChecked(false);
  EXPECT_FALSE(known->chkOut[17]->isEnabled());
  EXPECT_FALSE(known->lblCuft->isEnabled());
  EXPECT_FALSE(known->txtCuft->isEnabled());
  EXPECT_TRUE(known->chkOut[17]->isChecked());
}

TEST_F(KnownScreenTest, ClearingTheCordsBoxDisablesTheConversion) {
  known->chkOut[1]->setChecked(true);
  known->chkOut[17]->setChecked(true);
  ASSERT_TRUE(known->txtCuft->isEnabled());
  known->chkOut[17]->setChecked(false);
  EXPECT_TRUE(known->chkOut[17]->isEnabled());
  EXPECT_FALSE(known->lblCuft->isEnabled());
  EXPECT_FALSE(known->txtCuft->isEnabled());
}

// After Clear All, outputs 1 to 16 are unchecked, cords stays checked but disabled, and AllChecked
// stays true with the text "Uncheck All". The next Check All click therefore unchecks all 17.
TEST_F(KnownScreenTest, CheckAllThenClearAllThenCheckAllAgain) {
  known->cmdCheckAll->click();
  for (int k = 1; k <= 17; ++k) {
    EXPECT_TRUE(known->chkOut[k]->isChecked()) << k;
  }
  EXPECT_TRUE(known->txtCuft->isEnabled());
  EXPECT_EQ(known->cmdCheckAll->text(), "Uncheck All");

  known->cmdClear->click();
  for (int k = 1; k <= 16; ++k) {
    EXPECT_FALSE(known->chkOut[k]->isChecked()) << k;
  }
  EXPECT_TRUE(known->chkOut[17]->isChecked());
  EXPECT_FALSE(known->chkOut[17]->isEnabled());
  EXPECT_FALSE(known->txtCuft->isEnabled());
  EXPECT_EQ(known->cmdCheckAll->text(), "Uncheck All");
  EXPECT_TRUE(known->AllChecked);

  known->cmdCheckAll->click();
  for (int k = 1; k <= 17; ++k) {
    EXPECT_FALSE(known->chkOut[k]->isChecked()) << k;
  }
  EXPECT_EQ(known->cmdCheckAll->text(), "Check All");
}

// Clear All empties the boxes and resets the options to base age 25 and not thinned, but leaves
// the output flags, the conversion, the hazard options and the thinning kinds in params, and the
// conversion box's text.
TEST_F(KnownScreenTest, ClearAllKeepsOutputFlagsCordsHazardOptionsAndThinningKinds) {
  RunParameters& p = t.ctx.params;
  p.DoVol[4] = true;
  p.CuftPerCord = 90;
  p.SPB.TX = true;
  p.SPB.landform = 1;
  p.ThinTriggerMethod = 3;
  p.ThinMethod = 1;
  p.Thinned = true;
  known->txtCuft->setText("90");
  known->txtStartAge->setText("20");
  known->optBaseAge[1]->setChecked(true);
  known->optThinned[0]->setChecked(true);
  known->cmdClear->click();
  EXPECT_TRUE(p.DoVol[4]);
  EXPECT_EQ(p.CuftPerCord, 90);
  EXPECT_TRUE(p.SPB.TX);
  EXPECT_EQ(p.SPB.landform, 1);
  EXPECT_EQ(p.ThinTriggerMethod, 3);
  EXPECT_EQ(p.ThinMethod, 1);
  EXPECT_TRUE(p.Thinned);
  EXPECT_EQ(known->txtCuft->text(), "90");
  EXPECT_TRUE(known->txtStartAge->text().isEmpty());
  EXPECT_EQ(p.BaseAge, 25);
  EXPECT_TRUE(known->optBaseAge[0]->isChecked());
  EXPECT_FALSE(p.StandIsThinned);
  EXPECT_FALSE(known->txtTSLast->isEnabled());
}

TEST_F(KnownScreenTest, FilteredBoxesDropLettersWithABeepOthersTakeThem) {
  // Without this, the disabled txtBALast would not take the key at all, and the check that it
  // accepts letters would prove nothing.
  known->optThinned[0]->setChecked(true);  // the history boxes take keys only when enabled
  TypeKey(known->txtSurvivingTrees, Qt::Key_5, "5");
  TypeKey(known->txtSurvivingTrees, Qt::Key_A, "a");
  EXPECT_EQ(known->txtSurvivingTrees->text(), "5");
  EXPECT_EQ(beeps, 1);
  // These boxes are not filtered, and neither is txtCuft, so the beep count stays at 1.
  for (QLineEdit* open : {known->txtStartAge, known->txtFinalAge, known->txtBALast}) {
    TypeKey(open, Qt::Key_A, "a");
    EXPECT_EQ(open->text(), "a") << open->objectName().toStdString();
  }
  known->chkOut[1]->setChecked(true);
  known->chkOut[17]->setChecked(true);
  known->txtCuft->clear();
  TypeKey(known->txtCuft, Qt::Key_A, "a");
  EXPECT_EQ(known->txtCuft->text(), "a");
  EXPECT_EQ(beeps, 1);
}

// Digits, repeated points and Backspace pass without a beep; each of minus, space, Return and 'e'
// is dropped with one beep, giving 4.
TEST_F(KnownScreenTest, FilterPassesDigitsPointsAndBackspaceOnly) {
  QLineEdit* box = known->txtSiteIndex;
  TypeKey(box, Qt::Key_1, "1");
  TypeKey(box, Qt::Key_Period, ".");
  TypeKey(box, Qt::Key_2, "2");
  TypeKey(box, Qt::Key_Period, ".");
  EXPECT_EQ(box->text(), "1.2.");
  TypeKey(box, Qt::Key_Backspace, "\b");
  EXPECT_EQ(box->text(), "1.2");
  EXPECT_EQ(beeps, 0);
  for (auto [key, text] : {std::pair{int(Qt::Key_Minus), "-"},
                           {int(Qt::Key_Space), " "},
                           {int(Qt::Key_Return), "\r"},
                           {int(Qt::Key_E), "e"}}) {
    TypeKey(box, key, text);
  }
  EXPECT_EQ(box->text(), "1.2");
  EXPECT_EQ(beeps, 4);
}

// With the cursor after the "1", Delete removes the "2", so "125" becomes "15", and no beep
// sounds.
TEST_F(KnownScreenTest, DeleteKeyEditsAFilteredBoxWithoutABeep) {
  QLineEdit* box = known->txtBasalArea;
  box->setText("125");
  box->setCursorPosition(1);
  TypeKey(box, Qt::Key_Delete, "\x7f");  // the text an X11 keyboard gives the Delete key
  EXPECT_EQ(box->text(), "15");
  EXPECT_EQ(beeps, 0);
}

// The paste shortcut's control character is refused with a beep, so the clipboard text never
// arrives.
TEST_F(KnownScreenTest, PastingIntoAFilteredBoxBeepsAndPastesNothing) {
  QApplication::clipboard()->setText("abc");
  TypeKey(known->txtBasalArea, Qt::Key_V, "\x16", Qt::ControlModifier);
  EXPECT_TRUE(known->txtBasalArea->text().isEmpty());
  EXPECT_EQ(beeps, 1);
}

// The base age reaches params and the site-index tool tip at once, without waiting for Continue.
TEST_F(KnownScreenTest, BaseAge50SetsTheParameterAndToolTipAtOnce) {
  known->optBaseAge[1]->setChecked(true);
  EXPECT_EQ(t.ctx.params.BaseAge, 50);
  EXPECT_FALSE(known->optBaseAge[0]->isChecked());
  EXPECT_EQ(known->txtSiteIndex->toolTip(),
            "Enter the expected average height of dominant and codominant trees at age 50.");
  known->optBaseAge[0]->setChecked(true);
  EXPECT_EQ(t.ctx.params.BaseAge, 25);
}

// Yes enables the history controls and sets StandIsThinned. No disables them again but keeps their
// text.
TEST_F(KnownScreenTest, ThinningHistoryBoxesFollowTheYesAndNoOptions) {
  known->txtTSLast->setText("300");
  known->optThinned[0]->setChecked(true);
  EXPECT_TRUE(t.ctx.params.StandIsThinned);
  for (QWidget* history : std::initializer_list<QWidget*>{
           known->txtTimesPreThin, known->txtAgeLastThinned, known->txtBALast, known->txtTSLast,
           known->lblTimesPrevThin, known->lblAgeLastThinned, known->lblBaLast, known->lblTSLast}) {
    EXPECT_TRUE(history->isEnabled()) << history->objectName().toStdString();
  }
  known->optThinned[1]->setChecked(true);
  EXPECT_FALSE(t.ctx.params.StandIsThinned);
  EXPECT_FALSE(known->txtTSLast->isEnabled());
  EXPECT_EQ(known->txtTSLast->text(), "300");
}

// The caption is rebuilt each time the screen is shown, so hiding and showing it picks up
// simulation number 3.
TEST_F(KnownScreenTest, CaptionShowsTheSimulationNumberAtActivation) {
  t.ctx.params.SimulationNumber = 3;
  known->hide();
  known->show();
  EXPECT_EQ(known->windowTitle(), "Supply values for simulation number 3");
}

}  // namespace
}  // namespace grovix::testing
