#pragma once

#include <cmath>
#include <cstdint>

#include "engine/services/errors.h"

// Checked arithmetic for the model: every fault (division by zero, overflow, square root or
// logarithm of a bad value, a 16-bit overflow) raises a RuntimeError instead of passing on a
// NaN or an infinity. The checks are inline, so the model's loops pay a compare or two per
// operation and only raising the error leaves the line (called out of line, a whole text run
// takes about 4% more instructions).
namespace grovix {

// Raises the error of a value that is not a finite number: an overflow for an infinity, an
// invalid call for a NaN.
[[noreturn]] void RaiseNotFinite(double x);

// Returns x when it is a finite number; an infinity raises an overflow, a NaN an invalid call.
inline double Checked(double x) {
  if (!std::isfinite(x)) [[unlikely]] {
    RaiseNotFinite(x);
  }
  return x;
}

// Zero denominator: division by zero.
inline double Div(double numerator, double denominator) {
  if (denominator == 0.0) [[unlikely]] {
    RaiseError(kErrDivisionByZero);
  }
  return Checked(numerator / denominator);
}

// x < 0: invalid call.
inline double Sqrt(double x) {
  if (x < 0.0 || std::isnan(x)) [[unlikely]] {
    RaiseError(kErrInvalidCall);
  }
  return Checked(std::sqrt(x));
}

// x <= 0: invalid call.
inline double Log(double x) {
  if (!(x > 0.0)) [[unlikely]] {
    RaiseError(kErrInvalidCall);
  }
  return Checked(std::log(x));
}

// Too large: overflow.
inline double Exp(double x) {
  return Checked(std::exp(Checked(x)));
}

// base ^ exponent as the BASIC operator: a negative base needs a whole exponent, zero to a
// negative power is a division by zero. Out of line on purpose: the library's pow is called for
// every exponent, also where the compiler would turn a constant 2 into a product.
double Pow(double base, double exponent);

// A double rounded half-to-even, without range check (for values that stay doubles).
inline double RoundHalfEven(double x) {
  return std::nearbyint(Checked(x));
}

// Rounds to the nearest integer, a half going to the even neighbour; outside -32768..32767
// raises an overflow.
inline std::int16_t CInt(double x) {
  const double r = RoundHalfEven(x);
  if (r < -32768.0 || r > 32767.0) [[unlikely]] {
    RaiseError(kErrOverflow);
  }
  return static_cast<std::int16_t>(r);
}

// 16-bit integer arithmetic with overflow errors.
std::int16_t Add16(std::int32_t a, std::int32_t b);
std::int16_t Sub16(std::int32_t a, std::int32_t b);
std::int16_t Mul16(std::int32_t a, std::int32_t b);

// Raises "Subscript out of range" unless lo <= index <= hi.
inline void CheckIndex(long index, long lo, long hi) {
  if (index < lo || index > hi) [[unlikely]] {
    RaiseError(kErrSubscript);
  }
}

}  // namespace grovix
