/*
 * Tests three things: the stand arrays that ProgramContext holds, the values a fresh RunParameters
 * starts with, and the word HazardClassWord gives each hazard class under each trigger model.
 */
#include "engine/run/run_parameters.h"

#include <gtest/gtest.h>

#include "engine/run/program_context.h"
#include "engine/services/errors.h"

namespace grovix {
namespace {

TEST(ProgramContext, StandArraysCopyWholeAndClear) {
  ProgramContext ctx;
  StandRecord& before = ctx.StandBefore[3];
  before.ThinCode = kCodeNoThin;
  before.DiameterClass[12].TPA = 40;
  before.Totals[33] = 5;
  before.MSRating = "     High";
  ctx.StandAfter[3] = before;
  EXPECT_EQ(ctx.StandAfter[3], before);
  // Clearing resets both the before and the after arrays to a default StandRecord. The copied
  // record's code, class counts and totals all go back to empty or zero.
  ctx.ClearStandArrays();
  EXPECT_EQ(ctx.StandBefore[3], StandRecord{});
  EXPECT_EQ(ctx.StandAfter[3].ThinCode.Str(), "");
  EXPECT_EQ(ctx.StandAfter[3].DiameterClass[12].TPA, 0);
}

TEST(RunParameters, StartValues) {
  RunParameters p;
  EXPECT_EQ(p.SPB.landform, 2);
  EXPECT_EQ(p.SimulationNumber, 1);
  EXPECT_EQ(p.BaseAge, 0);
  EXPECT_FALSE(p.DoVol[17]);
  // DoVol checks every index: 17 is valid while 0 throws, so its elements start at 1.
  EXPECT_THROW(p.DoVol[0], RuntimeError);
}

TEST(HazardClassWords, ThreeClassKindsSayLowAndHigh) {
  const char* mississippi[] = {"no thinning", "very low", "low", "medium", "high", "very high"};
  const char* arkansas[] = {"no thinning", "low", "low", "medium", "high", "high"};
  // The Arkansas and Texas lists repeat words: classes 1 and 2 both read low, and 4 and 5 both
  // read high.
  for (std::int16_t c = 0; c <= 5; ++c) {
    EXPECT_STREQ(HazardClassWord(kTriggerMississippi, c), mississippi[c]);
    EXPECT_STREQ(HazardClassWord(kTriggerBasalArea, c), mississippi[c]);
    EXPECT_STREQ(HazardClassWord(kTriggerArkansas, c), arkansas[c]);
    EXPECT_STREQ(HazardClassWord(kTriggerTexas, c), arkansas[c]);
  }
}

}  // namespace
}  // namespace grovix
