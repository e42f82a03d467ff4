/*
 * Tests a run's output flags: whether any cubic volume is chosen, and whether cords can be shown.
 */
#include "engine/model/output_flags.h"

namespace grovix {

bool AnyCubicVolume(const OutputFlags& DoVol) {
  return DoVol[kDoCubic0] || DoVol[kDoCubic4] || DoVol[kDoCubic8];
}

bool CordsShown(const OutputFlags& DoVol) {
  // The cords flag alone gives false, because cords are only given for a chosen cubic volume.
  return DoVol[kDoCords] && AnyCubicVolume(DoVol);
}

}  // namespace grovix
