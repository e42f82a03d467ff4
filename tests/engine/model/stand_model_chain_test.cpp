/*
 * Runs the stand model end to end on one stand. It builds the starting stand at age 15, grows it
 * to 20, thins it to 60 square feet of basal area, records the removal, and grows it on to 25 as a
 * thinned stand. Describe is the step shared after each stand's totals are set: it solves the
 * Weibull shape from Dmin, D93 and QMD, spreads the trees over the diameter classes, and computes
 * stem details. Each growth step reads StandAfter[i − 1], so the test copies the start into
 * StandAfter[1] before growing.
 */
#include <gtest/gtest.h>

#include "engine/model/diameter_distribution.h"
#include "engine/model/growth.h"
#include "engine/model/site_index.h"
#include "engine/model/starting_stand.h"
#include "engine/model/stem_details.h"
#include "engine/model/thinning.h"
#include "engine/model/weibull.h"
#include "tests/support/recording_notes.h"

namespace grovix {
namespace {

using testing::RecordingNotes;

// Classes 1 to 35, to compare with the stand-level TPA.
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
  static constexpr double SI25 = 60;
  static constexpr std::int16_t StartIndex = 1;
  RecordingNotes notes;
  StandArray StandBefore;
  StandArray StandAfter;
  StandArray StandRemoved;
  OutputFlags DoVol;
  bool StandIsThinned = false;

  // Only output 1 asks for stem volumes.
  void SetUp() override { DoVol[1] = true; }

  void Describe(StandArray& stands, std::int16_t i, double age) {
    StandRecord& r = stands[i];
    // Starts as true, so the assertion also fails if the solver never clears it.
    bool Failed = true;
    SolveWeibull(notes, r.Weibull, r.Dmin, r.D93, r.QMD, Failed);
    ASSERT_FALSE(Failed) << "age " << age;
    ASSERT_GE(r.Dmin, 0.0);
    DiameterDistribution(notes, stands, i, StandBefore, StandAfter, StartIndex);
    CalculateStemDetails(notes, r, StandBefore[i], age, StandIsThinned, DoVol, 0);
  }
  void Start(std::int16_t i, std::int16_t age) {
    StandRecord& r = StandBefore[i];
    r.Age = age;
    r.TPA = 600;
    r.ThinCode = kCodeNoThin;
    r.HD = DominantHeight(SI25, age);
    InitialStandUnthinned(notes, r, age);
    Describe(StandBefore, i, age);
  }
  void Grow(std::int16_t i, std::int16_t age) {
    StandRecord& r = StandBefore[i];
    r.Age = age;
    r.HD = DominantHeight(SI25, age);
    if (StandIsThinned) {
      // Growth starts from the residual stand of the previous age, not from the stand before
      // thinning.
      GrowThinnedStand(notes, StandAfter[i - 1], SI25, r);
    } else {
      GrowUnthinnedStand(notes, StandAfter[i - 1], SI25, r);
    }
    Describe(StandBefore, i, age);
  }
};

TEST_F(StandModelChain, BuildsGrowsThinsAndRecordsTheRemoval) {
  Start(1, 15);
  const StandRecord& start = StandBefore[1];
  EXPECT_NEAR(start.TPA, 600, 1e-3);
  EXPECT_LE(start.MinClass, start.MaxClass);
  StandAfter[1] = start;

  Grow(2, 20);
  const StandRecord& before = StandBefore[2];
  // Trigger 50 and target 60, both basal area; the grown stand must be due before ThinStand is
  // tried.
  ASSERT_TRUE(ThinningDue(before, 50, 60, kTriggerBasalArea, kTargetBasalArea)) << before.BA;
  StandRecord& after = StandAfter[2];
  after.Age = before.Age;
  after.HD = before.HD;
  after.ThinCode = kCodeAfterThin;
  // ThinStand returns the basal area it reached, here exactly the target of 60.
  EXPECT_EQ(ThinStand(notes, kTargetBasalArea, 60, StandIsThinned, before, after), 60.0);
  Describe(StandAfter, 2, 20);
  // Thinning may only take trees away, class by class.
  for (int k = 1; k <= 35; ++k) {
    EXPECT_LE(after.DiameterClass[k].TPA, before.DiameterClass[k].TPA) << k;
  }
  EXPECT_NEAR(after.TPA, ClassSum(after), 1e-9);
  // Set only after the thinning, so the growth to 25 takes the thinned-stand branch.
  StandIsThinned = true;

  CalculateRemovedComponent(before, after, DoVol, StandRemoved[2]);
  const StandRecord& removed = StandRemoved[2];
  EXPECT_GT(removed.TPA, 0.1);
  // The removed stand must equal before minus after in trees, basal area and the totalled member
  // 5.
  EXPECT_NEAR(removed.TPA, before.TPA - after.TPA, 1e-9);
  EXPECT_NEAR(removed.BA, before.BA - after.BA, 1e-9);
  EXPECT_NEAR(removed.Totals[5], before.Totals[5] - after.Totals[5], 1e-6);
  EXPECT_GT(removed.QMD, 0.0);

  Grow(3, 25);
  const StandRecord& grown = StandBefore[3];
  EXPECT_LE(grown.TPA, after.TPA + 1e-9);
  EXPECT_GT(grown.QMD, after.QMD);
  // No note about the minimum diameter or a missing Weibull shape may appear anywhere in the
  // chain.
  for (const std::string& told : notes.told) {
    EXPECT_EQ(told.find("minimum diameter"), std::string::npos);
    EXPECT_EQ(told.find("no Weibull shape"), std::string::npos);
  }
}

}  // namespace
}  // namespace grovix
