/*
 * Drives the stand description screen's Continue and checks what it decides. Most tests start from
 * EnterValidStand, change one or two boxes, run Continue through RunContinue or the Run button,
 * and then check four things: the returned Cancel flag, the messages recorded in t.dialogs.shown,
 * the focused widget, and what reached t.ctx.params. Scripted entries in t.dialogs.answers answer
 * the range questions in the order they are asked. Tests that run Continue more than once clear
 * t.dialogs.shown between runs, so that ExpectOnlyMessage sees only the latest run's message.
 */
#include "tests/ui/known_screen_fixture.h"

// "Continue" of the stand description screen: the rules in their order, their messages and
// focus, what is stored before a rule fails, and the range questions.
namespace grovix::testing {
namespace {

// Adds two helpers to the loaded screen: one runs Continue, the other checks that exactly one
// plain message was shown.
class KnownContinueTest : public KnownScreenTest {
 protected:
  // Runs "Continue" and returns Cancel.
  bool RunContinue() {
    // Starts false so that a run that passes, which must leave it false, is told apart from one
    // that fails a rule and sets it.
    bool Cancel = false;
    known->Continue(Cancel);
    return Cancel;
  }

  // The one message shown, with its title.
  void ExpectOnlyMessage(const std::string& text, const std::string& title) {
    // A failed ASSERT here leaves only this helper, not the calling test, but it stops the
    // indexing below on an empty record.
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].text, text);
    EXPECT_EQ(Shown()[0].title, title);
    EXPECT_EQ(Shown()[0].buttons, MsgButtons::OK);
    // Rule failures are plain notices: an OK button and no icon, unlike the Yes/No range
    // questions.
    EXPECT_EQ(Shown()[0].icon, MsgIcon::None);
  }
};

// The starting-age rule fires first: the height and site index given together would fail a later
// rule, yet only the age message appears.
TEST_F(KnownContinueTest, EmptyStartingAgeFailsFirstAndTheArraysAreClearedAnyway) {
  t.ctx.StandBefore[2].TPA = 400;
  t.ctx.StandRemoved[4].BA = 12;
  known->txtHeight->setText("60");
  known->txtSiteIndex->setText("70");  // would fail a later rule
  EXPECT_TRUE(RunContinue());
  ExpectOnlyMessage("Stand age must be known", "Age");
  // The before and removed stand arrays are zeroed even though the run fails, so their clearing
  // comes before the first rule.
  EXPECT_EQ(t.ctx.StandBefore[2].TPA, 0);
  EXPECT_EQ(t.ctx.StandRemoved[4].BA, 0);
  EXPECT_TRUE(known->isVisible());
}

// The height-or-site-index rule runs before the output check boxes are copied into params, so
// DoVol[5] stays false although chkOut[5] is checked.
TEST_F(KnownContinueTest, HeightAndSiteIndexTogetherFailBeforeTheOutputsAreStored) {
  EnterValidStand();
  known->txtHeight->setText("60");
  known->txtSiteIndex->setText("70");
  known->chkOut[5]->setChecked(true);
  EXPECT_TRUE(RunContinue());
  ExpectOnlyMessage(
      "You should enter either height of dominants at starting age OR site index, but not both.",
      "site or height?");
  EXPECT_EQ(known->focusWidget(), known->txtHeight);
  EXPECT_FALSE(t.ctx.params.DoVol[5]);
}

TEST_F(KnownContinueTest, MissingHeightOrDensityNamesWhatIsMissing) {
  known->txtStartAge->setText("15");
  EXPECT_TRUE(RunContinue());
  ExpectOnlyMessage("Average height or site index must be known", "HD or SI");
  // Cleared so that the next ExpectOnlyMessage counts only the second run's message.
  t.dialogs.shown.clear();
  // With a site index the height rule passes, and the density rule is next because no surviving
  // trees, basal area or trees planted are given.
  known->txtSiteIndex->setText("60");
  EXPECT_TRUE(RunContinue());
  ExpectOnlyMessage("Surviving trees or basal area or trees planted must be known",
                    "TS, BA, or TP");
}

TEST_F(KnownContinueTest, TreesPlantedHoldingZeroOrABlankCountsAsGivenOnlyForAThinnedStand) {
  // A previously thinned stand starts from its thinning history, so "0" or a blank will do.
  for (const char* planted : {"0", " "}) {
    t.dialogs.shown.clear();
    EnterValidStand();
    // Emptied so that trees planted is the only density value left.
    known->txtSurvivingTrees->clear();
    known->optThinned[0]->setChecked(true);
    known->txtTimesPreThin->setText("1");
    known->txtAgeLastThinned->setText("10");
    known->txtBALast->setText("60");
    known->txtTreesPlanted->setText(planted);
    EXPECT_FALSE(RunContinue()) << '"' << planted << '"';
    EXPECT_TRUE(Shown().empty());
  }
  // An unthinned stand with no trees at all has nothing to grow from.
  for (const char* planted : {"0", " "}) {
    t.dialogs.shown.clear();
    // Chosen before the stand is entered; the history boxes still hold the first loop's text,
    // since switching to No keeps it, and the failure shows that an unthinned stand ignores them.
    known->optThinned[1]->setChecked(true);
    EnterValidStand();
    known->txtSurvivingTrees->clear();
    known->txtTreesPlanted->setText(planted);
    EXPECT_TRUE(RunContinue()) << '"' << planted << '"';
    ExpectOnlyMessage("Surviving trees or basal area or trees planted must be known",
                      "TS, BA, or TP");
  }
}

TEST_F(KnownContinueTest, CordsWithoutAConversionFailAfterStoringOutputsAndConversion) {
  EnterValidStand();
  known->chkOut[1]->setChecked(true);
  known->chkOut[17]->setChecked(true);
  known->txtCuft->setText("9");
  // The output flags and the conversion are copied into params before the cord rule runs, so they
  // remain set after this failed run.
  EXPECT_TRUE(RunContinue());
  ExpectOnlyMessage("To calculate cordwood you must supply a conversion", "Age");
  EXPECT_TRUE(t.ctx.params.DoVol[1]);
  EXPECT_TRUE(t.ctx.params.DoVol[17]);
  EXPECT_EQ(t.ctx.params.CuftPerCord, 9);
  EXPECT_EQ(known->focusWidget(), known->txtCuft);
  EXPECT_EQ(t.ctx.params.StartAge, 0);  // the stand is stored only after the next rules
}

// Checking cords and then unchecking the only cubic volume leaves chkOut[17] checked but disabled,
// so the focus goes to chkOut[1] rather than to the disabled conversion box.
TEST_F(KnownContinueTest, CordsWithoutACubicVolumePutTheFocusOnTheFirstCubicVolume) {
  EnterValidStand();
  known->chkOut[1]->setChecked(true);
  known->chkOut[17]->setChecked(true);
  known->chkOut[1]->setChecked(false);  // the conversion box is disabled now
  known->txtCuft->setText("0");
  EXPECT_TRUE(RunContinue());
  ExpectOnlyMessage("To calculate cordwood you must supply a conversion", "Age");
  EXPECT_EQ(known->focusWidget(), known->chkOut[1]);
}

// One row of the age table. The start and final entries are typed into the boxes, and focus is the
// objectName of the widget expected to hold the focus.
struct AgeCase {
  const char* start;
  const char* final;
  const char* message;  // nullptr: passes
  const char* focus;
};

TEST_F(KnownContinueTest, StartingAndFinalAgeRules) {
  // Worked cases: 25.4 passes while 22.5 and 12 fail the multiple-of-5 rule. A start of 55 against
  // a final of 30 meets the greater-than-50 rule, not the ordering rule, so the upper bound is
  // checked first. A start of 5 is a multiple of 5 but below 10. An empty final age focuses the
  // starting box. 30 to 30 passes, so only a final age below the start fails the ordering rule.
  const AgeCase cases[] = {
      {"25.4", "30", nullptr, nullptr},
      {"22.5", "30", " Starting stand age must be a multiple of 5!", "txtStartAge"},
      {"12", "30", " Starting stand age must be a multiple of 5!", "txtStartAge"},
      {"55", "30", "Starting stand Age cannot be greater than 50!", "txtStartAge"},
      {"20", "55", "Final stand Age cannot be greater than 50!", "txtFinalAge"},
      {"20", "33", "Final stand age must be a multiple of 5!", "txtFinalAge"},
      {"5", "30", "Stand age cannot be less than 10!", "txtStartAge"},
      {"20", "", "You must provide a starting and ending age!", "txtStartAge"},
      {"30", "20", "Final stand age must be higher than starting age!", "txtFinalAge"},
      {"30", "30", nullptr, nullptr},
  };
  for (const AgeCase& c : cases) {
    // Labels any failure with its start and final ages.
    SCOPED_TRACE(std::string(c.start) + " to " + c.final);
    t.dialogs.shown.clear();
    EnterValidStand();
    known->txtStartAge->setText(c.start);
    known->txtFinalAge->setText(c.final);
    const bool Cancel = RunContinue();
    if (c.message == nullptr) {
      EXPECT_FALSE(Cancel);
      EXPECT_TRUE(Shown().empty());
      continue;
    }
    EXPECT_TRUE(Cancel);
    // Every age message has an empty title.
    ExpectOnlyMessage(c.message, "");
    ASSERT_NE(known->focusWidget(), nullptr);
    EXPECT_EQ(known->focusWidget()->objectName().toStdString(), c.focus);
  }
  // The loop skips params on passing cases, so the first case is run again to show that StartAge
  // is stored as 25.4, unrounded.
  known->txtStartAge->setText("25.4");
  known->txtFinalAge->setText("30");
  EXPECT_FALSE(RunContinue());
  EXPECT_EQ(t.ctx.params.StartAge, 25.4);
}

// A thinned stand with times, age and basal area after thinning passes, and all three values,
// along with Thinned, are copied into params.
TEST_F(KnownContinueTest, ThinnedStandNeedsTimesAgeAndDensityAfterTheThinning) {
  EnterValidStand();
  known->txtStartAge->setText("25");
  known->optThinned[0]->setChecked(true);
  known->txtTimesPreThin->setText("2");
  known->txtAgeLastThinned->setText("20");
  known->txtBALast->setText("80");
  EXPECT_FALSE(RunContinue());
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(t.ctx.params.TimesPrevThin, 2);
  EXPECT_EQ(t.ctx.params.AgeThinned, 20);
  EXPECT_EQ(t.ctx.params.ThinBA, 80);
  EXPECT_TRUE(t.ctx.params.Thinned);

  // With both the basal area and the surviving trees after thinning empty, the density part of the
  // history is missing.
  known->txtBALast->clear();
  EXPECT_TRUE(RunContinue());
  ExpectOnlyMessage(
      "In previously thinned stands you must supply at least the number of times previously "
      "thinned, the age at the last thinning, and the basal area or surviving trees after "
      "thinning.",
      "");
}

// A last thinning at 25 with a starting age of 20 fails with its own message and title, before the
// stand values are stored.
TEST_F(KnownContinueTest, ThinningAfterTheStartingAgeFailsAsPreviousNotAsExceeding) {
  EnterValidStand();
  known->txtStartAge->setText("20");
  known->optThinned[0]->setChecked(true);
  known->txtTimesPreThin->setText("1");
  known->txtAgeLastThinned->setText("25");
  known->txtBALast->setText("80");
  EXPECT_TRUE(RunContinue());
  ExpectOnlyMessage(
      "A stand previously thinned must be thinned before the first age of the projection.  If "
      "it is thinned later then the thinning should be included as a new thinning.",
      "Previous cannot be after");
  EXPECT_EQ(t.ctx.params.StartAge, 0);  // not stored yet
}

// 140 lies above the stated 50 to 130 range, so a Yes/No question with default button 1 is asked;
// No cancels and returns the focus to the box.
TEST_F(KnownContinueTest, BasalAreaOutsideTheDataAsksAndNoReturnsToTheBox) {
  EnterValidStand();
  known->txtBasalArea->setText("140");
  // One scripted answer is used per question, in order.
  t.dialogs.answers = {MsgAnswer::No};
  EXPECT_TRUE(RunContinue());
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].text,
            "Basal area is not within the range of data used to construct the model.  This range "
            "is 50 to 130 square feet per acre.  Do you want to continue with this value?\r\n"
            "Click yes to continue or no to return to parameter input.");
  EXPECT_EQ(Shown()[0].buttons, MsgButtons::YesNo);
  EXPECT_EQ(Shown()[0].defaultButton, 1);
  EXPECT_EQ(Shown()[0].title, "");
  EXPECT_EQ(known->focusWidget(), known->txtBasalArea);
  EXPECT_TRUE(known->isVisible());

  t.dialogs.shown.clear();
  // Yes accepts the basal area, so the trees-planted range question follows, and No returns the
  // focus to txtTreesPlanted.
  known->txtTreesPlanted->setText("100");
  t.dialogs.answers = {MsgAnswer::Yes, MsgAnswer::No};
  EXPECT_TRUE(RunContinue());
  ASSERT_EQ(Shown().size(), 2u);
  EXPECT_EQ(Shown()[1].text.substr(0, 30), "Trees planted is not within th");
  EXPECT_EQ(known->focusWidget(), known->txtTreesPlanted);

  t.dialogs.shown.clear();
  // 130 is the top of the stated range and is accepted, so the upper bound is inclusive; 1500
  // trees planted raises no question.
  known->txtBasalArea->setText("130");
  known->txtTreesPlanted->setText("1500");
  EXPECT_FALSE(RunContinue());
  EXPECT_TRUE(Shown().empty());
}

// 90 raises the site-index question at base age 25, and the message names that base age.
TEST_F(KnownContinueTest, SiteIndexQuestionFollowsTheBaseAge) {
  EnterValidStand();
  known->txtSiteIndex->setText("90");
  t.dialogs.answers = {MsgAnswer::No};
  EXPECT_TRUE(RunContinue());
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].text.substr(0, 29), "Site index at base age 25 is ");
  EXPECT_EQ(known->focusWidget(), known->txtSiteIndex);

  t.dialogs.shown.clear();
  known->optBaseAge[1]->setChecked(true);
  EXPECT_FALSE(RunContinue());  // 90 lies within 55 to 110 at base age 50
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(t.ctx.params.BaseAge, 50);
}

// 400 surviving trees now against 300 after the last thinning fails, and the focus goes to
// txtTSLast.
TEST_F(KnownContinueTest, FewerTreesAfterTheLastThinningThanNowFails) {
  EnterValidStand();
  known->txtStartAge->setText("25");
  known->txtSurvivingTrees->setText("400");
  known->optThinned[0]->setChecked(true);
  known->txtTimesPreThin->setText("1");
  known->txtAgeLastThinned->setText("20");
  known->txtTSLast->setText("300");
  EXPECT_TRUE(RunContinue());
  ExpectOnlyMessage(
      "There cannot be more trees surviving at the beginning of the simulation than there were "
      "after the last thinning",
      "");
  EXPECT_EQ(known->focusWidget(), known->txtTSLast);

  t.dialogs.shown.clear();
  // With the count after thinning at 0 and a basal area after thinning given instead, the
  // comparison no longer fails.
  known->txtTSLast->setText("0");
  known->txtBALast->setText("70");
  EXPECT_FALSE(RunContinue());
  EXPECT_TRUE(Shown().empty());
}

// The full pass through the Run button: nothing is shown, the screen hides, the hazard screen is
// loaded and shown, and every box lands in params.
TEST_F(KnownContinueTest, PassStoresEveryBoxHidesTheScreenAndShowsTheHazardScreen) {
  EnterValidStand();
  known->txtBasalArea->setText("85.5");
  known->txtTreesPlanted->setText("700");
  known->chkOut[3]->setChecked(true);
  known->chkOut[12]->setChecked(true);
  known->cmdRun->click();
  EXPECT_TRUE(Shown().empty());
  EXPECT_FALSE(known->isVisible());
  ASSERT_TRUE(screens.Loaded(ScreenId::SPB));
  EXPECT_TRUE(screens.Window(ScreenId::SPB)->isVisible());
  const RunParameters& p = t.ctx.params;
  EXPECT_EQ(p.StartAge, 15);
  EXPECT_EQ(p.FinalAge, 35);
  // The blank height is stored as 0, and 86 comes from the conversion box's load-time text.
  EXPECT_EQ(p.HD, 0);
  EXPECT_EQ(p.SI, 60);
  EXPECT_EQ(p.BaseAge, 25);
  EXPECT_EQ(p.TS, 600);
  EXPECT_EQ(p.BA, 85.5);
  EXPECT_EQ(p.TP, 700);
  EXPECT_FALSE(p.StandIsThinned);
  EXPECT_FALSE(p.Thinned);
  EXPECT_EQ(p.CuftPerCord, 86);
  // Only the checked outputs, 3 and 12, are set among indexes 1 to 17.
  for (int k = 1; k <= 17; ++k) {
    EXPECT_EQ(p.DoVol[k], k == 3 || k == 12) << k;
  }
}

// On the empty screen the first rule fails, so the screen stays visible and the hazard screen is
// never loaded.
TEST_F(KnownContinueTest, FailedContinueLeavesTheScreenShownAndNoHazardScreen) {
  known->cmdRun->click();
  EXPECT_TRUE(known->isVisible());
  EXPECT_FALSE(screens.Loaded(ScreenId::SPB));
}

}  // namespace
}  // namespace grovix::testing

namespace grovix::testing {
namespace {

// Texts beyond the range of a double still meet an age rule. 1e400 meets the upper bound, -1e400
// the multiple-of-5 rule, and -100000, a multiple of 5, the lower bound of 10.
TEST_F(KnownContinueTest, AgesTooLargeToHoldAreRejectedByTheAgeRules) {
  const std::pair<const char*, const char*> cases[] = {
      {"1e400", "Starting stand Age cannot be greater than 50!"},
      {"-1e400", " Starting stand age must be a multiple of 5!"},
      {"-100000", "Stand age cannot be less than 10!"},
  };
  for (const auto& [start, message] : cases) {
    SCOPED_TRACE(start);
    t.dialogs.shown.clear();
    EnterValidStand();
    known->txtStartAge->setText(start);
    EXPECT_TRUE(RunContinue());
    ExpectOnlyMessage(message, "");
  }
}

}  // namespace
}  // namespace grovix::testing
