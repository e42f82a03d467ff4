// The checks of the stand description screen's "Continue" on the values the screen shows: which
// rule or range question comes first, the control it names for the focus, what is stored by the
// time it comes, and the messages.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/run/run_parameters.h"
#include "engine/run/stand_checks.h"
#include "engine/services/errors.h"
#include "tests/engine/run/valid_stand.h"

namespace grovix::testing {
namespace {

// A stand of starting age 25 thinned twice before, last at age 20, to 80 square feet.
void ThinnedBefore(StandEntries& e) {
  // These values give the thinning rules a complete history: the last thinning at 20 comes before
  // the starting age of 25, and basal area after it is given.
  e.StartAge = 25;
  e.Thinned = true;
  e.AgeLastThinnedEnabled = true;
  e.TimesPrevThin = 2;
  e.AgeLastThinned = 20;
  e.BALast = 80;
}

// Maps a check to its label by the enumerator's position, so the table must keep StandCheck's
// order, with Pass as the last of its 21 entries. Tests compare these labels so that a failure
// prints the check's name rather than a number.
const char* Name(StandCheck check) {
  static const char* const names[] = {"R1",  "R2", "R3",  "R4",  "R5",  "R6",  "R7",
                                      "R8",  "R9", "R10", "R11", "R12", "R13", "R14",
                                      "R15", "Q1", "Q2",  "Q3",  "Q4",  "R16", "Pass"};
  return names[static_cast<int>(check)];
}

// One row of the first-check table: a label for the trace, a change applied to a valid stand, the
// check expected to come first, and the control the finding names for the focus, empty when it
// names none.
struct Case {
  const char* what;
  std::function<void(StandEntries&)> enter;
  StandCheck first;
  const char* focus;
};

// Used with both signs: positive, it stops at the over-50 rule; negative, at the multiple-of-5
// rule.
constexpr double kHuge = std::numeric_limits<double>::max();  // a box too large to hold a number

// Each case starts from ValidStand and changes only what its lambda sets. The expected check is
// therefore the first one, in check order, that the change trips.
TEST(StandValidationTest, TheFirstCheckThatFailsOrAsksWithItsFocus) {
  using C = StandCheck;
  const Case cases[] = {
      {"a valid stand", [](StandEntries&) {}, C::Pass, ""},
      {"no starting age, with height and site index both given",
       [](StandEntries& e) {
         // Height and site index together would break R4, but R1 comes first, so a missing
         // starting age is what is found.
         e.StartAge = 0;
         e.Height = 60;
         e.SiteIndex = 70;
       },
       C::R1, ""},
      {"neither height nor site index", [](StandEntries& e) { e.SiteIndex = 0; }, C::R2, ""},
      {"no surviving trees, basal area or trees planted",
       [](StandEntries& e) { e.SurvivingTrees = 0; }, C::R3, ""},
      {"only trees planted",
       [](StandEntries& e) {
         // Trees planted alone is enough for R3 once its box holds a number.
         e.SurvivingTrees = 0;
         e.TreesPlanted = 800;
         e.TreesPlantedEmpty = false;
       },
       C::Pass, ""},
      {"trees planted 0 for an unthinned stand",
       [](StandEntries& e) {
         // For an unthinned stand, a trees-planted value of 0 counts as missing even though the
         // box is filled in.
         e.SurvivingTrees = 0;
         e.TreesPlantedEmpty = false;
       },
       C::R3, ""},
      {"trees planted 0 (or a blank) for a thinned stand",
       [](StandEntries& e) {
         // For a thinned stand, a filled-in trees-planted box satisfies R3 even at 0. Only an
         // empty box fails, as the next case shows.
         ThinnedBefore(e);
         e.SurvivingTrees = 0;
         e.TreesPlantedEmpty = false;
       },
       C::Pass, ""},
      {"an empty trees-planted box for a thinned stand",
       [](StandEntries& e) {
         ThinnedBefore(e);
         e.SurvivingTrees = 0;
       },
       C::R3, ""},
      {"height and site index both",
       [](StandEntries& e) {
         e.Height = 60;
         e.SiteIndex = 70;
       },
       C::R4, "txtHeight"},
      {"cords with a conversion below 10",
       [](StandEntries& e) {
         // Outputs[17] is the output these cases treat as cords. With the conversion box enabled,
         // 9 sends the focus to that box, while 10 passes in a later case, so the bound is below
         // 10.
         e.Outputs[1] = e.Outputs[17] = true;
         e.Cuft = 9;
         e.CuftEnabled = true;
       },
       C::R5, "txtCuft"},
      {"cords with the conversion box disabled",
       [](StandEntries& e) {
         // With the conversion box disabled, the focus goes to chkOut(1) instead.
         e.Outputs[17] = true;
         e.Cuft = 0;
       },
       C::R5, "chkOut(1)"},
      {"cords with a conversion of 10",
       [](StandEntries& e) {
         e.Outputs[2] = e.Outputs[17] = true;
         e.Cuft = 10;
         e.CuftEnabled = true;
       },
       C::Pass, ""},
      {"a conversion below 10 without cords", [](StandEntries& e) { e.Cuft = 0; }, C::Pass, ""},
      {"last thinned after the starting age",
       [](StandEntries& e) {
         // R6 compares the age last thinned with the starting age: 25 after 20 fails.
         ThinnedBefore(e);
         e.StartAge = 20;
         e.AgeLastThinned = 25;
       },
       C::R6, ""},
      {"a complete thinning history", ThinnedBefore, C::Pass, ""},
      {"no density after the last thinning",
       [](StandEntries& e) {
         // R7 needs basal area or surviving trees after the last thinning; the next case passes
         // with trees alone.
         ThinnedBefore(e);
         e.BALast = 0;
       },
       C::R7, ""},
      {"trees instead of basal area after the last thinning",
       [](StandEntries& e) {
         ThinnedBefore(e);
         e.BALast = 0;
         e.TSLast = 650;
       },
       C::Pass, ""},
      {"no times previously thinned",
       [](StandEntries& e) {
         ThinnedBefore(e);
         // The 0.4 is rounded before the check, so the count reads as 0 and the history is
         // incomplete.
         e.TimesPrevThin = 0.4;  // stored rounded: 0
       },
       C::R7, ""},
      {"no age of the last thinning",
       [](StandEntries& e) {
         ThinnedBefore(e);
         e.AgeLastThinned = 0;
       },
       C::R7, ""},
      {"a history typed in while the stand is marked unthinned",
       [](StandEntries& e) {
         // History boxes are not checked while the stand is marked unthinned, so these values
         // pass.
         e.TimesPrevThin = 0;
         e.AgeLastThinned = 30;
         e.TSLast = 100;
       },
       C::Pass, ""},
      {"starting age above 50", [](StandEntries& e) { e.StartAge = 55; }, C::R8, "txtStartAge"},
      {"starting age too large to hold", [](StandEntries& e) { e.StartAge = kHuge; }, C::R8,
       "txtStartAge"},
      {"final age above 50",
       [](StandEntries& e) {
         e.StartAge = 20;
         e.FinalAge = 55;
       },
       C::R9, "txtFinalAge"},
      {"starting age 22.5 rounds to 22", [](StandEntries& e) { e.StartAge = 22.5; }, C::R10,
       "txtStartAge"},
      {"starting age 12", [](StandEntries& e) { e.StartAge = 12; }, C::R10, "txtStartAge"},
      {"starting age too small to hold", [](StandEntries& e) { e.StartAge = -kHuge; }, C::R10,
       "txtStartAge"},
      {"starting age 25.4 rounds to 25", [](StandEntries& e) { e.StartAge = 25.4; }, C::Pass, ""},
      {"final age 33", [](StandEntries& e) { e.FinalAge = 33; }, C::R11, "txtFinalAge"},
      {"starting age 5", [](StandEntries& e) { e.StartAge = 5; }, C::R12, "txtStartAge"},
      {"starting age -100000", [](StandEntries& e) { e.StartAge = -100000; }, C::R12,
       "txtStartAge"},
      {"no final age", [](StandEntries& e) { e.FinalAge = 0; }, C::R13, "txtStartAge"},
      {"final age below the starting age",
       [](StandEntries& e) {
         // In the cases just above, ages are rounded before the multiple-of-5 test, halves to
         // even: 22.5 becomes 22 and fails R10, while 25.4 becomes 25 and passes. The values 5 and
         // -100000 are multiples of 5, so they get past R10 and reach R12. A missing final age
         // puts the focus on the starting age box. Here a lower final age fails R14, while an
         // equal one passes.
         e.StartAge = 30;
         e.FinalAge = 20;
       },
       C::R14, "txtFinalAge"},
      {"final age equal to the starting age",
       [](StandEntries& e) {
         e.StartAge = 30;
         e.FinalAge = 30;
       },
       C::Pass, ""},
      {"last thinned after the starting age, its box disabled",
       [](StandEntries& e) {
         // With its box disabled, an age last thinned of 30 after a start of 25 gets past R6; R15
         // catches it later and names that box for the focus.
         ThinnedBefore(e);
         e.AgeLastThinnedEnabled = false;
         e.AgeLastThinned = 30;
       },
       C::R15, "txtAgeLastThinned"},
      {"basal area 140", [](StandEntries& e) { e.BasalArea = 140; }, C::Q1, "txtBasalArea"},
      {"basal area 49", [](StandEntries& e) { e.BasalArea = 49; }, C::Q1, "txtBasalArea"},
      {"basal area 130", [](StandEntries& e) { e.BasalArea = 130; }, C::Pass, ""},
      {"basal area 50", [](StandEntries& e) { e.BasalArea = 50; }, C::Pass, ""},
      {"trees planted 100",
       [](StandEntries& e) {
         // Q1 and Q2 ask only outside inclusive ranges. Basal area 49 and 140 ask while 50 and 130
         // pass; trees planted 100 and 1501 ask while 200 and 1500 pass.
         e.TreesPlanted = 100;
         e.TreesPlantedEmpty = false;
       },
       C::Q2, "txtTreesPlanted"},
      {"trees planted 1501",
       [](StandEntries& e) {
         e.TreesPlanted = 1501;
         e.TreesPlantedEmpty = false;
       },
       C::Q2, "txtTreesPlanted"},
      {"trees planted 200",
       [](StandEntries& e) {
         e.TreesPlanted = 200;
         e.TreesPlantedEmpty = false;
       },
       C::Pass, ""},
      {"trees planted 1500",
       [](StandEntries& e) {
         e.TreesPlanted = 1500;
         e.TreesPlantedEmpty = false;
       },
       C::Pass, ""},
      {"site index 90 at base age 25", [](StandEntries& e) { e.SiteIndex = 90; }, C::Q3,
       "txtSiteIndex"},
      {"site index 39 at base age 25", [](StandEntries& e) { e.SiteIndex = 39; }, C::Q3,
       "txtSiteIndex"},
      {"site index 40 at base age 25", [](StandEntries& e) { e.SiteIndex = 40; }, C::Pass, ""},
      {"site index 80 at base age 25", [](StandEntries& e) { e.SiteIndex = 80; }, C::Pass, ""},
      {"site index 90 at base age 50",
       [](StandEntries& e) {
         // The site index range follows the base age option: 40 to 80 at 25 and 55 to 110 at 50,
         // both inclusive. So 90 asks at base age 25 but passes at 50.
         e.SiteIndex = 90;
         e.BaseAge25 = false;
       },
       C::Pass, ""},
      {"site index 111 at base age 50",
       [](StandEntries& e) {
         e.SiteIndex = 111;
         e.BaseAge25 = false;
       },
       C::Q4, "txtSiteIndex"},
      {"site index 54 at base age 50",
       [](StandEntries& e) {
         e.SiteIndex = 54;
         e.BaseAge25 = false;
       },
       C::Q4, "txtSiteIndex"},
      {"site index 55 at base age 50",
       [](StandEntries& e) {
         e.SiteIndex = 55;
         e.BaseAge25 = false;
       },
       C::Pass, ""},
      {"site index 110 at base age 50",
       [](StandEntries& e) {
         e.SiteIndex = 110;
         e.BaseAge25 = false;
       },
       C::Pass, ""},
      {"a height instead of a site index asks nothing",
       [](StandEntries& e) {
         // No site index question is asked when a height is given instead, even a height of 150.
         e.SiteIndex = 0;
         e.Height = 150;
       },
       C::Pass, ""},
      {"fewer trees after the last thinning than now",
       [](StandEntries& e) {
         // R16 fails when the trees after the last thinning, 300, are fewer than the 400 surviving
         // now. A value of 0 is not compared and passes.
         ThinnedBefore(e);
         e.SurvivingTrees = 400;
         e.TSLast = 300;
       },
       C::R16, "txtTSLast"},
      {"no trees after the last thinning",
       [](StandEntries& e) {
         ThinnedBefore(e);
         e.SurvivingTrees = 400;
         e.TSLast = 0;
       },
       C::Pass, ""},
  };
  // The trace label names the failing case, and the check labels are compared as strings so both
  // are printed.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StandEntries e = ValidStand();
    c.enter(e);
    const StandFinding found = StandFindingFrom(e);
    EXPECT_STREQ(Name(found.check), Name(c.first));
    EXPECT_EQ(found.focus, c.focus);
  }
}

TEST(StandValidationTest, ChecksComeInTheirOrder) {
  std::vector<std::string> order;
  // NextStandCheck steps through the checks in the order they are made, with the range questions
  // between R15 and R16, ending at Pass.
  for (StandCheck c = StandCheck::R1; c != StandCheck::Pass; c = NextStandCheck(c)) {
    order.push_back(Name(c));
  }
  EXPECT_EQ(order, (std::vector<std::string>{"R1",  "R2", "R3",  "R4",  "R5",  "R6",  "R7",
                                             "R8",  "R9", "R10", "R11", "R12", "R13", "R14",
                                             "R15", "Q1", "Q2",  "Q3",  "Q4",  "R16"}));
}

// A range question answered Yes goes on with the next check: the next question, then R16.
TEST(StandValidationTest, ChecksGoOnAfterAQuestionAnsweredYes) {
  // This stand trips Q1, Q2, Q3 and R16 while passing every earlier rule.
  StandEntries e = ValidStand();
  ThinnedBefore(e);
  e.BasalArea = 140;
  e.TreesPlanted = 100;
  e.TreesPlantedEmpty = false;
  e.SiteIndex = 90;
  e.SurvivingTrees = 400;
  e.TSLast = 300;
  std::vector<std::string> asked;
  // Each question is answered Yes by resuming from the check after it. The loop stops at Pass or
  // at the first rule that fails, here R16.
  for (StandCheck from = StandCheck::R1;;) {
    const StandFinding found = StandFindingFrom(e, from);
    asked.push_back(Name(found.check));
    if (found.check == StandCheck::Pass || !IsRangeQuestion(found.check)) {
      break;
    }
    from = NextStandCheck(found.check);
  }
  EXPECT_EQ(asked, (std::vector<std::string>{"Q1", "Q2", "Q3", "R16"}));
  // Pass is its own successor, so stepping past the last check stays at Pass.
  EXPECT_EQ(NextStandCheck(StandCheck::R16), StandCheck::Pass);
  EXPECT_EQ(NextStandCheck(StandCheck::Pass), StandCheck::Pass);
}

// Times previously thinned is stored as a 16-bit integer: a number too large for one is the
// overflow error of storing it, once the checks reach the stored stand.
TEST(StandValidationTest, TimesPreviouslyThinnedTooLargeToStoreIsAnOverflow) {
  StandEntries e = ValidStand();
  ThinnedBefore(e);
  // 40000 exceeds 32767, the largest 16-bit value.
  e.TimesPrevThin = 40000;
  EXPECT_THROW(StandFindingFrom(e), RuntimeError);
  // With the starting age cleared, R1 fails before the stand is stored, so the oversized count
  // raises nothing.
  e.StartAge = 0;
  EXPECT_EQ(StandFindingFrom(e).check, StandCheck::R1);
}

// StoreBefore fills the parameters with what has been stored by the time a given check comes, so
// each later call shows more of the stand stored.
TEST(StandValidationTest, WhatIsStoredByTheTimeACheckComes) {
  StandEntries e = ValidStand();
  ThinnedBefore(e);
  e.TimesPrevThin = 2.5;  // rounds to the even 2
  e.StartAge = 25.4;
  e.BaseAge25 = false;
  e.Height = 0;
  e.BasalArea = 85.5;
  e.TreesPlanted = 700;
  e.TreesPlantedEmpty = false;
  e.TSLast = 650;
  e.Outputs[3] = e.Outputs[12] = true;
  e.Cuft = 90;

  RunParameters p;
  p.StartAge = 99;
  // At R4 neither the outputs nor the conversion are stored yet.
  StoreBefore(StandCheck::R4, e, p);
  EXPECT_FALSE(p.DoVol[3]);
  EXPECT_EQ(p.CuftPerCord, 0);

  // By R5 the outputs and the conversion are stored: only the two chosen outputs among 1 to 17 are
  // on, and the conversion is 90.
  StoreBefore(StandCheck::R5, e, p);
  for (int k = 1; k <= 17; ++k) {
    EXPECT_EQ(p.DoVol[k], k == 3 || k == 12) << k;
  }
  EXPECT_EQ(p.CuftPerCord, 90);
  EXPECT_EQ(p.StartAge, 99);  // the stand is stored only after R6

  // At Pass the whole stand is stored. The starting age keeps its unrounded 25.4, and base age 50
  // comes from the option not being 25. Times thinned 2.5 becomes 2, and final age 35, site index
  // 60 and surviving trees 600 come from ValidStand.
  StoreBefore(StandCheck::Pass, e, p);
  EXPECT_EQ(p.StartAge, 25.4);
  EXPECT_EQ(p.FinalAge, 35);
  EXPECT_EQ(p.HD, 0);
  EXPECT_EQ(p.SI, 60);
  EXPECT_EQ(p.BaseAge, 50);
  EXPECT_EQ(p.TS, 600);
  EXPECT_EQ(p.BA, 85.5);
  EXPECT_EQ(p.TP, 700);
  EXPECT_TRUE(p.StandIsThinned);
  EXPECT_TRUE(p.Thinned);
  EXPECT_EQ(p.TimesPrevThin, 2);
  EXPECT_EQ(p.AgeThinned, 20);
  EXPECT_EQ(p.ThinBA, 80);
  EXPECT_EQ(p.ThinTS, 650);

  // An unthinned stand stores no history, whatever its boxes hold.
  e.Thinned = false;
  // By R7 the history is stored, and an unthinned stand gets zeros.
  StoreBefore(StandCheck::R7, e, p);
  EXPECT_FALSE(p.Thinned);
  EXPECT_EQ(p.TimesPrevThin, 0);
  EXPECT_EQ(p.AgeThinned, 0);
  EXPECT_EQ(p.ThinBA, 0);
  EXPECT_EQ(p.ThinTS, 0);
}

// Each rule shows its text with OK, no icon and its own title, empty for most. Texts are compared
// exactly, including the leading space of R10's.
TEST(StandValidationTest, MessagesAndTitles) {
  using C = StandCheck;
  const struct {
    StandCheck check;
    const char* text;
    const char* title;
  } rules[] = {
      {C::R1, "Stand age must be known", "Age"},
      {C::R2, "Average height or site index must be known", "HD or SI"},
      {C::R3, "Surviving trees or basal area or trees planted must be known", "TS, BA, or TP"},
      {C::R4,
       "You should enter either height of dominants at starting age OR site index, but not both.",
       "site or height?"},
      {C::R5, "To calculate cordwood you must supply a conversion", "Age"},
      {C::R6,
       "A stand previously thinned must be thinned before the first age of the projection.  If "
       "it is thinned later then the thinning should be included as a new thinning.",
       "Previous cannot be after"},
      {C::R7,
       "In previously thinned stands you must supply at least the number of times previously "
       "thinned, the age at the last thinning, and the basal area or surviving trees after "
       "thinning.",
       ""},
      {C::R8, "Starting stand Age cannot be greater than 50!", ""},
      {C::R9, "Final stand Age cannot be greater than 50!", ""},
      {C::R10, " Starting stand age must be a multiple of 5!", ""},
      {C::R11, "Final stand age must be a multiple of 5!", ""},
      {C::R12, "Stand age cannot be less than 10!", ""},
      {C::R13, "You must provide a starting and ending age!", ""},
      {C::R14, "Final stand age must be higher than starting age!", ""},
      {C::R15, "Age last thinned exceeds current age!  You can add new thinnings later.", ""},
      {C::R16,
       "There cannot be more trees surviving at the beginning of the simulation than there were "
       "after the last thinning",
       ""},
  };
  for (const auto& r : rules) {
    SCOPED_TRACE(Name(r.check));
    const Message m = MessageOf(r.check);
    EXPECT_EQ(m.text, r.text);
    EXPECT_EQ(m.title, r.title);
    EXPECT_EQ(m.buttons, MsgButtons::OK);
    EXPECT_EQ(m.icon, MsgIcon::None);
    EXPECT_FALSE(IsRangeQuestion(r.check));
  }
  const struct {
    StandCheck check;
    const char* text;
  } questions[] = {
      {C::Q1,
       "Basal area is not within the range of data used to construct the model.  This range is "
       "50 to 130 square feet per acre.  Do you want to continue with this value?"},
      {C::Q2,
       "Trees planted is not within the range of data used to construct the model.  This range "
       "is 200 to 1500 trees per acre. Do you want to continue with this value?"},
      {C::Q3,
       "Site index at base age 25 is not within the range of data used to construct the model.  "
       "This range is 40 to 80 feet.  Do you want to continue with this value?"},
      {C::Q4,
       "Site index at base age 50 is not within the range of data used to construct the model.  "
       "This range is 55 to 110 feet.  Do you want to continue with this value?"},
  };
  // Each range question appends the same Yes-or-No line to its text and shows Yes and No buttons
  // with default button 1 and no title. These are the only checks IsRangeQuestion reports.
  for (const auto& q : questions) {
    SCOPED_TRACE(Name(q.check));
    const Message m = MessageOf(q.check);
    EXPECT_EQ(m.text, std::string(q.text) +
                          "\r\nClick yes to continue or no to return to parameter input.");
    EXPECT_EQ(m.title, "");
    EXPECT_EQ(m.buttons, MsgButtons::YesNo);
    EXPECT_EQ(m.defaultButton, 1);
    EXPECT_EQ(m.icon, MsgIcon::None);
    EXPECT_TRUE(IsRangeQuestion(q.check));
  }
}

}  // namespace
}  // namespace grovix::testing
