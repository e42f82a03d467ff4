#include "engine/model/output_flags.h"

namespace grovix {

bool CordsShown(const OutputFlags& DoVol) {
  return DoVol[kDoCords] && (DoVol[kDoCubic0] || DoVol[kDoCubic0 + 1] || DoVol[kDoCubic0 + 2]);
}

}  // namespace grovix
