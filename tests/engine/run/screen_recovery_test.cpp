#include "engine/run/screen_recovery.h"

#include <gtest/gtest.h>

#include <cstdint>

// What the input screens make of recovered run parameters, as their "Continue" reads them back.
// That both front ends store alike is shown on whole settings files by
// tests/ui/screens/front_ends_test.cpp.
namespace grovix {
namespace {

// A stored trigger scrolls its hazard list to the nearest class, within the list's six items,
// however far outside them it lies.
TEST(HazardListPosition, TheNearestItemWithinTheList) {
  const struct {
    double trigger;
    std::int16_t item;
  } cases[] = {{-40000, 0}, {-1, 0}, {0.5, 0}, {1, 1},   {1.5, 2},
               {3.5, 4},    {5, 5},  {5.4, 5}, {120, 5}, {1e300, 5}};
  for (const auto& c : cases) {
    EXPECT_EQ(HazardListPosition(c.trigger), c.item) << c.trigger;
  }
}

// Under the Arkansas and Texas models the lists read "low" and "high" where the Mississippi
// model's read "very low" and "very high": the classes read back are those of the words.
TEST(RecoveredScheduleEntries, HazardTriggersReadBackAsTheClassOfTheirWord) {
  const struct {
    std::int16_t kind;
    double stored;
    double read;
  } cases[] = {
      {kTriggerArkansas, 1, 2},    {kTriggerArkansas, 5, 4},    {kTriggerTexas, 1, 2},
      {kTriggerTexas, 120, 4},     {kTriggerArkansas, -3, 0},   {kTriggerArkansas, 3.5, 4},
      {kTriggerMississippi, 1, 1}, {kTriggerMississippi, 5, 5}, {kTriggerMississippi, 2.5, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + ": " + std::to_string(c.stored));
    RunParameters p;
    p.ThinTriggerMethod = c.kind;
    p.ThinTrigger[4] = c.stored;
    p.ThinTarget[4] = 70;
    const ScheduleEntries e = RecoveredScheduleEntries(p, c.kind);
    EXPECT_EQ(e.TriggerKind, c.kind);
    EXPECT_EQ(e.Trigger[4], c.read);
    EXPECT_EQ(e.Target[4], 70);
  }
}

// A number trigger reads back as its box shows it; a hazard trigger whose model is not chosen
// falls back to the number boxes, which a program just started has empty.
TEST(RecoveredScheduleEntries, NumberTriggersAndTheFallBack) {
  RunParameters p;
  p.ThinTriggerMethod = kTriggerDensityIndex;
  p.ThinMethod = kTargetTreesPerAcre;
  p.ThinTrigger[2] = 312.25;
  p.ThinTarget[2] = 250;
  ScheduleEntries e = RecoveredScheduleEntries(p, kTriggerDensityIndex);
  EXPECT_EQ(e.TargetKind, kTargetTreesPerAcre);
  EXPECT_EQ(e.Trigger[2], 312.25);
  EXPECT_EQ(e.Target[2], 250);

  p.ThinTriggerMethod = kTriggerTexas;
  p.ThinTrigger[2] = 3;
  e = RecoveredScheduleEntries(p, kTriggerBasalArea);
  EXPECT_EQ(e.TriggerKind, kTriggerBasalArea);
  EXPECT_EQ(e.Trigger[2], 0);
  EXPECT_EQ(e.Target[2], 250);
}

// Every number as its box shows it (a blank for 0, which counts as filled in), the base age
// option of exactly 25 or else 50, and the history boxes enabled with the answer "Yes".
TEST(RecoveredStandEntries, AsTheStandScreenShowsThem) {
  RunParameters p;
  p.StartAge = 25;
  p.FinalAge = 45;
  p.SI = 70;
  p.BaseAge = 30;
  p.TP = 0;
  p.Thinned = true;
  p.TimesPrevThin = 2;
  p.AgeThinned = 20;
  p.ThinBA = 80.5;
  p.CuftPerCord = 86;
  p.DoVol[3] = true;
  StandEntries e = RecoveredStandEntries(p);
  EXPECT_EQ(e.StartAge, 25);
  EXPECT_EQ(e.FinalAge, 45);
  EXPECT_EQ(e.SiteIndex, 70);
  EXPECT_EQ(e.Height, 0);
  EXPECT_FALSE(e.BaseAge25);
  EXPECT_EQ(e.TreesPlanted, 0);
  EXPECT_FALSE(e.TreesPlantedEmpty);
  EXPECT_TRUE(e.Thinned);
  EXPECT_TRUE(e.AgeLastThinnedEnabled);
  EXPECT_EQ(e.TimesPrevThin, 2);
  EXPECT_EQ(e.AgeLastThinned, 20);
  EXPECT_EQ(e.BALast, 80.5);
  EXPECT_EQ(e.Cuft, 86);
  EXPECT_TRUE(e.Outputs[3]);
  EXPECT_FALSE(e.Outputs[1]);

  p.BaseAge = 25;
  p.Thinned = false;
  e = RecoveredStandEntries(p);
  EXPECT_TRUE(e.BaseAge25);
  EXPECT_FALSE(e.AgeLastThinnedEnabled);
}

}  // namespace
}  // namespace grovix
