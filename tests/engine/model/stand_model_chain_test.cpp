#include <gtest/gtest.h>

#include "engine/model/diameter_distribution.h"
#include "engine/model/growth.h"
#include "engine/model/starting_stand.h"
#include "engine/model/stem_details.h"
#include "engine/model/thinning.h"
#include "engine/model/weibull.h"
#include "tests/support/test_desktop.h"

namespace grovix {
namespace {

using testing::TestDesktop;

double ClassSum(const StandRecord& r) {
  double sum = 0;
  for (int k = 1; k <= 35; ++k) {
    sum += r.DiameterClass[k].TPA;
  }
  return sum;
}

// A stand never thinned, planted on site index 60: 600 trees at age 15, grown to 20, thinned
// there to 60 square feet per acre, and grown on to 25 as a thinned stand.
class StandModelChain : public ::testing::Test {
 protected:
  TestDesktop t;
  ProgramContext& ctx = t.ctx;

  void SetUp() override {
    ctx.params.SI25 = 60;
    ctx.params.StartIndex = 1;
    ctx.params.DoVol[1] = true;
    ctx.params.ThinTriggerMethod = kTriggerBasalArea;
    ctx.params.ThinMethod = kTargetBasalArea;
    ctx.params.ThinTrigger[2] = 50;
    ctx.params.ThinTarget[2] = 60;
  }

  void Describe(StandArray& stands, std::int16_t i, double age) {
    StandRecord& r = stands[i];
    bool Failed = true;
    SolveWeibull(ctx, r.Weibull, r.Dmin, r.D93, r.QMD, Failed);
    ASSERT_FALSE(Failed) << "age " << age;
    ASSERT_GE(r.Dmin, 0.0);
    DiameterDistribution(ctx, stands, i);
    CalculateStemDetails(ctx, stands, i, age, ctx.params.StandIsThinned);
  }
  void Start(std::int16_t i, std::int16_t age) {
    StandRecord& r = ctx.StandBefore[i];
    r.Age = age;
    r.TPA = 600;
    r.ThinCode = kCodeNoThin;
    r.HD = DominantHeight(ctx.params.SI25, age);
    InitialStandUnthinned(ctx, i, age);
    Describe(ctx.StandBefore, i, age);
  }
  void Grow(std::int16_t i, std::int16_t age) {
    StandRecord& r = ctx.StandBefore[i];
    r.Age = age;
    r.HD = DominantHeight(ctx.params.SI25, age);
    if (ctx.params.StandIsThinned) {
      GrowThinnedStand(ctx, i);
    } else {
      GrowUnthinnedStand(ctx, i);
    }
    Describe(ctx.StandBefore, i, age);
  }
};

TEST_F(StandModelChain, BuildsGrowsThinsAndRecordsTheRemoval) {
  Start(1, 15);
  const StandRecord& start = ctx.StandBefore[1];
  EXPECT_NEAR(start.TPA, 600, 1e-3);
  EXPECT_LE(start.MinClass, start.MaxClass);
  ctx.StandAfter[1] = start;

  Grow(2, 20);
  const StandRecord& before = ctx.StandBefore[2];
  ASSERT_TRUE(ThinningDue(ctx, 2, kTriggerBasalArea, kTargetBasalArea)) << before.BA;
  StandRecord& after = ctx.StandAfter[2];
  after.Age = before.Age;
  after.HD = before.HD;
  after.ThinCode = kCodeAfterThin;
  EXPECT_EQ(ThinStand(ctx, 2), 60.0);
  Describe(ctx.StandAfter, 2, 20);
  for (int k = 1; k <= 35; ++k) {
    EXPECT_LE(after.DiameterClass[k].TPA, before.DiameterClass[k].TPA) << k;
  }
  EXPECT_NEAR(after.TPA, ClassSum(after), 1e-9);
  ctx.params.StandIsThinned = true;

  CalculateRemovedComponent(ctx, 2);
  const StandRecord& removed = ctx.StandRemoved[2];
  EXPECT_GT(removed.TPA, 0.1);
  EXPECT_NEAR(removed.TPA, before.TPA - after.TPA, 1e-9);
  EXPECT_NEAR(removed.BA, before.BA - after.BA, 1e-9);
  EXPECT_NEAR(removed.Totals[5], before.Totals[5] - after.Totals[5], 1e-6);
  EXPECT_GT(removed.QMD, 0.0);

  Grow(3, 25);
  const StandRecord& grown = ctx.StandBefore[3];
  EXPECT_LE(grown.TPA, after.TPA + 1e-9);
  EXPECT_GT(grown.QMD, after.QMD);
  EXPECT_TRUE(t.dialogs.shown.empty());
}

}  // namespace
}  // namespace grovix
