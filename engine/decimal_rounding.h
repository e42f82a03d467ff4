#pragma once

#include <cstdint>

// Rounding of the display masks: a value to a number of decimals, halves away from zero, on its
// 15-significant-digit decimal form, so 1.005 rounds as the 1.005 it was written as and not as
// the 1.00499999... that the machine holds.
namespace grovix {

// |value| rounded: the decimal digits of `kept` (none when it is 0) followed by `zeros` zeros,
// the last `decimals` of all these digits standing after the decimal point.
struct RoundedDecimal {
  std::uint64_t kept = 0;
  int zeros = 0;
};

// |value| (finite) to `decimals` (0 or more) places.
RoundedDecimal RoundDecimal(double value, int decimals);

}  // namespace grovix
