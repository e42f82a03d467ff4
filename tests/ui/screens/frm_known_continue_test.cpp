#include "tests/ui/known_screen_fixture.h"

// "Continue" of the stand description screen as the user meets it: the message of the check
// that failed, the screen shown again with the focus in the control the check names, what was
// stored before, the range questions' Yes and No, and the hazard screen after a pass. Which check
// comes first for which values is stand_checks_test's table (tests/engine/run).
namespace grovix::testing {
namespace {

class KnownContinueTest : public KnownScreenTest {
 protected:
  // Runs "Continue" and returns Cancel.
  bool RunContinue() {
    bool Cancel = false;
    known->Continue(Cancel);
    return Cancel;
  }

  // The one message shown, with its title.
  void ExpectOnlyMessage(const std::string& text, const std::string& title) {
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].text, text);
    EXPECT_EQ(Shown()[0].title, title);
    EXPECT_EQ(Shown()[0].buttons, MsgButtons::OK);
    EXPECT_EQ(Shown()[0].icon, MsgIcon::None);
  }

  std::string FocusName() const {
    return known->focusWidget() == nullptr ? "" : known->focusWidget()->objectName().toStdString();
  }
};

TEST_F(KnownContinueTest, EmptyStartingAgeFailsFirstAndTheArraysAreClearedAnyway) {
  t.ctx.StandBefore[2].TPA = 400;
  t.ctx.StandRemoved[4].BA = 12;
  SetText(known, "txtHeight", "60");
  SetText(known, "txtSiteIndex", "70");  // would fail a later rule
  EXPECT_TRUE(RunContinue());
  ExpectOnlyMessage("Stand age must be known", "Age");
  EXPECT_EQ(t.ctx.StandBefore[2].TPA, 0);
  EXPECT_EQ(t.ctx.StandRemoved[4].BA, 0);
  EXPECT_TRUE(known->isVisible());
}

TEST_F(KnownContinueTest, HeightAndSiteIndexTogetherFailBeforeTheOutputsAreStored) {
  EnterValidStand();
  SetText(known, "txtHeight", "60");
  SetText(known, "txtSiteIndex", "70");
  CheckBox(known, "chkOut(5)")->setChecked(true);
  EXPECT_TRUE(RunContinue());
  ExpectOnlyMessage(
      "You should enter either height of dominants at starting age OR site index, but not both.",
      "site or height?");
  EXPECT_EQ(FocusName(), "txtHeight");
  EXPECT_FALSE(t.ctx.params.DoVol[5]);
}

TEST_F(KnownContinueTest, CordsWithoutAConversionFailAfterStoringOutputsAndConversion) {
  EnterValidStand();
  CheckBox(known, "chkOut(1)")->setChecked(true);
  CheckBox(known, "chkOut(17)")->setChecked(true);
  SetText(known, "txtCuft", "9");
  EXPECT_TRUE(RunContinue());
  ExpectOnlyMessage("To calculate cordwood you must supply a conversion", "Age");
  EXPECT_TRUE(t.ctx.params.DoVol[1]);
  EXPECT_TRUE(t.ctx.params.DoVol[17]);
  EXPECT_EQ(t.ctx.params.CuftPerCord, 9);
  EXPECT_EQ(FocusName(), "txtCuft");
  EXPECT_EQ(t.ctx.params.StartAge, 0);  // the stand is stored only after the next rules

  // Without a cubic volume the conversion box is disabled: the first cubic volume takes the focus.
  t.dialogs.shown.clear();
  CheckBox(known, "chkOut(1)")->setChecked(false);
  EXPECT_TRUE(RunContinue());
  ExpectOnlyMessage("To calculate cordwood you must supply a conversion", "Age");
  EXPECT_EQ(FocusName(), "chkOut(1)");
}

TEST_F(KnownContinueTest, StartingAgeRulesPutTheFocusInTheirBox) {
  EnterValidStand();
  SetText(known, "txtStartAge", "22.5");
  EXPECT_TRUE(RunContinue());
  ExpectOnlyMessage(" Starting stand age must be a multiple of 5!", "");
  EXPECT_EQ(FocusName(), "txtStartAge");
  EXPECT_EQ(t.ctx.params.StartAge, 22.5);  // stored before the age rules
}

TEST_F(KnownContinueTest, FewerTreesAfterTheLastThinningThanNowFailsInTheHistoryBox) {
  EnterValidStand();
  SetText(known, "txtStartAge", "25");
  SetText(known, "txtSurvivingTrees", "400");
  Option(known, "optThinned(0)")->setChecked(true);
  SetText(known, "txtTimesPreThin", "1");
  SetText(known, "txtAgeLastThinned", "20");
  SetText(known, "txtTSLast", "300");
  EXPECT_TRUE(RunContinue());
  ExpectOnlyMessage(
      "There cannot be more trees surviving at the beginning of the simulation than there were "
      "after the last thinning",
      "");
  EXPECT_EQ(FocusName(), "txtTSLast");
  EXPECT_EQ(t.ctx.params.ThinTS, 300);
}

TEST_F(KnownContinueTest, BasalAreaOutsideTheDataAsksAndNoReturnsToTheBox) {
  EnterValidStand();
  SetText(known, "txtBasalArea", "140");
  t.dialogs.answers = {MsgAnswer::No};
  EXPECT_TRUE(RunContinue());
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].text,
            "Basal area is not within the range of data used to construct the model.  This range "
            "is 50 to 130 square feet per acre.  Do you want to continue with this value?\r\nClick "
            "yes to continue or no to return to parameter input.");
  EXPECT_EQ(Shown()[0].buttons, MsgButtons::YesNo);
  EXPECT_EQ(Shown()[0].defaultButton, 1);
  EXPECT_EQ(Shown()[0].title, "");
  EXPECT_EQ(Shown()[0].icon, MsgIcon::None);
  EXPECT_EQ(FocusName(), "txtBasalArea");
  EXPECT_TRUE(known->isVisible());

  // Yes goes on to the next question; its No returns to that question's box.
  t.dialogs.shown.clear();
  SetText(known, "txtTreesPlanted", "100");
  t.dialogs.answers = {MsgAnswer::Yes, MsgAnswer::No};
  EXPECT_TRUE(RunContinue());
  ASSERT_EQ(Shown().size(), 2u);
  EXPECT_EQ(Shown()[1].text.substr(0, 30), "Trees planted is not within th");
  EXPECT_EQ(FocusName(), "txtTreesPlanted");

  // Yes to both: the stand passes.
  t.dialogs.shown.clear();
  t.dialogs.answers = {MsgAnswer::Yes, MsgAnswer::Yes};
  EXPECT_FALSE(RunContinue());
  EXPECT_EQ(Shown().size(), 2u);
  EXPECT_FALSE(known->isVisible());
}

TEST_F(KnownContinueTest, PassStoresEveryBoxHidesTheScreenAndShowsTheHazardScreen) {
  EnterValidStand();
  SetText(known, "txtBasalArea", "85.5");
  SetText(known, "txtTreesPlanted", "700");
  CheckBox(known, "chkOut(3)")->setChecked(true);
  CheckBox(known, "chkOut(12)")->setChecked(true);
  Button(known, "cmdRun")->click();
  EXPECT_TRUE(Shown().empty());
  EXPECT_FALSE(known->isVisible());
  ASSERT_NE(hazardScreen, nullptr);
  EXPECT_TRUE(hazardScreen->isVisible());
  const RunParameters& p = t.ctx.params;
  EXPECT_EQ(p.StartAge, 15);
  EXPECT_EQ(p.FinalAge, 35);
  EXPECT_EQ(p.HD, 0);
  EXPECT_EQ(p.SI, 60);
  EXPECT_EQ(p.BaseAge, 25);
  EXPECT_EQ(p.TS, 600);
  EXPECT_EQ(p.BA, 85.5);
  EXPECT_EQ(p.TP, 700);
  EXPECT_FALSE(p.StandIsThinned);
  EXPECT_FALSE(p.Thinned);
  EXPECT_EQ(p.CuftPerCord, 86);
  for (int k = 1; k <= 17; ++k) {
    EXPECT_EQ(p.DoVol[k], k == 3 || k == 12) << k;
  }
}

TEST_F(KnownContinueTest, FailedContinueLeavesTheScreenShownAndNoHazardScreen) {
  Button(known, "cmdRun")->click();
  EXPECT_TRUE(known->isVisible());
  EXPECT_EQ(hazardScreen, nullptr);
}

// The value of a box too large to hold reads as the largest number of its sign, so the age rules
// reject it with their own message.
TEST_F(KnownContinueTest, AgesTooLargeToHoldAreRejectedByTheAgeRules) {
  const std::pair<const char*, const char*> cases[] = {
      {"1e400", "Starting stand Age cannot be greater than 50!"},
      {"-1e400", " Starting stand age must be a multiple of 5!"},
  };
  for (const auto& [start, message] : cases) {
    SCOPED_TRACE(start);
    t.dialogs.shown.clear();
    EnterValidStand();
    SetText(known, "txtStartAge", start);
    EXPECT_TRUE(RunContinue());
    ExpectOnlyMessage(message, "");
  }
}

}  // namespace
}  // namespace grovix::testing
