#include "engine/run/run_driver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/model/growth.h"
#include "engine/model/stem_details.h"
#include "engine/model/thinning.h"
#include "engine/run/program_context.h"
#include "engine/run/progress_log.h"
#include "tests/support/lost_stand.h"
#include "tests/support/recording_notes.h"
#include "tests/support/recording_output.h"
#include "tests/support/test_desktop.h"

namespace grovix {
namespace {

using testing::ProgramEnded;
using testing::ReadFile;
using testing::RecordingNotes;
using testing::RecordingOutput;
using testing::StandLostAt35;
using testing::TempFolder;
using testing::TestDesktop;

// A run of its own into a recording text output, with the parameters given.
struct OtherRun {
  TestDesktop t;
  std::vector<std::string> written;
  RecordingOutput output{t.ctx, written, "text"};

  explicit OtherRun(const RunParameters& params) {
    t.ctx.outputs.text = &output;
    t.ctx.params = params;
  }
};

// The steps of the stand model as it tells them.
constexpr const char* kInitialUnthinned = "Create initial stand that was previously unthinned.";
constexpr const char* kInitialThinned = "Create initial stand that was previously thinned.";
constexpr const char* kGrowUnthinned = "Grow a previously unthinned stand.";
constexpr const char* kGrowThinned = "Grow a stand that has been thinned.";
constexpr const char* kSwitch = "Subroutine switch called.";
constexpr const char* kWeibull = "Solving for Weibull parameters.";
constexpr const char* kClasses = "Diameter distribution is being calculated.";
constexpr const char* kStems = "Stem details calculated.";
constexpr const char* kThinUnthinned =
    "Calculate stand parameters after thinning for previously unthinned stand.";
constexpr const char* kThinThinned =
    "Calculate stand parameters after thinning in a stand that was previously thinned.";

// A run of the stand model on a stand of site index 60 (base age 25) with 600 trees per acre at
// 20 years, into recording outputs; the model's steps are kept in order.
struct RunFixture : ::testing::Test {
  TestDesktop t;
  std::vector<std::string> events;
  RecordingOutput text{t.ctx, events, "text"};
  RecordingOutput workbook{t.ctx, events, "workbook"};
  RecordingNotes notes;
  bool failed = true;

  RunFixture() {
    t.ctx.outputs.text = &text;
    t.ctx.outputs.workbook = &workbook;
    RunParameters& p = t.ctx.params;
    p.SI = 60;
    p.BaseAge = 25;
    p.TS = 600;
    p.StartAge = 20;
    p.FinalAge = 30;
    p.OutputFile = "stand.txt";
  }
  void RunIt() { RunSimulation(t.ctx, failed, notes); }
  // A stand thinned once before the run, at AgeThinned years.
  void ThinnedBefore(double AgeThinned) {
    RunParameters& p = t.ctx.params;
    p.StandIsThinned = p.Thinned = true;
    p.TimesPrevThin = 1;
    p.AgeThinned = AgeThinned;
  }
  // The run's own last message when it stops at age.
  static std::string Stopped(int age) {
    return "The run stopped at age " + std::to_string(age) + ".  Nothing was written to stand.txt.";
  }
  int Count(const std::string& prefix) const {
    int n = 0;
    for (const auto& v : {events, notes.told}) {
      for (const auto& e : v) {
        n += e.rfind(prefix, 0) == 0 ? 1 : 0;
      }
    }
    return n;
  }
};

TEST_F(RunFixture, StartEqualToFinalAgeRunsOneAge) {
  t.ctx.params.StartAge = t.ctx.params.FinalAge = 35;
  RunIt();
  EXPECT_FALSE(failed);
  const std::vector<std::string> expected = {"text setup", "table before 35 N", "summary",
                                             "row before 35", "text finish"};
  EXPECT_EQ(events, expected);
  EXPECT_EQ(t.ctx.params.StartIndex, 5);
  const std::vector<std::string> steps = {kInitialUnthinned, kWeibull, kClasses, kStems};
  EXPECT_EQ(notes.told, steps);
}

TEST_F(RunFixture, AgesStepByFiveUpToTheFinalAge) {
  t.ctx.params.StartAge = 20;
  t.ctx.params.FinalAge = 48;
  RunIt();
  const std::vector<std::string> expected = {
      "text setup",        "table before 20 N", "table before 25 N", "table before 30 N",
      "table before 35 N", "table before 40 N", "table before 45 N", "summary",
      "row before 20",     "row before 25",     "row before 30",     "row before 35",
      "row before 40",     "row before 45",     "text finish"};
  EXPECT_EQ(events, expected);
  EXPECT_EQ(t.ctx.StandBefore[8].TPA, 0);  // age 50 never reached
  EXPECT_EQ(t.ctx.StandBefore[0], StandRecord{});
}

TEST_F(RunFixture, UnthinnedAgesCopyTheWholeRecordAndWriteNothingForIt) {
  RunIt();
  for (int i = 2; i <= 4; ++i) {
    EXPECT_EQ(t.ctx.StandAfter[i], t.ctx.StandBefore[i]) << i;
    EXPECT_EQ(t.ctx.StandAfter[i].ThinCode, "N");
  }
  EXPECT_EQ(Count("table after"), 0);
}

// Worked out by hand: curve(20) = (1 - e^(-0.025042 x 20)) 2.14915 = 0.8467191342, whose powers
// are 0.8818208450 (0.75587) and 0.8818220188 (0.755862).
TEST_F(RunFixture, HeightGivenCompletesTheSiteIndexAfterTheHeader) {
  RunParameters& p = t.ctx.params;
  p.SI = 0;
  p.BaseAge = 50;
  p.HD = 40;
  RunIt();
  EXPECT_EQ(text.siAtSetup, 0);  // the header shows what the user gave
  // SI25 = 40 / 0.8818208450
  EXPECT_NEAR(p.SI25, 45.3606877498, 1e-9);
  EXPECT_EQ(p.SI, p.SI25);
  EXPECT_EQ(p.BaseAge, 25);
  EXPECT_EQ(p.HD, 40);
  // Every age's dominant height uses the exponent 0.755862, not 0.75587: 45.3606877498 x
  // 0.8818220188 at 20 years.
  EXPECT_NEAR(t.ctx.StandBefore[2].HD, 40.0000532436, 1e-9);
}

TEST_F(RunFixture, SiteIndexGivenCompletesTheHeight) {
  RunParameters& p = t.ctx.params;
  p.SI = 80;
  p.BaseAge = 50;
  RunIt();
  // A site of 80 at 50 years: SI25 = 80 (0.4653 / (1 - e^(-1.2521)))^0.75587 = 80 x 0.7234196052,
  // and HD = SI25 x 0.8818208450 at 20 years.
  EXPECT_NEAR(p.SI25, 57.8735684148, 1e-9);
  EXPECT_NEAR(p.HD, 51.0341190011, 1e-9);
  EXPECT_EQ(p.SI, 80);
  EXPECT_EQ(p.BaseAge, 50);
}

TEST_F(RunFixture, MissingTreeCountIsPredictedAndGivesTheStartingDiameter) {
  RunParameters& p = t.ctx.params;
  p.TS = 0;
  p.BA = 100;
  RunIt();
  ASSERT_FALSE(failed);
  // From basal area alone, with HD = 59.9999706598 x 0.8818208450 = 52.9092248255 feet at 20:
  // TS = 770.439 x 100^1.44102 x 20^0.20927 x HD^-2.06002
  //    = 770.439 x 762.1492033286 x 1.8718306194 x 0.000281508069166
  EXPECT_NEAR(p.TS, 309.4109320713, 1e-8);
  EXPECT_NEAR(t.ctx.StandBefore[2].TPA, p.TS, 1e-3);  // the classes hold the trees
  // QMD = sqrt(100 / TS / 0.005454)
  EXPECT_NEAR(t.ctx.StandBefore[2].QMD, 7.6979414961, 1e-9);
  EXPECT_EQ(notes.told[0], kInitialUnthinned);

  OtherRun other(p);
  RunParameters& q = other.t.ctx.params;
  q.TS = -1;  // not above 0: predicted
  q.BA = 0;
  q.StandIsThinned = true;
  q.TimesPrevThin = 1;
  q.AgeThinned = 15;
  q.ThinTS = 400;
  RecordingNotes thinned;
  RunSimulation(other.t.ctx, failed, thinned);
  // Survival since the thinning at 15: TS = (400^-0.49173 + 0.02615 (20^0.22923 - 15^0.22923))
  // ^(-1 / 0.49173) = (0.0525398756 + 0.02615 (1.9871703836 - 1.8603531729))^-2.0336363...
  EXPECT_NEAR(q.TS, 353.1848165090, 1e-8);
  EXPECT_EQ(thinned.told[0], kInitialThinned);
}

// The stand's own values stay with it: a thinned stand last thinned at the starting age with no
// residual tree count starts from the basal area that thinning left.
TEST_F(RunFixture, StartingTreesChangeTheRunParametersThemselves) {
  RunParameters& p = t.ctx.params;
  ThinnedBefore(20);
  p.TS = 0;
  p.BA = 95;
  p.ThinBA = 70;
  RunIt();
  ASSERT_FALSE(failed);
  EXPECT_EQ(p.BA, 70);
  EXPECT_EQ(p.StartAge, 20);
  EXPECT_GT(p.TS, 0);
}

// Every member the stem details fill, worked out again for the record with the thinned-stand
// equations or not.
StandRecord StemDetailsAgain(const ProgramContext& ctx, const StandRecord& record, double Age,
                             bool IsThinned) {
  StandRecord again = record;
  again.Totals = {};
  RecordingNotes quiet;
  CalculateStemDetails(quiet, again, ctx.StandBefore[AgeIndex(Age)], Age, IsThinned,
                       ctx.params.DoVol, ctx.params.CuftPerCord);
  return again;
}

TEST_F(RunFixture, FirstThinningUsesUnthinnedFormsThenSwitches) {
  RunParameters& p = t.ctx.params;
  p.ThinTrigger[3] = 100;  // age 25, above 100 square feet
  p.ThinTarget[3] = 70;
  p.DoVol[1] = true;
  RunIt();
  EXPECT_FALSE(failed);
  const std::vector<std::string> steps = {
      kInitialUnthinned, kWeibull, kClasses, kStems,   // 20
      kGrowUnthinned,    kWeibull, kClasses, kStems,   // 25
      kThinUnthinned,    kWeibull, kClasses, kStems,   // 25 after
      kGrowThinned,      kWeibull, kClasses, kStems};  // 30
  EXPECT_EQ(notes.told, steps);
  const std::vector<std::string> expected = {
      "text setup",       "table before 20 N",      "table before 25 B",
      "table after 25 A", "table removed 25 C",     "table before 30 N",
      "summary",          "row before 20",          "row before 25",
      "row after 25",     "removed row removed 25", "row before 30",
      "text finish"};
  EXPECT_EQ(events, expected);
  EXPECT_TRUE(p.StandIsThinned);
  const StandRecord& before = t.ctx.StandBefore[3];
  const StandRecord& after = t.ctx.StandAfter[3];
  const StandRecord& removed = t.ctx.StandRemoved[3];
  EXPECT_EQ(after.HD, before.HD);
  EXPECT_EQ(after.Age, 25);
  EXPECT_EQ(removed.ThinCode, "C");
  EXPECT_NEAR(removed.TPA, before.TPA - after.TPA, 1e-9);
  // The residual stand's stem details still use the unthinned equations, the next age's the
  // thinned ones.
  EXPECT_EQ(StemDetailsAgain(t.ctx, after, 25, false), after);
  const StandRecord& grown = t.ctx.StandBefore[4];
  EXPECT_EQ(StemDetailsAgain(t.ctx, grown, 30, true), grown);
  EXPECT_NE(StemDetailsAgain(t.ctx, grown, 30, false), grown);
  // Growth to 30 starts from the residual stand.
  StandRecord residual = after;
  StandRecord again;
  again.Age = 30;
  RecordingNotes quiet;
  GrowThinnedStand(quiet, residual, p.SI25, again);
  EXPECT_EQ(grown.D93, again.D93);
  EXPECT_EQ(grown.QMD, again.QMD);
  EXPECT_EQ(grown.Dmin, again.Dmin);
}

// Two stands thinned at 15 years, grown from 20 to 25: one to just below 125 square feet per acre,
// one to just above. Only the second switches to the unthinned survival model.
TEST_F(RunFixture, ThinnedStandSwitchesSurvivalOnlyAbove125) {
  struct Case {
    double TS;
    double grownBA;  // square feet per acre, before the switch
    bool switches;
  };
  for (const Case c : {Case{366, 124.9587, false}, Case{367, 125.0524, true}}) {
    SCOPED_TRACE(c.TS);
    OtherRun run(t.ctx.params);
    RunParameters& p = run.t.ctx.params;
    p.FinalAge = 25;
    p.TS = c.TS;
    p.StandIsThinned = p.Thinned = true;
    p.TimesPrevThin = 1;
    p.AgeThinned = 15;
    p.ThinTS = c.TS + 50;
    RecordingNotes steps;
    RunSimulation(run.t.ctx, failed, steps);
    ASSERT_FALSE(failed);
    // The stand the driver tested: grown again from the residual stand of age 20.
    StandRecord residual = run.t.ctx.StandAfter[2];
    StandRecord grown;
    grown.Age = 25;
    RecordingNotes quiet;
    GrowThinnedStand(quiet, residual, p.SI25, grown);
    EXPECT_NEAR(grown.BA, c.grownBA, 1e-4);
    std::vector<std::string> at25 = {kGrowThinned, kWeibull};
    if (c.switches) {
      at25.insert(at25.begin() + 1, kSwitch);
    }
    ASSERT_EQ(steps.told.size(), 4 + at25.size() + 2);
    EXPECT_EQ(std::vector<std::string>(steps.told.begin() + 4, steps.told.end() - 2), at25);
  }
}

// A thinning that takes 0.05 trees per acre: its tables are written, but the summary lists the
// age as not thinned.
TEST_F(RunFixture, SmallRemovalIsTabledButNotSummarized) {
  RunParameters& p = t.ctx.params;
  p.ThinMethod = kTargetTreesPerAcre;
  p.ThinTrigger[2] = 100;
  p.ThinTarget[2] = 599.95;
  RunIt();
  ASSERT_FALSE(failed);
  EXPECT_NEAR(t.ctx.StandRemoved[2].TPA, 0.05, 1e-6);
  EXPECT_EQ(Count("table after 20"), 1);
  EXPECT_EQ(Count("table removed 20"), 1);
  EXPECT_EQ(Count("row after"), 0);
  EXPECT_EQ(Count("removed row"), 0);
  EXPECT_EQ(Count("row before 20"), 1);
}

TEST_F(RunFixture, HazardRatedOnlyWhenAModelIsChosen) {
  RunParameters& p = t.ctx.params;
  p.ThinTrigger[3] = 100;
  p.ThinTarget[3] = 70;
  RunIt();
  for (const StandArray* stands : {&t.ctx.StandBefore, &t.ctx.StandAfter}) {
    for (const StandRecord& R : *stands) {
      EXPECT_TRUE(R.TXRating.Empty());
    }
  }
  t.ctx.ClearStandArrays();
  p.StandIsThinned = false;
  p.SPB.TX = true;
  RunIt();
  ASSERT_FALSE(failed);
  for (int i = 2; i <= 4; ++i) {
    EXPECT_FALSE(t.ctx.StandBefore[i].TXRating.Empty()) << i;
  }
  EXPECT_FALSE(t.ctx.StandAfter[3].TXRating.Empty());  // the residual stand is rated anew
  EXPECT_TRUE(t.ctx.StandRemoved[3].TXRating.Empty());
}

TEST_F(RunFixture, WeibullFailureAtTheThirdAgeClosesWithoutFinishing) {
  StandLostAt35(t.ctx.params, 60, 25);
  RunIt();
  EXPECT_TRUE(failed);
  const std::vector<std::string> expected = {"text setup", "table before 25 N", "table before 30 N",
                                             "text close"};
  EXPECT_EQ(events, expected);
  ASSERT_GE(notes.told.size(), 2u);
  EXPECT_EQ(notes.told[notes.told.size() - 2], kWeibull);
  EXPECT_EQ(notes.told.back().rfind("no Weibull shape ", 0), 0u);  // and nothing after it
  // The recovery tells its own message; the run adds where it stopped.
  ASSERT_EQ(t.dialogs.shown.size(), 1u);
  EXPECT_EQ(t.dialogs.shown[0].text, Stopped(35));
}

// A stand of site index 33 thinned at 15 years, lightly thinned again at 25: the residual stand's
// minimum diameter comes out negative.
TEST_F(RunFixture, NegativeMinimumDiameterOfTheResidualStand) {
  RunParameters& p = t.ctx.params;
  ThinnedBefore(15);
  p.SI = 33;
  p.TS = 1000;
  p.ThinBA = 120;
  p.ThinTrigger[3] = 1;
  p.ThinTarget[3] = 106;
  RunIt();
  EXPECT_TRUE(failed);
  EXPECT_LT(t.ctx.StandAfter[3].Dmin, 0);
  ASSERT_EQ(t.dialogs.shown.size(), 2u);
  const Message& box = t.dialogs.shown[0];
  EXPECT_EQ(box.text, "A negative minimum diameter was calculated.");
  EXPECT_EQ(t.dialogs.shown[1].text, Stopped(25));
  EXPECT_EQ(box.title, "Error");
  EXPECT_EQ(box.icon, MsgIcon::Critical);
  EXPECT_TRUE(box.helpButton);
  EXPECT_EQ(box.helpContext, 1010);
  EXPECT_TRUE(box.systemModal);
  EXPECT_EQ(events.back(), "text close");
  EXPECT_EQ(Count("table before 25 B"), 1);
  EXPECT_EQ(Count("table after"), 0);
  const std::vector<std::string> last = {kThinThinned, kWeibull};  // no classes filled after it
  ASSERT_GE(notes.told.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(notes.told.end() - 2, notes.told.end()), last);
}

// A stand of site index 40 thinned at 10 years to 40 square feet starts at 15 with a negative
// minimum diameter.
TEST_F(RunFixture, NegativeMinimumDiameterBeforeThinning) {
  RunParameters& p = t.ctx.params;
  ThinnedBefore(10);
  p.SI = 40;
  p.TS = 400;
  p.ThinBA = 40;
  p.StartAge = 15;
  p.FinalAge = 25;
  RunIt();
  EXPECT_TRUE(failed);
  EXPECT_LT(t.ctx.StandBefore[1].Dmin, 0);
  ASSERT_EQ(t.dialogs.shown.size(), 2u);
  EXPECT_EQ(t.dialogs.shown[0].text, "A negative minimum diameter was calculated.");
  EXPECT_EQ(t.dialogs.shown[1].text, Stopped(15));
  const std::vector<std::string> expected = {"text setup", "text close"};
  EXPECT_EQ(events, expected);
  const std::vector<std::string> steps = {kInitialThinned, kWeibull};
  EXPECT_EQ(notes.told, steps);
}

TEST_F(RunFixture, FailedSetupRunsNothing) {
  text.failSetup = true;
  RunIt();
  EXPECT_TRUE(failed);
  const std::vector<std::string> expected = {"text setup", "text close"};
  EXPECT_EQ(events, expected);
  EXPECT_TRUE(notes.told.empty());
  EXPECT_EQ(t.ctx.params.SI25, 0);
}

TEST_F(RunFixture, WorkbookChosenByExcelOutput) {
  t.ctx.params.ExcelOutput = true;
  RunIt();
  EXPECT_EQ(events.front(), "workbook setup");
  EXPECT_EQ(events.back(), "workbook finish");
  EXPECT_EQ(Count("text"), 0);
}

// The hazard models read the run's site: Mississippi hazard B on a site of 60 feet at base age
// 25, whose site index at 50 years is 82.9393443679 feet (worked out by hand).
TEST_F(RunFixture, HazardReadsTheRunsSiteAndSwitches) {
  t.ctx.params.SPB.MS = true;
  RunIt();
  ASSERT_FALSE(failed);
  for (int i = 2; i <= 4; ++i) {
    const StandRecord& s = t.ctx.StandBefore[i];
    const double score = 0.4085 * s.BA + 1.8342 * s.BA + 0.705 * s.Age + 0.002 * s.TPA +
                         0.88 * 82.9393443679 - 206.315;
    EXPECT_NEAR(s.MSScore, score, 1e-8) << i;
    EXPECT_TRUE(s.ARRating.Empty());
    EXPECT_TRUE(s.TXRating.Empty());
  }
}

// An error inside the stem details is reported under their name and ends the program.
TEST_F(RunFixture, StemDetailErrorsAreReportedUnderTheirNameAndEndTheProgram) {
  struct Case {
    const char* name;
    void (*spoil)(RunParameters&);
    int number;
  };
  const Case cases[] = {
      {"no site index and no height: ln of a dominant height of 0",
       [](RunParameters& p) {
         p.SI = 0;
         p.TS = 500;
         p.BA = 100;
       },
       5},
      {"no cubic feet per cord",
       [](RunParameters& p) {
         p.DoVol[1] = true;
         p.DoVol[17] = true;
       },
       11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OtherRun run(t.ctx.params);
    c.spoil(run.t.ctx.params);
    EXPECT_THROW(RunSimulation(run.t.ctx, failed, notes), ProgramEnded);
    ASSERT_EQ(run.t.dialogs.shown.size(), 1u);
    EXPECT_EQ(run.t.dialogs.shown[0].title,
              "Error " + std::to_string(c.number) + " in CalculateStemDetails at GROVIX");
    EXPECT_EQ(run.t.ending.ended, 1);
  }
}

// The program's own notes: a stand thinned at 15 years whose residual stand leaves too many
// small trees for the minimum diameter to be projected. The user is told, and the minimum
// diameter of the grown stand and of the residual stand it grew from is 0.
TEST_F(RunFixture, MinimumDiameterThatCannotBeProjectedIsToldAndSetToZero) {
  RunParameters& p = t.ctx.params;
  ThinnedBefore(15);
  p.TS = 1500;
  p.ThinBA = 120;
  p.ThinTS = 1600;
  p.FinalAge = 25;
  RunSimulation(t.ctx, failed);
  ASSERT_FALSE(failed);
  EXPECT_EQ(t.ctx.StandBefore[3].Dmin, 0.0);
  EXPECT_EQ(t.ctx.StandAfter[2].Dmin, 0.0);
  ASSERT_EQ(t.dialogs.shown.size(), 1u);
  const Message& m = t.dialogs.shown[0];
  EXPECT_EQ(m.text,
            "A minimum diameter after thinning could not be calculated.\r\nIt was set to zero.");
  EXPECT_EQ(m.title, "");
  EXPECT_TRUE(m.systemModal);
}

// The program's own notes when no Weibull shape fits: the message of the recovery, then where the
// run stopped.
TEST_F(RunFixture, NoWeibullShapeShowsItsMessageAndFailsTheRun) {
  StandLostAt35(t.ctx.params, 60, 25);
  RunSimulation(t.ctx, failed);
  EXPECT_TRUE(failed);
  ASSERT_GE(t.dialogs.shown.size(), 2u);
  EXPECT_EQ(t.dialogs.shown.back().text, Stopped(35));
  const Message& m = t.dialogs.shown[t.dialogs.shown.size() - 2];
  EXPECT_EQ(m.text.rfind("The Weibull solution for C is not between 0.5 and 20\r\n", 0), 0u);
  EXPECT_EQ(m.title, "Error");
  EXPECT_EQ(m.helpContext, 1000);
  EXPECT_EQ(events.back(), "text close");
}

// The program's own notes write every step of a whole run to the progress log, in order.
TEST_F(RunFixture, StandardModelLogsEveryStepOfTheRunInOrder) {
  struct Case {
    const char* name;
    void (*describe)(RunParameters&);
    std::vector<std::string> steps;
    std::vector<std::string> written;
  };
  const Case cases[] = {
      // A stand never thinned, from 15 to 25 years, thinned at 20 to a density index of 200 (two
      // residual-stand passes) and grown on as a thinned stand.
      {"unthinned stand thinned to a density index",
       [](RunParameters& p) {
         p.StartAge = 15;
         p.FinalAge = 25;
         p.ThinMethod = kTargetDensityIndex;
         p.ThinTrigger[2] = 100;
         p.ThinTarget[2] = 200;
         p.SPB.AR = true;
       },
       {kInitialUnthinned, kWeibull, kClasses, kStems, kGrowUnthinned, kWeibull, kClasses, kStems,
        kThinUnthinned, kThinUnthinned, kWeibull, kClasses, kStems, kGrowThinned, kWeibull,
        kClasses, kStems},
       {"text setup", "table before 15 N", "table before 20 B", "table after 20 A",
        "table removed 20 C", "table before 25 N", "summary", "row before 15", "row before 20",
        "row after 20", "removed row removed 20", "row before 25", "text finish"}},
      // A stand thinned at 15 years, its trees at 20 predicted, grown above 125 square feet per
      // acre by 30.
      {"thinned stand that switches its survival",
       [](RunParameters& p) {
         p.TS = 0;
         p.StandIsThinned = p.Thinned = true;
         p.TimesPrevThin = 1;
         p.AgeThinned = 15;
         p.ThinTS = 400;
       },
       {kInitialThinned, kWeibull, kClasses, kStems, kGrowThinned, kWeibull, kClasses, kStems,
        kGrowThinned, kSwitch, kWeibull, kClasses, kStems},
       {"text setup", "table before 20 N", "table before 25 N", "table before 30 N", "summary",
        "row before 20", "row before 25", "row before 30", "text finish"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    OtherRun run(t.ctx.params);
    c.describe(run.t.ctx.params);
    WriteLog(run.t.ctx, "GROVIX execution begins.", true);
    RunSimulation(run.t.ctx, failed);
    ASSERT_FALSE(failed);
    std::string expected = "11-05-2024  21:05:07   GROVIX execution begins.\r\n";
    for (const std::string& line : c.steps) {
      expected += "11-05-2024  21:05:07   " + line + "\r\n";
    }
    EXPECT_EQ(ReadFile(kLogFileName), expected);
    EXPECT_TRUE(run.t.dialogs.shown.empty());
    EXPECT_EQ(run.written, c.written);
  }
}

}  // namespace
}  // namespace grovix
