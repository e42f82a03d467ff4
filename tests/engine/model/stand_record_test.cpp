#include "engine/model/stand_record.h"

#include <gtest/gtest.h>

#include "engine/run/program_context.h"
#include "engine/run/run_parameters.h"
#include "engine/services/errors.h"

namespace grovix {
namespace {

TEST(AgeIndex, RoundsHalfToEvenNeighbour) {
  struct Case {
    double age;
    int index;
  };
  for (const Case c : {Case{10, 0}, Case{50, 8}, Case{12.5, 0}, Case{17.5, 2}, Case{22.5, 2},
                       Case{27.5, 4}, Case{47.4, 7}}) {
    EXPECT_EQ(AgeIndex(c.age), c.index) << c.age;
  }
}

TEST(AgeIndex, OutsideSixteenBitsIsOverflow) {
  try {
    AgeIndex(5.0 * 40000);
    FAIL() << "no error";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.Number(), kErrOverflow);
  }
}

TEST(IndexAge, FiveYearSteps) {
  EXPECT_DOUBLE_EQ(IndexAge(0), 10.0);
  EXPECT_DOUBLE_EQ(IndexAge(8), 50.0);
  EXPECT_THROW(IndexAge(7000), RuntimeError);
}

TEST(StandRecord, MembersAddressableByNumberInRecordOrder) {
  DiameterClass c;
  c.Member(0) = 1;
  c.Member(4) = 2;
  c.Member(33) = 3;
  EXPECT_EQ(c.TPA, 1);
  EXPECT_EQ(c.CuFtIB0, 2);
  EXPECT_EQ(c.DryMerch8OB, 3);
  c.GreenMerch8OB = 7;
  EXPECT_EQ(c.Member(24), 7);
  EXPECT_THROW(c.Member(34), RuntimeError);
}

TEST(StandRecord, IndexesOutsideTheirArraysAreErrors) {
  ProgramContext ctx;
  EXPECT_THROW(ctx.StandBefore[9], RuntimeError);
  EXPECT_THROW(ctx.StandBefore[0].DiameterClass[0], RuntimeError);
  EXPECT_THROW(ctx.StandBefore[0].DiameterClass[37], RuntimeError);
  EXPECT_THROW(ctx.StandBefore[0].Totals[3], RuntimeError);
  EXPECT_NO_THROW(ctx.StandBefore[8].DiameterClass[36]);
}

TEST(StandRecord, FixedTextsKeepTheirWidthAndClearToEmpty) {
  StandRecord r;
  EXPECT_EQ(r.ARRating.Str(), "");
  r.ARRating = "   Low";
  r.MSRating = "Low";
  EXPECT_EQ(r.ARRating.Str(), "   Low");
  EXPECT_EQ(r.MSRating.Str(), "Low      ");
  r.ThinCode = "NB";
  EXPECT_EQ(r.ThinCode.Str(), "N");
}

TEST(StandRecord, WholeCopyAndClearing) {
  ProgramContext ctx;
  StandRecord& before = ctx.StandBefore[3];
  before.ThinCode = kCodeNoThin;
  before.DiameterClass[12].TPA = 40;
  before.Totals[33] = 5;
  before.MSRating = "     High";
  ctx.StandAfter[3] = before;
  EXPECT_EQ(ctx.StandAfter[3], before);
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
  EXPECT_THROW(p.DoVol[0], RuntimeError);
}

TEST(HazardClassWords, ThreeClassKindsSayLowAndHigh) {
  const char* mississippi[] = {"no thinning", "very low", "low", "medium", "high", "very high"};
  const char* arkansas[] = {"no thinning", "low", "low", "medium", "high", "high"};
  for (std::int16_t c = 0; c <= 5; ++c) {
    EXPECT_STREQ(HazardClassWord(kTriggerMississippi, c), mississippi[c]);
    EXPECT_STREQ(HazardClassWord(kTriggerBasalArea, c), mississippi[c]);
    EXPECT_STREQ(HazardClassWord(kTriggerArkansas, c), arkansas[c]);
    EXPECT_STREQ(HazardClassWord(kTriggerTexas, c), arkansas[c]);
  }
}

}  // namespace
}  // namespace grovix
