/*
 * Tests RunSimulation, which drives a stand through its ages in steps of five years using the
 * model steps it is given. A scripted model records each step it is asked for and a recording
 * output records each write, both as short strings, and the tests compare those lists with the
 * expected order. Before running, the driver completes the site index or the height and predicts a
 * missing tree count. It thins where a trigger is set, switching to the thinned forms after the
 * first thinning, and writes a table per stand record and then a summary with rows. On a failure
 * it closes the output instead of finishing it and leaves the failed flag set.
 */
#include "engine/run/run_driver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/run/program_context.h"
#include "engine/run/progress_log.h"
#include "tests/support/recording_output.h"
#include "tests/support/scripted_model.h"
#include "tests/support/test_desktop.h"

namespace grovix {
namespace {

using testing::ArrayName;
using testing::ReadFile;
using testing::RecordingOutput;
using testing::ScriptedModel;
using testing::TempFolder;
using testing::TestDesktop;

// Every test starts from a stand of site index 60 at base age 25 with 600 trees, run from age 20
// to 30, with both outputs available; ExcelOutput picks which one is used.
struct RunFixture : ::testing::Test {
  TestDesktop t;
  // Shared by both outputs, so their writes interleave in one list in the order they were made.
  std::vector<std::string> events;
  RecordingOutput text{t.ctx, events, "text"};
  RecordingOutput workbook{t.ctx, events, "workbook"};
  ScriptedModel script;
  // Starts true so that a passing run must clear it.
  bool failed = true;

  RunFixture() {
    t.ctx.outputs.text = &text;
    t.ctx.outputs.workbook = &workbook;
    RunParameters& p = t.ctx.params;
    p.OutputFile = "stand.txt";
    p.SI = 60;
    p.BaseAge = 25;
    p.TS = 600;
    p.StartAge = 20;
    p.FinalAge = 30;
  }
  // The model is built from the script at each call, after the test has set the parameters and the
  // script's fields.
  void RunIt() {
    const RunModel model = script.Model(t.ctx);
    RunSimulation(t.ctx, failed, model);
  }
  // Counts entries in both the output events and the model calls that begin with prefix. rfind
  // from position 0 is a starts-with test, so "table after" matches "table after 25 A".
  int Count(const std::string& prefix) const {
    int n = 0;
    for (const auto& v : {events, script.calls}) {
      for (const auto& e : v) {
        n += e.rfind(prefix, 0) == 0 ? 1 : 0;
      }
    }
    return n;
  }
};

TEST_F(RunFixture, StartEqualToFinalAgeRunsOneAge) {
  // With start and final age both 35 the loop runs once.
  t.ctx.params.StartAge = t.ctx.params.FinalAge = 35;
  RunIt();
  EXPECT_FALSE(failed);
  const std::vector<std::string> expected = {"text setup", "table before 35 N", "summary",
                                             "row before 35", "text finish"};
  EXPECT_EQ(events, expected);
  // Age 35 sits at index 5, as age 20 sits at 2 and age 50 at 8 elsewhere here.
  EXPECT_EQ(t.ctx.params.StartIndex, 5);
  const std::vector<std::string> calls = {"initial unthinned 35", "classes before 35",
                                          "stems before 35 unthinned"};
  EXPECT_EQ(script.calls, calls);
}

TEST_F(RunFixture, AgesStepByFiveUpToTheFinalAge) {
  t.ctx.params.StartAge = 20;
  t.ctx.params.FinalAge = 48;
  RunIt();
  // Ages 20 to 45 run; the next step, 50, is past 48.
  const std::vector<std::string> expected = {
      "text setup",        "table before 20 N", "table before 25 N", "table before 30 N",
      "table before 35 N", "table before 40 N", "table before 45 N", "summary",
      "row before 20",     "row before 25",     "row before 30",     "row before 35",
      "row before 40",     "row before 45",     "text finish"};
  EXPECT_EQ(events, expected);
  EXPECT_EQ(t.ctx.StandBefore[8].TPA, 0);  // age 50 never reached
  // Index 0 lies below the start and stays a default record.
  EXPECT_EQ(t.ctx.StandBefore[0], StandRecord{});
}

TEST_F(RunFixture, UnthinnedAgesCopyTheWholeRecordAndWriteNothingForIt) {
  RunIt();
  // Indices 2 to 4 are ages 20, 25 and 30.
  for (int i = 2; i <= 4; ++i) {
    EXPECT_EQ(t.ctx.StandAfter[i], t.ctx.StandBefore[i]) << i;
    EXPECT_EQ(t.ctx.StandAfter[i].ThinCode, "N");
  }
  // An age that is not thinned gets only its before table.
  EXPECT_EQ(Count("table after"), 0);
}

TEST_F(RunFixture, HeightGivenCompletesTheSiteIndexAfterTheHeader) {
  RunParameters& p = t.ctx.params;
  // SI 0 means the height is given instead; the base age of 50 is replaced by 25.
  p.SI = 0;
  p.BaseAge = 50;
  p.HD = 40;
  RunIt();
  EXPECT_EQ(text.siAtSetup, 0);  // the header shows what the user gave
  // Height curve at age 20: 1 - exp(-0.50084) ≈ 0.3939, times 2.14915 ≈ 0.8466. Then SI25 = 40 /
  // 0.8466^0.75587 ≈ 40 / 0.8817 ≈ 45.4.
  const double curve = (1 - std::exp(-0.025042 * 20)) * 2.14915;
  const double si25 = 40 / std::pow(curve, 0.75587);
  EXPECT_DOUBLE_EQ(p.SI25, si25);
  EXPECT_DOUBLE_EQ(p.SI, si25);
  EXPECT_EQ(p.BaseAge, 25);
  // The given height is kept as it was.
  EXPECT_DOUBLE_EQ(p.HD, 40);
  // Every age's dominant height uses the exponent 0.755862, not 0.75587.
  EXPECT_DOUBLE_EQ(t.ctx.StandBefore[2].HD, si25 * std::pow(curve, 0.755862));
  // Because the two exponents differ, the projected height at 20 is near the 40 given but not
  // exactly equal to it.
  EXPECT_NE(t.ctx.StandBefore[2].HD, 40);
}

TEST_F(RunFixture, SiteIndexGivenCompletesTheHeight) {
  RunParameters& p = t.ctx.params;
  p.SI = 80;
  p.BaseAge = 50;
  RunIt();
  // Converting base age 50 to 25: 1 - exp(-1.2521) ≈ 0.7141, 0.4653 / 0.7141 ≈ 0.6516, raised to
  // 0.75587 ≈ 0.7234, times 80 ≈ 57.87.
  const double si25 = 80 * std::pow(0.4653 / (1 - std::exp(-0.025042 * 50)), 0.75587);
  EXPECT_DOUBLE_EQ(p.SI25, si25);
  EXPECT_DOUBLE_EQ(p.HD, si25 * std::pow((1 - std::exp(-0.025042 * 20)) * 2.14915, 0.75587));
  // The user's site index and base age stay as given; only SI25 and HD are filled in.
  EXPECT_EQ(p.SI, 80);
  EXPECT_EQ(p.BaseAge, 50);
  EXPECT_NEAR(p.SI25, 57.87, 0.01);  // a site of 80 at 50 years is about 58 at 25
}

TEST_F(RunFixture, MissingTreeCountIsPredictedAndGivesTheStartingDiameter) {
  RunParameters& p = t.ctx.params;
  // With no tree count but a basal area, the start-trees step runs before anything else.
  p.TS = 0;
  p.BA = 100;
  RunIt();
  EXPECT_EQ(script.calls[0], "start trees unthinned");
  // The driver stores the scripted prediction, 500, back in TS.
  EXPECT_EQ(p.TS, 500);
  EXPECT_EQ(t.ctx.StandBefore[2].TPA, 500);
  // QMD from basal area per tree: 100 / 500 = 0.2, / 0.005454 ≈ 36.67, square root ≈ 6.06.
  EXPECT_DOUBLE_EQ(t.ctx.StandBefore[2].QMD, std::sqrt(100.0 / 500 / 0.005454));

  TestDesktop other;
  other.ctx.outputs.text = &text;
  other.ctx.params = p;
  other.ctx.params.TS = -1;  // not above 0: predicted
  // A thinned stand uses the thinned prediction and then the thinned initial-stand step.
  other.ctx.params.StandIsThinned = true;
  ScriptedModel thinned;
  const RunModel model = thinned.Model(other.ctx);
  RunSimulation(other.ctx, failed, model);
  EXPECT_EQ(thinned.calls[0], "start trees thinned");
  EXPECT_EQ(thinned.calls[1], "initial thinned 20");
}

TEST_F(RunFixture, FirstThinningUsesUnthinnedFormsThenSwitches) {
  RunParameters& p = t.ctx.params;
  p.ThinTrigger[3] = 100;  // age 25
  // Age 25 is thinned with the unthinned forms; growth to 30 then uses the thinned ones, and
  // StandIsThinned stays set after the run.
  RunIt();
  EXPECT_FALSE(failed);
  const std::vector<std::string> calls = {"initial unthinned 20",      "classes before 20",
                                          "stems before 20 unthinned", "grow unthinned 25",
                                          "classes before 25",         "stems before 25 unthinned",
                                          "thin unthinned 25 A",       "classes after 25",
                                          "stems after 25 unthinned",  "removed 3",
                                          "grow thinned 30",           "classes before 30",
                                          "stems before 30 thinned"};
  EXPECT_EQ(script.calls, calls);
  // Table codes are N for an age not thinned, B before a thinning, A after it and C for what was
  // removed; the summary then has one row per record, the removed one included.
  const std::vector<std::string> expected = {
      "text setup",       "table before 20 N",      "table before 25 B",
      "table after 25 A", "table removed 25 C",     "table before 30 N",
      "summary",          "row before 20",          "row before 25",
      "row after 25",     "removed row removed 25", "row before 30",
      "text finish"};
  EXPECT_EQ(events, expected);
  EXPECT_TRUE(p.StandIsThinned);
  // Thinning keeps the dominant height and age of the record before it.
  EXPECT_EQ(t.ctx.StandAfter[3].HD, t.ctx.StandBefore[3].HD);
  EXPECT_EQ(t.ctx.StandAfter[3].Age, 25);
}

TEST_F(RunFixture, ThinnedStandSwitchesSurvivalOnlyAbove125) {
  t.ctx.params.StandIsThinned = true;
  // A grown basal area of exactly 125 does not trigger the switch; the second run below uses
  // 125.01.
  script.grownBA = 125;
  RunIt();
  EXPECT_EQ(Count("switch"), 0);
  // Growth to 25 and growth to 30.
  EXPECT_EQ(Count("grow thinned"), 2);

  TestDesktop other;
  other.ctx.outputs.text = &text;
  other.ctx.params = t.ctx.params;
  ScriptedModel above;
  above.grownBA = 125.01;
  const RunModel model = above.Model(other.ctx);
  RunSimulation(other.ctx, failed, model);
  const std::vector<std::string> calls = {"grow thinned 25", "switch 25"};
  // The first three calls are the initial stand, classes and stems at 20, so entries 3 and 4 are
  // the growth to 25 and the switch right after it.
  EXPECT_EQ(std::vector<std::string>(above.calls.begin() + 3, above.calls.begin() + 5), calls);
}

TEST_F(RunFixture, SmallRemovalIsTabledButNotSummarized) {
  t.ctx.params.ThinTrigger[2] = 100;
  // With only 0.1 trees removed, the after and removed tables are still written but their summary
  // rows are not.
  script.removedTrees = 0.1;
  RunIt();
  EXPECT_EQ(Count("table after 20"), 1);
  EXPECT_EQ(Count("table removed 20"), 1);
  EXPECT_EQ(Count("row after"), 0);
  EXPECT_EQ(Count("removed row"), 0);
  EXPECT_EQ(Count("row before 20"), 1);
}

TEST_F(RunFixture, HazardRatedOnlyWhenAModelIsChosen) {
  RunIt();
  // No SPB model is switched on in the fixture.
  EXPECT_EQ(Count("hazard"), 0);
  // The first run left no hazard entries in either list, so once the calls are cleared the counts
  // below are the second run's.
  script.calls.clear();
  t.ctx.params.SPB.TX = true;
  t.ctx.params.ThinTrigger[3] = 10;
  RunIt();
  // One rating before thinning at each of 20, 25 and 30, and one after the thinning at 25.
  EXPECT_EQ(Count("hazard before"), 3);
  EXPECT_EQ(Count("hazard after 25"), 1);
}

TEST_F(RunFixture, WeibullFailureAtTheThirdAgeClosesWithoutFinishing) {
  // The third Weibull solve is the one for age 30.
  script.failWeibullAtCall = 3;
  RunIt();
  EXPECT_TRUE(failed);
  // The output is closed instead of finished, and nothing for age 30 is written.
  const std::vector<std::string> expected = {"text setup", "table before 20 N", "table before 25 N",
                                             "text close"};
  EXPECT_EQ(events, expected);
  EXPECT_EQ(Count("classes before 30"), 0);
  // The recovery shows its own message; the run tells where it stopped, since the output it
  // drops no longer shows it.
  ASSERT_EQ(t.dialogs.shown.size(), 1u);
  EXPECT_EQ(t.dialogs.shown[0].text,
            "The run stopped at age 30.  Nothing was written to stand.txt.");
}

TEST_F(RunFixture, NegativeMinimumDiameterOfTheResidualStand) {
  t.ctx.params.ThinTrigger[3] = 100;
  script.negativeDminAtAge = 25;
  // The negative diameter appears in the residual stand at 25, so the before table for 25 is
  // written but no after table or class step follows.
  script.negativeDminIn = &t.ctx.StandAfter;
  RunIt();
  EXPECT_TRUE(failed);
  // Two dialogs appear: the model's own critical message with help, then the run's note of where
  // it stopped.
  ASSERT_EQ(t.dialogs.shown.size(), 2u);
  const Message& box = t.dialogs.shown[0];
  EXPECT_EQ(box.text, "A negative minimum diameter was calculated.");
  EXPECT_EQ(box.title, "Error");
  EXPECT_EQ(box.icon, MsgIcon::Critical);
  EXPECT_TRUE(box.helpButton);
  EXPECT_EQ(box.helpContext, 1010);
  EXPECT_TRUE(box.systemModal);
  EXPECT_EQ(t.dialogs.shown[1].text,
            "The run stopped at age 25.  Nothing was written to stand.txt.");
  EXPECT_EQ(events.back(), "text close");
  EXPECT_EQ(Count("table before 25 B"), 1);
  EXPECT_EQ(Count("classes after 25"), 0);
  EXPECT_EQ(Count("table after"), 0);
}

TEST_F(RunFixture, NegativeMinimumDiameterBeforeThinning) {
  script.negativeDminAtAge = 25;
  script.negativeDminIn = &t.ctx.StandBefore;
  RunIt();
  EXPECT_TRUE(failed);
  EXPECT_EQ(t.dialogs.shown.size(), 2u);
  // A negative diameter before thinning at 25 stops the run before that age's table.
  const std::vector<std::string> expected = {"text setup", "table before 20 N", "text close"};
  EXPECT_EQ(events, expected);
}

TEST_F(RunFixture, FailedSetupRunsNothing) {
  text.failSetup = true;
  RunIt();
  EXPECT_TRUE(failed);
  // A failed setup still closes the output and stops before any model step.
  const std::vector<std::string> expected = {"text setup", "text close"};
  EXPECT_EQ(events, expected);
  EXPECT_TRUE(script.calls.empty());
  EXPECT_TRUE(t.dialogs.shown.empty());  // the set-up shows its own message
  // SI25 stays 0 because the site index is completed only after a setup that succeeds.
  EXPECT_EQ(t.ctx.params.SI25, 0);
}

TEST_F(RunFixture, WorkbookChosenByExcelOutput) {
  t.ctx.params.ExcelOutput = true;
  RunIt();
  // ExcelOutput routes every write to the workbook output.
  EXPECT_EQ(events.front(), "workbook setup");
  EXPECT_EQ(events.back(), "workbook finish");
  EXPECT_EQ(Count("text"), 0);
}

// The stand model's own steps in a whole run: a stand never thinned, from 15 to 25 years, thinned
// at 20 to a density index of 200 (two residual-stand passes) and grown on as a thinned stand.
TEST_F(RunFixture, StandardModelLogsEveryStepOfTheRunInOrder) {
  TempFolder folder;
  WriteLog(t.ctx, "GROVIX execution begins.", true);
  RunParameters& p = t.ctx.params;
  p.StartAge = 15;
  p.FinalAge = 25;
  p.ThinMethod = kTargetDensityIndex;
  p.ThinTrigger[2] = 100;
  p.ThinTarget[2] = 200;
  p.SPB.AR = true;
  // No model is passed, so the standard model runs and writes its own log lines.
  RunSimulation(t.ctx, failed);
  ASSERT_FALSE(failed);
  const std::vector<std::string> lines = {
      "GROVIX execution begins.",
      "Create initial stand that was previously unthinned.",
      "Solving for Weibull parameters.",
      "Diameter distribution is being calculated.",
      "Stem details calculated.",
      "Grow a previously unthinned stand.",
      "Solving for Weibull parameters.",
      "Diameter distribution is being calculated.",
      "Stem details calculated.",
      "Calculate stand parameters after thinning for previously unthinned stand.",
      "Calculate stand parameters after thinning for previously unthinned stand.",
      "Solving for Weibull parameters.",
      "Diameter distribution is being calculated.",
      "Stem details calculated.",
      "Grow a stand that has been thinned.",
      "Solving for Weibull parameters.",
      "Diameter distribution is being calculated.",
      "Stem details calculated.",
  };
  std::string expected;
  // Every expected line gets the same 23-character stamp and CR LF.
  for (const std::string& line : lines) {
    expected += "11-05-2024  21:05:07   " + line + "\r\n";
  }
  EXPECT_EQ(ReadFile(kLogFileName), expected);
  EXPECT_TRUE(t.dialogs.shown.empty());
  // The same table and summary order the scripted runs produce, here at ages 15, 20 and 25.
  const std::vector<std::string> written = {
      "text setup",       "table before 15 N",      "table before 20 B",
      "table after 20 A", "table removed 20 C",     "table before 25 N",
      "summary",          "row before 15",          "row before 20",
      "row after 20",     "removed row removed 20", "row before 25",
      "text finish"};
  EXPECT_EQ(events, written);
}

}  // namespace
}  // namespace grovix
