#pragma once

#include <cstdint>

#include "engine/services/based_array.h"

namespace grovix {

// The outputs chosen for a run, one flag per output 1 to 17 (DoVol). The output table
// (output_table.h) gives the group, the class members and the heading words of each output.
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
  kDoCords = 17,  // cords of every chosen cubic volume
};

// The outputs with a row of the output table; the cords (kDoCords) follow the last of them.
inline constexpr std::int16_t kFirstOutput = kDoCubic0;
inline constexpr std::int16_t kLastOutput = kDoDryMerch8;

}  // namespace grovix
