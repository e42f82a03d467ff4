#pragma once

#include "engine/services/based_array.h"

namespace grovix {

// The outputs chosen for a run, one flag per output 1 to 17 (DoVol): 1 to 3 cubic feet to a 0-,
// 4- and 8-inch top; 4 to 6 International 1/4-inch, Doyle and Scribner board feet; 7 to 11
// green and 12 to 16 dry weights (total, woody component, bole, stem to a 4- and an 8-inch top);
// 17 cords of every chosen cubic volume.
using OutputFlags = BasedArray<bool, 1, 17>;

enum OutputFlag : int {
  kDoCubic0 = 1,
  kDoCubic4 = 2,
  kDoCubic8 = 3,
  kDoIntl = 4,
  kDoDoyle = 5,
  kDoScribner = 6,
  kDoGreenTotal = 7,
  kDoGreenWoody = 8,
  kDoGreenBole = 9,
  kDoGreenMerch4 = 10,
  kDoGreenMerch8 = 11,
  kDoDryTotal = 12,
  kDoDryWoody = 13,
  kDoDryBole = 14,
  kDoDryMerch4 = 15,
  kDoDryMerch8 = 16,
  kDoCords = 17,
};

// Any of the three cubic volumes (1 to 3: 0-, 4- and 8-inch tops) is chosen.
bool AnyCubicVolume(const OutputFlags& DoVol);

// Cords are filled and shown when they are asked for (17) and at least one cubic volume (1 to 3)
// is chosen.
bool CordsShown(const OutputFlags& DoVol);

}  // namespace grovix
