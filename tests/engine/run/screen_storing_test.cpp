#include "engine/run/screen_storing.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/services/errors.h"
#include "tests/support/test_desktop.h"

namespace grovix {
namespace {

using testing::TestDesktop;

// Parameters as a settings file gives them back: a history typed in, the Texas model's landform,
// and the stand arrays of an earlier run.
void ReadBack(TestDesktop& t, bool thinned) {
  RunParameters& p = t.ctx.params;
  p.Thinned = thinned;
  p.StandIsThinned = !thinned;  // as an earlier run or option click left it
  p.TimesPrevThin = 2;
  p.AgeThinned = 20;
  p.ThinBA = 80;
  p.ThinTS = 650;
  p.SPB.TX = true;
  p.SPB.landform = 1;
  t.ctx.StandBefore[3].TPA = 400;
  t.ctx.StandAfter[3].TPA = 300;
  t.ctx.StandRemoved[3].TPA = 100;
}

// The history stays only for a stand thinned before; the landform words follow the landform and
// the stand arrays of the earlier run are cleared either way.
TEST(StoreAsTheScreensWould, AsTheThreeScreensStoreWhatTheyShow) {
  const struct {
    bool thinned;
    std::int16_t times;
    double age, ba, ts;
  } cases[] = {{true, 2, 20, 80, 650}, {false, 0, 0, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.thinned ? "thinned before" : "not thinned before");
    TestDesktop t;
    ReadBack(t, c.thinned);
    StoreAsTheScreensWould(t.ctx);
    const RunParameters& p = t.ctx.params;
    EXPECT_EQ(p.StandIsThinned, c.thinned);
    EXPECT_EQ(p.TimesPrevThin, c.times);
    EXPECT_EQ(p.AgeThinned, c.age);
    EXPECT_EQ(p.ThinBA, c.ba);
    EXPECT_EQ(p.ThinTS, c.ts);
    EXPECT_EQ(p.SPB.LandformText, " bottom");
    EXPECT_EQ(t.ctx.StandBefore[3].TPA, 0);
    EXPECT_EQ(t.ctx.StandAfter[3].TPA, 0);
    EXPECT_EQ(t.ctx.StandRemoved[3].TPA, 0);
  }
}

// Without the Texas model the words stay as they were; a landform outside the three is an index
// outside their table.
TEST(StoreAsTheScreensWould, LandformWordsOnlyForTheTexasModel) {
  HazardOptions spb;
  spb.landform = 0;
  spb.LandformText = "n other";
  StoreLandformWords(spb);
  EXPECT_EQ(spb.LandformText, "n other");
  spb.TX = true;
  StoreLandformWords(spb);
  EXPECT_EQ(spb.LandformText, " ridge");
  spb.landform = 7;
  EXPECT_THROW(StoreLandformWords(spb), RuntimeError);
}

}  // namespace
}  // namespace grovix
