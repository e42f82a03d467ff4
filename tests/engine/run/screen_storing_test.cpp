#include "engine/run/screen_storing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/services/errors.h"
#include "tests/engine/run/valid_stand.h"
#include "tests/support/test_desktop.h"

// What each input screen's "Continue" stores from the entries it shows, with the checks and
// messages on the way.
namespace grovix {
namespace {

using testing::TestDesktop;
using testing::ValidStand;

// The stand arrays are cleared even when the first rule fails; what was stored before the
// failing rule stays stored; a range question answered Yes goes on, No stops at it.
TEST(CheckAndStoreStand, ClearsChecksAsksAndStores) {
  const struct {
    const char* what;
    double startAge;
    double basalArea;
    std::vector<MsgAnswer> answers;
    StandCheck stop;
    std::size_t messages;
    double storedStartAge;
  } cases[] = {
      {"a valid stand", 15, 0, {}, StandCheck::Pass, 0, 15},
      {"no starting age", 0, 0, {}, StandCheck::R1, 1, 99},
      {"starting age 22", 22, 0, {}, StandCheck::R10, 1, 22},
      {"basal area 140, accepted", 15, 140, {MsgAnswer::Yes}, StandCheck::Pass, 1, 15},
      {"basal area 140, refused", 15, 140, {MsgAnswer::No}, StandCheck::Q1, 1, 15},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TestDesktop t;
    t.ctx.params.StartAge = 99;
    t.ctx.StandBefore[3].TPA = 400;
    t.dialogs.answers = {c.answers.begin(), c.answers.end()};
    StandEntries e = ValidStand();
    e.StartAge = c.startAge;
    e.BasalArea = c.basalArea;
    const StandFinding found = CheckAndStoreStand(t.ctx, e);
    EXPECT_EQ(found.check, c.stop);
    EXPECT_EQ(t.dialogs.shown.size(), c.messages);
    EXPECT_EQ(t.ctx.params.StartAge, c.storedStartAge);
    EXPECT_EQ(t.ctx.StandBefore[3].TPA, 0);
  }
}

// The history stays only for a stand thinned before, and the simulated stand starts as the
// answer says.
TEST(StoreThinningHistory, OnlyAStandThinnedBeforeKeepsItsHistory) {
  for (const bool thinned : {true, false}) {
    SCOPED_TRACE(thinned ? "thinned before" : "not thinned before");
    RunParameters p;
    p.Thinned = thinned;
    p.StandIsThinned = !thinned;  // as an earlier run or option click left it
    p.TimesPrevThin = 2;
    p.AgeThinned = 20;
    p.ThinBA = 80;
    p.ThinTS = 650;
    StoreThinningHistory(p);
    EXPECT_EQ(p.StandIsThinned, thinned);
    EXPECT_EQ(p.TimesPrevThin, thinned ? 2 : 0);
    EXPECT_EQ(p.AgeThinned, thinned ? 20 : 0);
    EXPECT_EQ(p.ThinBA, thinned ? 80 : 0);
    EXPECT_EQ(p.ThinTS, thinned ? 650 : 0);
  }
}

// The landform and its words are stored only with the Texas model; a landform outside the three
// is an index outside their table.
TEST(StoreHazardOptions, LandformOnlyWithTheTexasModel) {
  HazardOptions spb;
  spb.landform = kLandformBottom;
  spb.LandformText = " bottom";
  StoreHazardOptions({true, false, true, kLandformOther}, spb);
  EXPECT_TRUE(spb.AR);
  EXPECT_FALSE(spb.TX);
  EXPECT_TRUE(spb.MS);
  EXPECT_EQ(spb.landform, kLandformBottom);
  EXPECT_EQ(spb.LandformText, " bottom");
  StoreHazardOptions({false, true, false, kLandformOther}, spb);
  EXPECT_EQ(spb.landform, kLandformOther);
  EXPECT_EQ(spb.LandformText, "n other");
  EXPECT_THROW(StoreHazardOptions({false, true, false, 7}, spb), RuntimeError);
}

// A hazard trigger is offered only with its model; a schedule triggered by a model not chosen
// falls back to basal area.
TEST(FallBackToOfferedTrigger, AHazardTriggerNeedsItsModel) {
  const struct {
    std::int16_t kind;
    bool ar, tx, ms;
    std::int16_t after;
  } cases[] = {
      {kTriggerArkansas, true, false, false, kTriggerArkansas},
      {kTriggerArkansas, false, true, true, kTriggerBasalArea},
      {kTriggerTexas, true, false, true, kTriggerBasalArea},
      {kTriggerTexas, false, true, false, kTriggerTexas},
      {kTriggerMississippi, true, true, false, kTriggerBasalArea},
      {kTriggerMississippi, false, false, true, kTriggerMississippi},
      {kTriggerDensityIndex, false, false, false, kTriggerDensityIndex},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    RunParameters p;
    p.ThinTriggerMethod = c.kind;
    p.SPB.AR = c.ar;
    p.SPB.TX = c.tx;
    p.SPB.MS = c.ms;
    EXPECT_EQ(FallBackToOfferedTrigger(p), c.after != c.kind);
    EXPECT_EQ(p.ThinTriggerMethod, c.after);
  }
}

TEST(HazardClassOfWord, TheFirstClassWhoseWordMatches) {
  const struct {
    const char* word;
    double hazardClass;
  } cases[] = {{"no thinning", 0}, {"very low", 1},  {"low", 2},  {"medium", 3},
               {"high", 4},        {"very high", 5}, {"High", 0}, {" low", 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(HazardClassOfWord(c.word), c.hazardClass) << c.word;
  }
}

// Every row is stored, inside the age span or not; each row with a trigger but no target gets
// its own message, and the rows come back in order.
TEST(StoreSchedule, RowsWithATriggerButNoTargetAreToldAndReturned) {
  TestDesktop t;
  ScheduleEntries e;
  e.TriggerKind = kTriggerTreesPerAcre;
  e.TargetKind = kTargetDensityIndex;
  e.Trigger[0] = 500;
  e.Target[0] = 300;
  e.Trigger[2] = 90;
  e.Trigger[8] = 0.5;
  e.Target[5] = 50;  // a target without a trigger thins nothing, and passes
  EXPECT_EQ(StoreSchedule(t.ctx, e), (std::vector<std::int16_t>{2, 8}));
  ASSERT_EQ(t.dialogs.shown.size(), 2u);
  EXPECT_EQ(t.dialogs.shown[0].text, NoTargetMessage().text);
  EXPECT_EQ(t.dialogs.shown[0].title, "");
  EXPECT_EQ(t.dialogs.shown[0].buttons, MsgButtons::OK);
  const RunParameters& p = t.ctx.params;
  EXPECT_EQ(p.ThinTriggerMethod, kTriggerTreesPerAcre);
  EXPECT_EQ(p.ThinMethod, kTargetDensityIndex);
  EXPECT_EQ(p.ThinTrigger[0], 500);
  EXPECT_EQ(p.ThinTarget[0], 300);
  EXPECT_EQ(p.ThinTrigger[8], 0.5);
  EXPECT_EQ(p.ThinTarget[5], 50);
}

}  // namespace
}  // namespace grovix
