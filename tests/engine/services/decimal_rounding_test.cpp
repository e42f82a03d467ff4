// Rounding of the display masks: every report cell, the workbook's sentences and the Weibull
// message round through RoundDecimal, so it must hold for every value, not only for the ones a
// run happens to produce.
#include "engine/services/decimal_rounding.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace grovix {
namespace {

struct RoundingCase {
  double value;
  int decimals;
  const char* whole;
  const char* fraction;
};

TEST(RoundDecimal, HandWorkedValues) {
  const RoundingCase cases[] = {
      {0.0, 2, "", "00"},
      {-0.0, 1, "", "0"},
      {-3.14159, 3, "3", "142"},  // the magnitude
      {2.5, 0, "3", ""},          // a half goes away from zero, not to the even neighbour
      {0.5, 0, "1", ""},
      {0.125, 2, "", "13"},  // an exact binary half
      // Held as 1.00499999999999989..., 2.67499999999999982..., 0.28499999999999997... and
      // 4.34999999999999964...: rounded as they were written.
      {1.005, 2, "1", "01"},
      {2.675, 2, "2", "68"},
      {0.285, 2, "", "29"},
      {4.35, 1, "4", "4"},
      // The largest double below one half reads 0.500000000000000 to 15 digits.
      {0.49999999999999994, 0, "1", ""},
      {0.00049999999999999, 3, "", "000"},  // 4.99999999999990e-04: below the half
      {9.995, 2, "10", "00"},               // the carry runs through the point
      {0.0995, 3, "", "100"},
      {999.96, 1, "1000", "0"},
      // A value halfway between two 15-digit decimals takes the even one before it is rounded
      // to its places.
      {100000000000000.5, 0, "100000000000000", ""},
      {100000000000001.5, 0, "100000000000002", ""},
      {1000000000000005.0, 0, "1000000000000000", ""},
      {1000000000000015.0, 0, "1000000000000020", ""},
      // Digits beyond the 15th are zeros.
      {123456789012345678.0, 0, "123456789012346000", ""},
      {1e-300, 3, "", "000"},
      {std::numeric_limits<double>::denorm_min(), 2, "", "00"},
      {1e-7, 9, "", "000000100"},
  };
  for (const RoundingCase& c : cases) {
    const RoundedDigits rounded = RoundDecimal(c.value, c.decimals);
    EXPECT_EQ(rounded.whole, c.whole) << c.value << " to " << c.decimals;
    EXPECT_EQ(rounded.fraction, c.fraction) << c.value << " to " << c.decimals;
  }
}

TEST(RoundDecimal, TheLargestValueKeepsAllItsWholeDigits) {
  const RoundedDigits rounded = RoundDecimal(DBL_MAX, 1);
  EXPECT_EQ(rounded.whole, "179769313486232" + std::string(294, '0'));
  EXPECT_EQ(rounded.fraction, "0");
}

double Pow10(int e) {
  return std::strtod(("1e" + std::to_string(e)).c_str(), nullptr);
}

// Powers of ten of every magnitude with their neighbours, and values where rounding is
// delicate.
std::vector<double> DelicateValues() {
  std::vector<double> v = {DBL_MIN,
                           DBL_MAX,
                           std::numeric_limits<double>::denorm_min(),
                           DBL_MIN / 3,
                           0.95,
                           9.95,
                           99.95,
                           999.995,
                           9999.5,
                           9.9999999999999995,
                           99999999999999.95,
                           999999999999999.4,
                           999999999999999.5,
                           999999999999999.6,
                           9999999999999999.0,
                           4503599627370495.5,
                           9007199254740993.0,
                           1e16 + 50,
                           1e13 + 0.25,
                           1e13 + 0.75,
                           1e12 + 0.125,
                           1e12 + 0.375};
  for (int e = -330; e <= 310; ++e) {
    const double p = Pow10(e);
    if (p > 0) {
      for (double near :
           {p, std::nextafter(p, 0.0), std::nextafter(p, HUGE_VAL), p * 5, p * 9.5, p * 0.5}) {
        if (std::isfinite(near)) {
          v.push_back(near);
        }
      }
    }
  }
  return v;
}

// Halves and their binary neighbours at every number of decimals a mask may round to: k + 0.5
// units of the last kept place, as close as a double comes to them.
std::vector<double> HalfwayValues() {
  std::vector<double> v;
  std::mt19937_64 random(15);
  for (int d = 0; d <= 9; ++d) {
    const double unit = Pow10(-d);
    for (int n = 0; n < 400; ++n) {
      const long long k = n < 200 ? n : static_cast<long long>(random() % 10000000);
      const double half =
          std::strtod((std::to_string(k) + ".5e-" + std::to_string(d)).c_str(), nullptr);
      v.push_back(half);
      v.push_back(std::nextafter(half, 0.0));
      v.push_back(std::nextafter(half, HUGE_VAL));
      v.push_back((static_cast<double>(k) + 0.5) * unit);  // computed, not parsed
    }
  }
  return v;
}

// Values exactly halfway between two 15-digit decimals: an integer part of 16 - t digits and the
// binary fraction 2^-t, whose decimal form has t digits ending in 5.
std::vector<double> FifteenDigitTies() {
  std::vector<double> v;
  std::mt19937_64 random(1515);
  for (int t = 1; t <= 6; ++t) {
    const double lowest = Pow10(15 - t);
    for (int n = 0; n < 300; ++n) {
      const double whole =
          lowest + static_cast<double>(random() % 9000000000ULL) + (n % 2 == 0 ? 0 : 1);
      v.push_back(whole + std::ldexp(1.0, -t));
      v.push_back(whole + 1 - std::ldexp(1.0, -t));
    }
  }
  for (int n = 0; n < 300; ++n) {  // 16-digit integers ending in 5
    v.push_back(1e15 + static_cast<double>(random() % 800000000000000ULL) * 10 + 5);
  }
  return v;
}

// Decimals of up to 17 significant digits at every magnitude, parsed as a settings file or a
// box would read them, and doubles drawn from all finite bit patterns.
std::vector<double> RandomValues() {
  std::vector<double> v;
  std::mt19937_64 random(2101);
  for (int n = 0; n < 12000; ++n) {
    const int digits = 1 + static_cast<int>(random() % 17);
    std::string text;
    for (int i = 0; i < digits; ++i) {
      text += static_cast<char>('0' + random() % 10);
    }
    const int exponent = static_cast<int>(random() % 40) - 25;
    v.push_back(std::strtod((text + "e" + std::to_string(exponent)).c_str(), nullptr));
  }
  std::uniform_real_distribution<double> logScale(-12, 20);
  for (int n = 0; n < 12000; ++n) {
    v.push_back(std::pow(10.0, logScale(random)));
  }
  for (int n = 0; n < 3000; ++n) {
    double d;
    const std::uint64_t bits = random();
    std::memcpy(&d, &bits, sizeof d);
    if (std::isfinite(d)) {
      v.push_back(d);
    }
  }
  return v;
}

// The rounded digits, read back, lie within half a unit of the last place kept of the value's
// 15-digit form, which lies within half a unit of its 15th digit of the value: the digits stand
// in their places and the carries run through, whatever the magnitude.
void ExpectWithinHalfAUnit(const std::vector<double>& values) {
  int failures = 0;
  for (double value : values) {
    for (int decimals : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 15, 18, 22}) {
      const RoundedDigits rounded = RoundDecimal(value, decimals);
      const std::string text =
          (rounded.whole.empty() ? "0" : rounded.whole) + "." + rounded.fraction;
      const long double unit = std::pow(10.0L, -decimals);
      const long double magnitude = std::fabs(static_cast<long double>(value));
      const long double error = std::fabs(std::strtold(text.c_str(), nullptr) - magnitude);
      // Reading the text back in long double is off by at most 2^-64 of it.
      const long double bound = 0.5L * unit + (0.5e-14L + 1e-18L) * magnitude;
      const bool wellFormed = rounded.fraction.size() == static_cast<std::size_t>(decimals) &&
                              (rounded.whole.empty() || rounded.whole[0] != '0') &&
                              text.find_first_not_of("0123456789.") == std::string::npos;
      if ((!wellFormed || !(error <= bound)) && ++failures <= 20) {
        ADD_FAILURE() << std::hexfloat << value << " to " << decimals << " places: " << text;
      }
    }
  }
  EXPECT_EQ(failures, 0);
}

TEST(RoundDecimal, PowersOfTenAndDelicateValues) {
  ExpectWithinHalfAUnit(DelicateValues());
}

TEST(RoundDecimal, HalvesAtEveryRoundingPlace) {
  ExpectWithinHalfAUnit(HalfwayValues());
}

TEST(RoundDecimal, TiesInTheFifteenDigitForm) {
  ExpectWithinHalfAUnit(FifteenDigitTies());
}

TEST(RoundDecimal, RandomValuesOfEveryMagnitude) {
  ExpectWithinHalfAUnit(RandomValues());
}

}  // namespace
}  // namespace grovix
