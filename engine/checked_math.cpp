#include "engine/checked_math.h"

#include <cmath>

#include "engine/errors.h"

namespace grovix {

double Checked(double x) {
  if (std::isnan(x)) {
    RaiseError(kErrInvalidCall);
  }
  if (std::isinf(x)) {
    RaiseError(kErrOverflow);
  }
  return x;
}

double Div(double numerator, double denominator) {
  if (denominator == 0.0) {
    RaiseError(kErrDivisionByZero);
  }
  return Checked(numerator / denominator);
}

double Sqrt(double x) {
  if (x < 0.0 || std::isnan(x)) {
    RaiseError(kErrInvalidCall);
  }
  return Checked(std::sqrt(x));
}

double Log(double x) {
  if (!(x > 0.0)) {
    RaiseError(kErrInvalidCall);
  }
  return Checked(std::log(x));
}

double Exp(double x) {
  return Checked(std::exp(Checked(x)));
}

double Pow(double base, double exponent) {
  Checked(base);
  Checked(exponent);
  if (base == 0.0 && exponent < 0.0) {
    RaiseError(kErrDivisionByZero);
  }
  if (base < 0.0 && std::trunc(exponent) != exponent) {
    RaiseError(kErrInvalidCall);
  }
  return Checked(std::pow(base, exponent));
}

double RoundHalfEven(double x) {
  return std::nearbyint(Checked(x));
}

std::int16_t CInt(double x) {
  const double r = RoundHalfEven(x);
  if (r < -32768.0 || r > 32767.0) {
    RaiseError(kErrOverflow);
  }
  return static_cast<std::int16_t>(r);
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

void CheckIndex(long index, long lo, long hi) {
  if (index < lo || index > hi) {
    RaiseError(kErrSubscript);
  }
}

}  // namespace grovix
