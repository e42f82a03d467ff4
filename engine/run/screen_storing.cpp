#include "engine/run/screen_storing.h"

namespace grovix {

void StoreThinningHistory(RunParameters& p) {
  p.StandIsThinned = p.Thinned;
  if (!p.Thinned) {
    p.TimesPrevThin = 0;
    p.AgeThinned = 0;
    p.ThinBA = 0;
    p.ThinTS = 0;
  }
}

void StoreLandformWords(HazardOptions& SPB) {
  if (SPB.TX) {
    SPB.LandformText = LandformWords(SPB.landform);
  }
}

void StoreAsTheScreensWould(ProgramContext& ctx) {
  ctx.ClearStandArrays();
  StoreThinningHistory(ctx.params);
  StoreLandformWords(ctx.params.SPB);
}

}  // namespace grovix
