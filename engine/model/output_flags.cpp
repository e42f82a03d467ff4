#include "engine/model/output_flags.h"

namespace grovix {

bool CordsShown(const OutputFlags& DoVol) {
  return DoVol[kDoCords] && (DoVol[kDoCubic0] || DoVol[kDoCubic4] || DoVol[kDoCubic8]);
}

}  // namespace grovix
