/*
 * Out-of-line parts of the checked arithmetic: the error for a non-finite value, the BASIC power,
 * and 16-bit sums, differences and products that are worked out wider and then narrowed, with an
 * overflow outside -32768..32767.
 */
#include "engine/services/checked_math.h"

#include <cmath>

#include "engine/services/errors.h"

namespace grovix {

void RaiseNotFinite(double x) {
  RaiseError(std::isnan(x) ? kErrInvalidCall : kErrOverflow);
}

double Pow(double base, double exponent) {
  Checked(base);
  Checked(exponent);
  // Checked before pow, which would give an infinity for 0^-1.
  if (base == 0.0 && exponent < 0.0) {
    RaiseError(kErrDivisionByZero);
  }
  // (-8)^(1/3) fails here, while (-2)^3 passes and gives -8.
  if (base < 0.0 && std::trunc(exponent) != exponent) {
    RaiseError(kErrInvalidCall);
  }
  return Checked(std::pow(base, exponent));
}

namespace {
std::int16_t Narrow16(std::int32_t v) {
  if (v < -32768 || v > 32767) {
    RaiseError(kErrOverflow);
  }
  return static_cast<std::int16_t>(v);
}
}  // namespace

std::int16_t Add16(std::int32_t a, std::int32_t b) {
  return Narrow16(a + b);
}
std::int16_t Sub16(std::int32_t a, std::int32_t b) {
  return Narrow16(a - b);
}
std::int16_t Mul16(std::int32_t a, std::int32_t b) {
  return Narrow16(static_cast<std::int32_t>(static_cast<std::int64_t>(a) * b));
}

}  // namespace grovix
