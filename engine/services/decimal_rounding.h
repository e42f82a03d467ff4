#pragma once

#include <string>

// Rounding of the display masks: a value to a number of decimals, halves away from zero, on its
// 15-significant-digit decimal form, so 1.005 rounds as the 1.005 it was written as and not as
// the 1.00499999... that the machine holds.
namespace grovix {

// A value's magnitude rounded to a number of decimals, as decimal digits.
struct RoundedDigits {
  std::string whole;     // the digits before the point, without leading zeros ("" below 1)
  std::string fraction;  // exactly `decimals` digits
};

// |value| (finite) to `decimals` (0 or more) places: its 15 significant digits, printed exactly
// and rounded to nearest with ties to even, rounded again to the places asked for with a half
// going away from zero.
RoundedDigits RoundDecimal(double value, int decimals);

}  // namespace grovix
