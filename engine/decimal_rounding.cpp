#include "engine/decimal_rounding.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

namespace grovix {
namespace {

template <std::uint64_t Base>
constexpr std::array<std::uint64_t, 20> PowersOf() {
  std::array<std::uint64_t, 20> powers{};
  powers[0] = 1;
  for (std::size_t n = 1; n < powers.size(); ++n) {
    powers[n] = powers[n - 1] * Base;
  }
  return powers;
}
constexpr std::array<std::uint64_t, 20> kPowersOf10 = PowersOf<10>();  // up to 10^19
constexpr std::array<std::uint64_t, 20> kPowersOf5 = PowersOf<5>();    // up to 5^19

constexpr int kSignificant = 15;
constexpr std::uint64_t kLowestSignificand = kPowersOf10[kSignificant - 1];  // 10^14
constexpr std::uint64_t kSignificandLimit = kPowersOf10[kSignificant];       // 10^15

using Wide = unsigned __int128;

// A value to 15 significant digits: significand × 10^(exponent − 14), the significand in
// [10^14, 10^15), or 0 for zero.
struct FifteenDigits {
  std::uint64_t significand = 0;
  int exponent = 0;
};

// The value m × 2^e times 10^k (0 <= k <= 19), exactly: m × 5^k × 2^(e + k), split into its whole
// units and the remainder below them, out of 2^shift.
struct ScaledValue {
  std::uint64_t units = 0;
  Wide remainder = 0;
  int shift = 0;  // 0 when the product is a whole number
};

// False when the product leaves 64 bits of whole units or 128 bits of remainder (an exponent
// guess far off).
bool ScaleByPowerOf10(std::uint64_t m, int e, int k, ScaledValue& scaled) {
  const Wide product = static_cast<Wide>(m) * kPowersOf5[static_cast<std::size_t>(k)];
  const int up = e + k;
  if (up >= 0) {
    if (up > 10) {
      return false;
    }
    scaled = ScaledValue{static_cast<std::uint64_t>(product << up), 0, 0};
    return true;
  }
  const int down = -up;
  if (down >= 127) {
    return false;
  }
  scaled = ScaledValue{static_cast<std::uint64_t>(product >> down),
                       product & ((static_cast<Wide>(1) << down) - 1), down};
  return true;
}

// The 15 significant digits of a positive normal value from 10^-5 up to 10^15 in whole-number
// arithmetic: the value times 10^(14 − exponent), rounded to nearest with ties to even. False
// outside that range.
bool ExactFifteenDigits(double value, FifteenDigits& digits) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  const int biased = static_cast<int>(bits >> 52);
  if (biased == 0) {
    return false;  // subnormal
  }
  const std::uint64_t m = (bits & ((1ULL << 52) - 1)) | (1ULL << 52);
  const int e = biased - 1075;
  // 10^exponent <= value < 10^(exponent + 1): log10(2) ~ 1233 / 4096 gives it or one less.
  int exponent = ((biased - 1023) * 1233) >> 12;
  ScaledValue scaled;
  for (int tries = 0; tries < 3; ++tries) {
    const int k = kSignificant - 1 - exponent;
    if (k < 0 || k >= static_cast<int>(kPowersOf5.size()) || !ScaleByPowerOf10(m, e, k, scaled)) {
      return false;
    }
    if (scaled.units < kLowestSignificand) {
      --exponent;
    } else if (scaled.units >= kSignificandLimit) {
      ++exponent;
    } else {
      break;
    }
  }
  if (scaled.units < kLowestSignificand || scaled.units >= kSignificandLimit) {
    return false;
  }
  std::uint64_t significand = scaled.units;
  if (scaled.shift > 0) {
    const Wide half = static_cast<Wide>(1) << (scaled.shift - 1);
    if (scaled.remainder > half || (scaled.remainder == half && (significand & 1) != 0)) {
      ++significand;
    }
  }
  if (significand == kSignificandLimit) {
    significand = kLowestSignificand;
    ++exponent;
  }
  digits = FifteenDigits{significand, exponent};
  return true;
}

// The 15 significant digits of any finite positive value, from its exact printing with 14
// decimals in scientific form ("d.dddddddddddddde+XX").
FifteenDigits PrintedFifteenDigits(double value) {
  char buf[40];
  const std::to_chars_result printed =
      std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, kSignificant - 1);
  FifteenDigits digits;
  const char* c = buf;
  for (; c != printed.ptr && *c != 'e'; ++c) {
    if (*c >= '0' && *c <= '9') {
      digits.significand = digits.significand * 10 + static_cast<std::uint64_t>(*c - '0');
    }
  }
  if (c != printed.ptr) {
    const char* exponent = c + 1;
    if (*exponent == '+') {
      ++exponent;
    }
    std::from_chars(exponent, printed.ptr, digits.exponent);
  }
  return digits;
}

// |value| to 15 significant digits, to nearest with ties to even, as the C library prints it.
FifteenDigits RoundToFifteenDigits(double value) {
  const double magnitude = std::fabs(value);
  FifteenDigits digits;
  if (magnitude == 0) {
    return digits;
  }
  if (!ExactFifteenDigits(magnitude, digits)) {
    digits = PrintedFifteenDigits(magnitude);
  }
  return digits;
}

}  // namespace

RoundedDecimal RoundDecimal(double value, int decimals) {
  RoundedDecimal clear;
  if (RoundDecimalClearOfHalf(std::fabs(value), decimals, clear)) {
    return clear;
  }
  const FifteenDigits digits = RoundToFifteenDigits(value);
  // Digits of the significand below the last decimal kept; none dropped means zeros to pad.
  const int dropped = kSignificant - 1 - digits.exponent - decimals;
  RoundedDecimal rounded;
  if (dropped <= 0) {
    rounded.kept = digits.significand;
    rounded.zeros = -dropped;
  } else if (dropped <= kSignificant) {
    const std::size_t at = static_cast<std::size_t>(dropped);
    rounded.kept = digits.significand / kPowersOf10[at];
    if ((digits.significand / kPowersOf10[at - 1]) % 10 >= 5) {
      ++rounded.kept;  // a half goes away from zero
    }
  }
  // Otherwise even the first digit stands below the half of the last place kept: 0.
  if (rounded.kept == 0) {
    rounded.zeros = 0;
  }
  return rounded;
}

}  // namespace grovix
