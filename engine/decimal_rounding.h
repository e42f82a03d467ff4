#pragma once

#include <array>
#include <cmath>
#include <cstddef>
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

namespace rounding_detail {

// Powers of ten held exactly by a double, 10^0 to 10^22.
template <std::size_t N>
constexpr std::array<double, N> DoublePowersOf10() {
  std::array<double, N> powers{};
  double power = 1;
  for (double& p : powers) {
    p = power;
    power *= 10;
  }
  return powers;
}
inline constexpr std::array<double, 23> kDoublePowersOf10 = DoublePowersOf10<23>();

// The value times 10^decimals lies below 10^14, so its 15-digit form keeps at least one digit
// below the last decimal kept, and the rounded value fits a whole number.
inline constexpr double kScaledLimit = 1e14;

// The value's 15-digit form lies within half a unit of its 15th digit of the value, at most
// 0.5 * 10^-14 of it; the scaled product is off by at most 2^-53 of itself. A scaled value whose
// fraction stands farther than 10^-14 of it from one half therefore rounds the same way from
// the 15-digit form as from the product.
inline constexpr double kHalfMargin = 1e-14;

}  // namespace rounding_detail

// The rounding of RoundDecimal for a magnitude whose scaled fraction is clearly below or above
// one half, from the product in floating point alone (the common case, kept inline for the
// report cells). False when the fraction is too close to one half to tell, or the value is too
// large: RoundDecimal then decides.
inline bool RoundDecimalClearOfHalf(double magnitude, int decimals, RoundedDecimal& rounded) {
  using namespace rounding_detail;
  if (decimals < 0 || decimals >= static_cast<int>(kDoublePowersOf10.size())) {
    return false;
  }
  const double scaled = magnitude * kDoublePowersOf10[static_cast<std::size_t>(decimals)];
  if (!(scaled < kScaledLimit)) {
    return false;
  }
  // Below 10^14 the signed conversions are exact and take one instruction each.
  const std::int64_t whole = static_cast<std::int64_t>(scaled);  // the fraction dropped
  const double fraction = scaled - static_cast<double>(whole);   // exact below 2^52
  if (!(std::fabs(fraction - 0.5) > scaled * kHalfMargin)) {
    return false;
  }
  rounded.kept = static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
  rounded.zeros = 0;
  return true;
}

}  // namespace grovix
