/*
 * Tests the standard model's steps as the run driver calls them, on a program context holding a
 * residual stand at 20 and a grown stand at 25. Each step writes one progress-log line and reads
 * and writes the records for its own index. Steps report errors through dialogs or by ending the
 * program. The free GrowThinnedStand function serves as the reference for the model's growth step.
 * SolveWeibull and the minimum-diameter projection show their own messages when they cannot solve.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/model/growth.h"
#include "engine/run/program_context.h"
#include "engine/run/progress_log.h"
#include "engine/run/run_driver.h"
#include "tests/support/recording_notes.h"
#include "tests/support/test_desktop.h"

namespace grovix {
namespace {

using testing::ProgramEnded;
using testing::ReadFile;
using testing::RecordingNotes;
using testing::TempFolder;
using testing::TestDesktop;

// The 23-character stamp that every log line starts with on the test desktop.
constexpr const char* kStamp = "11-05-2024  21:05:07   ";

// A stand grown to age 25 (index 3) from its residual stand at 20, and the stand left by a
// thinning at 25, as the standard model's steps find them in the program context.
struct ModelRun {
  TestDesktop t;
  // A reference into the desktop's context, so the model steps and the checks see the same
  // records.
  ProgramContext& ctx = t.ctx;
  const RunModel& model = StandardRunModel();

  // Index 2 holds the residual stand at 20 that growth to 25 starts from. Index 3 holds the stand
  // at 25 that the thinning, stem and hazard steps work on, with a single diameter class, 10.
  ModelRun() {
    ctx.params.SI25 = 60;
    ctx.params.StartIndex = 2;
    StandRecord& residual = ctx.StandAfter[2];
    residual.Age = 20;
    residual.TPA = 600;
    residual.BA = 60;
    residual.D93 = 8;
    residual.QMD = 6;
    residual.Dmin = 3;
    StandRecord& stand = ctx.StandBefore[3];
    stand.Age = 25;
    stand.HD = 50;
    stand.TPA = 500;
    stand.QMD = 7.5;
    stand.D93 = 9;
    stand.Dmin = 4;
    stand.BA = 100;
    stand.SDI = 250;
    stand.MinClass = stand.MaxClass = 10;
    stand.DiameterClass[10].TPA = 10;
    stand.Weibull = {2.4, 6, 3};
  }
};

TEST(StandardRunModel, EveryStepTellsItsLineInTheProgressLog) {
  struct Case {
    const char* line;
    std::function<void(ModelRun&)> step;
  };
  // One case per model step, each with the log line it must add.
  const std::vector<Case> cases = {
      {"Create initial stand that was previously unthinned.",
       [](ModelRun& r) { r.model.InitialStandUnthinned(r.ctx, 3, 25); }},
      {"Create initial stand that was previously thinned.",
       [](ModelRun& r) { r.model.InitialStandThinned(r.ctx, 3, 25, 20, 1, 70, 350); }},
      {"Grow a previously unthinned stand.",
       [](ModelRun& r) { r.model.GrowUnthinnedStand(r.ctx, 3); }},
      {"Grow a stand that has been thinned.",
       [](ModelRun& r) { r.model.GrowThinnedStand(r.ctx, 3); }},
      {"Subroutine switch called.", [](ModelRun& r) { r.model.SwitchSurvivalModel(r.ctx, 3); }},
      {"Solving for Weibull parameters.",
       [](ModelRun& r) {
         StandRecord& s = r.ctx.StandBefore[3];
         bool Failed = true;
         // Failed is local; only the log line is checked here.
         r.model.SolveWeibull(r.ctx, s.Weibull, s.Dmin, s.D93, s.QMD, Failed);
       }},
      {"Diameter distribution is being calculated.",
       [](ModelRun& r) { r.model.DiameterDistribution(r.ctx, r.ctx.StandBefore, 3); }},
      {"Stem details calculated.",
       [](ModelRun& r) { r.model.CalculateStemDetails(r.ctx, r.ctx.StandBefore, 3, 25, false); }},
      {"Calculate stand parameters after thinning for previously unthinned stand.",
       [](ModelRun& r) {
         r.ctx.params.ThinTarget[3] = 70;
         r.model.ThinStand(r.ctx, 3);
       }},
      {"Calculate stand parameters after thinning in a stand that was previously thinned.",
       [](ModelRun& r) {
         r.ctx.params.StandIsThinned = true;
         r.ctx.params.ThinTarget[3] = 70;
         r.model.ThinStand(r.ctx, 3);
       }},
  };
  for (const Case& c : cases) {
    // A fresh folder and context per case, so each log holds only the opening line and the step's
    // own line.
    TempFolder folder;
    ModelRun r;
    WriteLog(r.ctx, "GROVIX execution begins.", true);
    c.step(r);
    EXPECT_EQ(ReadFile(kLogFileName),
              std::string(kStamp) + "GROVIX execution begins.\r\n" + kStamp + c.line + "\r\n");
    // None of the steps shows a dialog on these inputs.
    EXPECT_TRUE(r.t.dialogs.shown.empty()) << c.line;
  }
}

TEST(StandardRunModel, StepsWorkOnTheRecordsOfTheirAge) {
  ModelRun r;
  RecordingNotes notes;
  StandRecord residual = r.ctx.StandAfter[2];
  StandRecord grown = r.ctx.StandBefore[3];
  // The free function grows a copy of the residual stand with SI25 60. The model step must give
  // the same record, so it reads the residual stand at index 2 and the run's SI25.
  GrowThinnedStand(notes, residual, 60, grown);
  r.model.GrowThinnedStand(r.ctx, 3);
  EXPECT_EQ(r.ctx.StandBefore[3], grown);  // grown from the residual stand five years back

  r.ctx.params.ThinTrigger[3] = 80;
  r.ctx.params.ThinTarget[3] = 70;
  r.ctx.StandBefore[3].BA = 100;
  // Basal area 100 reaches the trigger of 80.
  EXPECT_TRUE(r.model.ThinningDue(r.ctx, 3, kTriggerBasalArea, kTargetBasalArea));
  r.ctx.params.ThinTrigger[3] = 0;
  // A trigger of 0 means no thinning at this age.
  EXPECT_FALSE(r.model.ThinningDue(r.ctx, 3, kTriggerBasalArea, kTargetBasalArea));
  // ThinStand returns the target basal area and leaves it in the residual record.
  EXPECT_EQ(r.model.ThinStand(r.ctx, 3), 70);
  EXPECT_EQ(r.ctx.StandAfter[3].BA, 70);

  r.ctx.StandAfter[3].MinClass = r.ctx.StandAfter[3].MaxClass = 10;
  r.ctx.StandAfter[3].DiameterClass[10].TPA = 4;
  // The removed trees come from the classes: 10 trees before less 4 after gives 6.
  r.model.CalculateRemovedComponent(r.ctx, 3);
  EXPECT_EQ(r.ctx.StandRemoved[3].TPA, 6);
  EXPECT_EQ(r.ctx.StandRemoved[3].ThinCode, "C");
}

TEST(StandardRunModel, StartTreesChangeTheRunParametersThemselves) {
  TestDesktop t;
  auto& p = t.ctx.params;
  p.StartAge = 20;
  p.AgeThinned = 20;
  p.ThinBA = 70;
  p.BA = 95;
  p.HD = 50;
  // The step writes into the parameters passed by reference: BA drops to ThinBA and a tree count
  // is predicted.
  StandardRunModel().StartTreesThinned(t.ctx, p.TS, p.AgeThinned, p.StartAge, p.ThinTS, p.BA,
                                       p.ThinBA, p.HD);
  EXPECT_EQ(p.BA, 70);
  EXPECT_EQ(p.StartAge, 20);
  EXPECT_GT(p.TS, 0);
}

TEST(StandardRunModel, HazardReadsTheRunsSiteAndSwitches) {
  ModelRun r;
  r.ctx.params.SPB.MS = true;
  r.ctx.params.SI = 60;
  r.ctx.params.BaseAge = 25;
  StandRecord& s = r.ctx.StandBefore[3];
  s.TPA = 400;
  r.model.CalculateSPBHazard(r.ctx, r.ctx.StandBefore, 3);
  // SI50 = 82.9393: 2.2427 * 100 + 0.705 * 25 + 0.002 * 400 + 0.88 * 82.9393 - 206.315
  EXPECT_NEAR(s.MSScore, 109.3666, 1e-4);
  // AR and TX are not switched on, so their ratings stay empty.
  EXPECT_TRUE(s.ARRating.Empty());
  EXPECT_TRUE(s.TXRating.Empty());
}

TEST(StandardRunModel, StemDetailErrorsAreReportedUnderTheirNameAndEndTheProgram) {
  struct Case {
    const char* name;
    void (*spoil)(ModelRun&);
    int number;
  };
  // Each case spoils one input, and the number is the error number the step reports for it.
  const std::vector<Case> cases = {
      {"no dominant height", [](ModelRun& r) { r.ctx.StandBefore[3].HD = 0.0; }, 5},
      {"class beyond 36", [](ModelRun& r) { r.ctx.StandBefore[3].MaxClass = 37; }, 9},
      {"no cubic feet per cord",
       [](ModelRun& r) {
         r.ctx.params.DoVol[1] = true;
         r.ctx.params.DoVol[17] = true;
       },
       11},
  };
  for (const Case& c : cases) {
    ModelRun r;
    c.spoil(r);
    // The step reports through ReportError under its own name, so the program ends after one
    // dialog.
    EXPECT_THROW(r.model.CalculateStemDetails(r.ctx, r.ctx.StandBefore, 3, 25, false), ProgramEnded)
        << c.name;
    ASSERT_EQ(r.t.dialogs.shown.size(), 1u) << c.name;
    EXPECT_EQ(r.t.dialogs.shown[0].title,
              "Error " + std::to_string(c.number) + " in CalculateStemDetails at GROVIX")
        << c.name;
    EXPECT_EQ(r.t.ending.ended, 1) << c.name;
  }
}

TEST(StandardRunModel, MinimumDiameterThatCannotBeProjectedIsToldAndSetToZero) {
  // Many small trees: X^b Q + (Q - 1)(c0 - c1 N) is negative, and has no real root.
  ModelRun r;
  r.ctx.StandAfter[2].TPA = 1000;
  r.ctx.StandAfter[2].Dmin = 1;
  r.model.GrowThinnedStand(r.ctx, 3);
  // The projection fails, so the Dmin of both the new record and the residual is set to 0. The
  // step then returns normally after its message.
  EXPECT_EQ(r.ctx.StandBefore[3].Dmin, 0.0);
  EXPECT_EQ(r.ctx.StandAfter[2].Dmin, 0.0);
  ASSERT_EQ(r.t.dialogs.shown.size(), 1u);
  const Message& m = r.t.dialogs.shown[0];
  EXPECT_EQ(m.text,
            "A minimum diameter after thinning could not be calculated.\r\nIt was set to zero.");
  EXPECT_EQ(m.title, "");
  EXPECT_EQ(m.icon, MsgIcon::Critical);
  EXPECT_EQ(m.buttons, MsgButtons::OK);
  EXPECT_TRUE(m.systemModal);
  EXPECT_FALSE(m.helpButton);
}

TEST(StandardRunModel, NoWeibullShapeShowsTheDiametersAndFails) {
  ModelRun r;
  // A shape of 0 lies outside the range the message names.
  StandRecord::WeibullParameters w{0, 7, 8};
  // Starts false so the test sees the solver set it.
  bool Failed = false;
  r.model.SolveWeibull(r.ctx, w, 3.25, 9.5, 40.125, Failed);
  EXPECT_TRUE(Failed);
  ASSERT_EQ(r.t.dialogs.shown.size(), 1u);
  const Message& m = r.t.dialogs.shown[0];
  // The message lists the minimum, the quadratic mean and the 93rd percentile in that order,
  // though they are passed as minimum, 93rd percentile, quadratic mean.
  EXPECT_EQ(m.text,
            "The Weibull solution for C is not between 0.5 and 20\r\n"
            "Minimum dbh = 3.25\r\n"
            "Quadratic Mean dbh = 40.125\r\n"
            "93rd percentile = 9.5\r\n"
            "\r\n"
            "If you are sure that your input values are correct then contact the developer.");
  EXPECT_EQ(m.title, "Error");
  EXPECT_EQ(m.icon, MsgIcon::Critical);
  EXPECT_EQ(m.buttons, MsgButtons::OK);
  EXPECT_TRUE(m.helpButton);
  EXPECT_EQ(m.helpContext, 1000);
  EXPECT_TRUE(m.systemModal);
}

}  // namespace
}  // namespace grovix
