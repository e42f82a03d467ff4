// The display masks against a plain reference formatter on many values: every report cell, the
// workbook's sentences and the Weibull message go through FormatMask, so the fast formatter must
// give the same text for every value, not only for the ones a run happens to produce.
#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/display_mask.h"

namespace grovix {
namespace {

// The reference: the value printed to 15 significant digits by the C library ("%.14e", exact
// and ties to even), rounded half away from zero on those digits, then laid into the mask.
namespace reference {

// Only '0' and '#' are digit places; every other mask character is copied as it stands.
bool IsDigitPlace(char c) {
  return c == '0' || c == '#';
}

// The rounded magnitude split at the point: whole has no leading zeros and is empty for a zero
// integer part; fraction has exactly the requested number of digits.
struct RoundedDigits {
  std::string whole;
  std::string fraction;
};

// snprintf gives 15 significant digits, then the first dropped digit alone decides, half away from
// zero: 2.675 to 2 decimals prints 267500000000000 with point 1, keep is 3 and digits[3] is '5',
// so whole is "2" and fraction "68", although the double lies just below 2.675.
RoundedDigits RoundDecimal(double value, int decimals) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
  const char* exponent = std::strchr(buf, 'e');
  std::string digits;
  for (const char* c = buf; c != exponent; ++c) {
    if (*c >= '0' && *c <= '9') {
      digits += *c;
    }
  }
  int point = std::atoi(exponent + 1) + 1;
  // point counts digits before the decimal point; small values get leading zeros so it is at least
  // 1: 0.0995 prints 9.95…e-02, point -1, and becomes 00995… with point 1.
  if (point <= 0) {
    digits.insert(0, static_cast<std::size_t>(1 - point), '0');
    point = 1;
  }
  const std::size_t keep = static_cast<std::size_t>(point + decimals);
  // Pads so digits[keep], the first dropped digit, exists when the decimals reach past the 15
  // printed digits.
  if (digits.size() < keep + 1) {
    digits.append(keep + 1 - digits.size(), '0');
  }
  const bool roundUp = digits[keep] >= '5';
  digits.resize(keep);
  if (roundUp) {
    std::size_t k = keep;
    // Carries through trailing nines; if every kept digit was 9 a leading 1 widens the whole part:
    // 9.95 to one decimal keeps 99, carries to 00, then becomes 100 with point 2, giving 10.0.
    while (k > 0 && digits[k - 1] == '9') {
      digits[--k] = '0';
    }
    if (k == 0) {
      digits.insert(0, 1, '1');
      ++point;
    } else {
      ++digits[k - 1];
    }
  }
  RoundedDigits result;
  result.whole = digits.substr(0, static_cast<std::size_t>(point));
  result.fraction = digits.substr(static_cast<std::size_t>(point));
  result.whole.erase(0, result.whole.find_first_not_of('0'));
  if (result.whole.find_first_not_of('0') == std::string::npos) {
    result.whole.clear();
  }
  return result;
}

struct SectionPlaces {
  int places = 0;
  int forced = 0;
};

// Integer places fill from the right, so the first '0' and every place after it are forced: "#0#"
// has 3 places, 2 forced, and 5 prints as 05.
SectionPlaces IntegerPlaces(const std::string& section) {
  SectionPlaces s;
  bool seenZero = false;
  for (char c : section) {
    if (!IsDigitPlace(c)) {
      continue;
    }
    ++s.places;
    seenZero = seenZero || c == '0';
    if (seenZero) {
      ++s.forced;
    }
  }
  return s;
}

// Fraction zeros are trimmed from the right only, so forced is the position of the last '0': under
// ".#0#", 0.5 prints .50 and 0.125 prints .125.
SectionPlaces FractionPlaces(const std::string& section) {
  SectionPlaces s;
  for (char c : section) {
    if (IsDigitPlace(c)) {
      ++s.places;
      if (c == '0') {
        s.forced = s.places;
      }
    }
  }
  return s;
}

// Right-aligns the whole digits in the digit places, the leftmost place also taking every surplus
// digit, so 12345 under "###" writes 123, 4, 5. onFirst runs at each place that writes and at the
// last place even when none does, so the sign goes before the first digit or, for an empty whole
// part, at the last place.
template <typename OnFirst>
void FillPlaces(const std::string& section, const std::string& chars, OnFirst onFirst,
                std::string& out) {
  int places = 0;
  for (char c : section) {
    places += IsDigitPlace(c) ? 1 : 0;
  }
  const int count = static_cast<int>(chars.size());
  int place = 0;
  for (char c : section) {
    if (!IsDigitPlace(c)) {
      out += c;
      continue;
    }
    const int fromRight = places - 1 - place;
    const int last = count - fromRight;
    const int first = place == 0 ? 0 : last - 1;
    if (last > 0) {
      onFirst();
      out.append(chars, static_cast<std::size_t>(first), static_cast<std::size_t>(last - first));
    } else if (fromRight == 0) {
      onFirst();
    }
    ++place;
  }
}

// Rounds to as many decimals as the fraction has places, pads and trims by the forced counts,
// fills the integer section, adds the locale's decimal point and the fraction, and puts '-' at the
// first position markSign recorded.
std::string FormatMask(double Value, const std::string& Mask) {
  if (!std::isfinite(Value)) {
    return std::isnan(Value) ? "NaN" : (Value < 0 ? "-Infinity" : "Infinity");
  }
  const std::size_t dot = Mask.find('.');
  const std::string intMask = Mask.substr(0, dot);
  const std::string fracMask = dot == std::string::npos ? "" : Mask.substr(dot + 1);
  const SectionPlaces ip = IntegerPlaces(intMask);
  const SectionPlaces fp = FractionPlaces(fracMask);
  const RoundedDigits rounded = RoundDecimal(Value, fp.places);
  std::string whole = rounded.whole;
  // 0.5 under "00.0" has an empty whole part and prints 00.5.
  if (static_cast<int>(whole.size()) < ip.forced) {
    whole.insert(0, static_cast<std::size_t>(ip.forced) - whole.size(), '0');
  }
  std::string fraction = rounded.fraction;
  // 1.5 under "#.###" rounds to fraction 500 and prints 1.5.
  while (static_cast<int>(fraction.size()) > fp.forced && fraction.back() == '0') {
    fraction.pop_back();
  }
  std::string out;
  std::size_t signAt = std::string::npos;
  auto markSign = [&] {
    if (signAt == std::string::npos) {
      signAt = out.size();
    }
  };
  // With no digit place in the integer section the whole digits follow its literal text: 12 under
  // "." gives "12." and under "abc" gives "abc12".
  if (ip.places == 0 && !whole.empty()) {
    out += intMask;
    markSign();
    out += whole;
  } else {
    FillPlaces(intMask, whole, markSign, out);
  }
  if (dot != std::string::npos) {
    // Marks the point when nothing before it did, so -0.5 under ".#" gives "-.5".
    markSign();
    out += std::localeconv()->decimal_point;
    std::size_t next = 0;
    for (char c : fracMask) {
      if (!IsDigitPlace(c)) {
        out += c;
      } else if (next < fraction.size()) {
        out += fraction[next++];
      }
    }
  }
  // -0.0 is not below zero and gets no sign, while a negative that rounds away keeps one: -0.0001
  // under "#" gives "-".
  if (Value < 0 && signAt != std::string::npos) {
    out.insert(signAt, 1, '-');
  }
  return out;
}

// 23 blanks go in front and the last Mask.size() characters are kept, so a short result is
// blank-padded on the left and 12345 under "###" gives 345.
std::string FormatRight(double Value, const std::string& Mask) {
  const std::string padded = std::string(23, ' ') + FormatMask(Value, Mask);
  if (padded.size() >= Mask.size()) {
    return padded.substr(padded.size() - Mask.size());
  }
  return std::string(Mask.size() - padded.size(), ' ') + padded;
}

}  // namespace reference

// Parses "1e<e>" so each power is the double nearest 10^e; strtod gives 0 below the subnormals and
// HUGE_VAL past DBL_MAX, both dropped by the caller.
double Pow10(int e) {
  return std::strtod(("1e" + std::to_string(e)).c_str(), nullptr);
}

// Values where rounding is delicate, positive and negative.
std::vector<double> DelicateValues() {
  std::vector<double> v = {0.0,
                           -0.0,
                           DBL_MIN,
                           DBL_MAX,
                           std::numeric_limits<double>::denorm_min(),
                           DBL_MIN / 3,
                           0.5,
                           1.5,
                           2.5,
                           2.675,
                           1.005,
                           0.125,
                           0.95,
                           9.95,
                           99.95,
                           999.96,
                           999.995,
                           9999.5,
                           0.0995,
                           0.00049999999999999,
                           9.9999999999999995,
                           99999999999999.95,
                           999999999999999.4,
                           999999999999999.5,
                           999999999999999.6,
                           9999999999999999.0,
                           4503599627370495.5,
                           9007199254740993.0,
                           1e15 + 5,
                           1e15 + 15,
                           1e16 + 50,
                           1e14 + 0.5,
                           1e14 + 1.5,
                           1e13 + 0.25,
                           1e13 + 0.75,
                           1e12 + 0.125,
                           1e12 + 0.375};
  // The range passes both ends of the double exponents; near the top p * 5 and p * 9.5 overflow to
  // infinity, which reaches the non-finite branch.
  for (int e = -330; e <= 310; ++e) {
    const double p = Pow10(e);
    if (std::isfinite(p) && p > 0) {
      v.push_back(p);
      v.push_back(std::nextafter(p, 0.0));
      v.push_back(std::nextafter(p, HUGE_VAL));
      v.push_back(p * 5);
      v.push_back(p * 9.5);
      v.push_back(p * 0.5);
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
      // strtod gives the double nearest (k + 0.5)·10^-d; the product below can round to a
      // different double, so both are tested.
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
// binary fraction 2^-t, whose decimal form has t digits ending in 5. The C library rounds these
// to the even neighbour.
std::vector<double> FifteenDigitTies() {
  std::vector<double> v;
  std::mt19937_64 random(1515);
  // From 10^(15-t) up the value has 16 - t integer digits and t fraction digits, 16 in all, the
  // last a 5; at each t whole is small enough that adding 2^-t is exact.
  for (int t = 1; t <= 6; ++t) {
    const double lowest = Pow10(15 - t);
    for (int n = 0; n < 300; ++n) {
      const double whole =
          lowest + static_cast<double>(random() % 9000000000ULL) + (n % 2 == 0 ? 0 : 1);
      v.push_back(whole + std::ldexp(1.0, -t));
      v.push_back(whole + 1 - std::ldexp(1.0, -t));
    }
  }
  // The values stay below 9·10^15 + 5, under 2^53, so each is an exact 16-digit integer whose last
  // digit is a tie for "%.14e".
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
    // Random bit patterns reach every exponent, subnormals included; NaN and infinity are dropped.
    const std::uint64_t bits = random();
    std::memcpy(&d, &bits, sizeof d);
    if (std::isfinite(d)) {
      v.push_back(d);
    }
  }
  return v;
}

// A mask of each number of decimals, so every rounding position is met.
std::vector<std::string> RoundingMasks() {
  // Decimals run up to 22, past the 15 significant digits the reference keeps, so padded trailing
  // zeros must be trimmed as well.
  std::vector<std::string> masks = {"#", "0"};
  for (int d : {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 15, 18, 22}) {
    masks.push_back("#." + std::string(static_cast<std::size_t>(d), '#'));
  }
  return masks;
}

// The masks of the reports and messages, and masks that mix forced and optional places and
// other characters.
const std::vector<std::string>& LayoutMasks() {
  // Built on the first call; the last row holds edge masks: a lone point, no digit places, an
  // empty fraction, no integer section and literals between places.
  static const std::vector<std::string> masks = {
      "###",         "   ### ",    "###.0",      "###.000",    "##0.0",       "###.#",
      "  ###0 ",     "###0",       "0.000",      "0.00",       "000",         "#0.000",
      "####.####",   "###.##0",    "#0.##",      "0.0",        "00.0",        "    ####0 ",
      "     #### ",  "   ###0.0 ", "    ##0.0 ", "     ###0 ", "     ####0 ", "     ##0.0 ",
      "    ###0.0 ", "  ####0.0 ", "   #0.000 ", "    0.000 ", "     0.000 ", "##",
      "####",        "##0",        "####.#",     "000000",     "0#0.#0#",     "x#y.#z",
      ".",           "abc",        "#.",         ".0",         "0.##########"};
  return masks;
}

// Each value and its negation go through FormatMask under every rounding mask and through
// FormatRight under one layout mask, taken in turn; all mismatches count, but only the first 20
// are reported, in hexfloat so the bits show exactly.
void ExpectSameAsReference(const std::vector<double>& values) {
  const std::vector<std::string> rounding = RoundingMasks();
  const std::vector<std::string>& layout = LayoutMasks();
  int failures = 0;
  std::size_t next = 0;
  for (double magnitude : values) {
    for (double value : {magnitude, -magnitude}) {
      for (const std::string& mask : rounding) {
        const std::string expected = reference::FormatMask(value, mask);
        // Unqualified, FormatMask and FormatRight are the formatter under test; the reference is
        // reached only through reference::.
        if (FormatMask(value, mask) != expected && ++failures <= 20) {
          ADD_FAILURE() << std::hexfloat << value << " under '" << mask << "': '"
                        << FormatMask(value, mask) << "', expected '" << expected << "'";
        }
      }
      const std::string& mask = layout[next++ % layout.size()];
      const std::string expected = reference::FormatRight(value, mask);
      if (FormatRight(value, mask) != expected && ++failures <= 20) {
        ADD_FAILURE() << std::hexfloat << value << " right-aligned under '" << mask << "': '"
                      << FormatRight(value, mask) << "', expected '" << expected << "'";
      }
    }
  }
  EXPECT_EQ(failures, 0);
}

TEST(FormatMaskAgainstReference, DelicateValues) {
  ExpectSameAsReference(DelicateValues());
}

TEST(FormatMaskAgainstReference, HalvesAtEveryRoundingPlace) {
  ExpectSameAsReference(HalfwayValues());
}

TEST(FormatMaskAgainstReference, TiesInTheFifteenDigitForm) {
  ExpectSameAsReference(FifteenDigitTies());
}

TEST(FormatMaskAgainstReference, RandomValuesOfEveryMagnitude) {
  ExpectSameAsReference(RandomValues());
}

// The rows of the report tables write the cells of short blank-edged masks inline: each such
// cell is the reference's, with either decimal point, or is left to the full layout.
TEST(TableCellAgainstReference, EveryValueUnderEveryTableMask) {
  std::vector<double> values = DelicateValues();
  for (const auto& more : {HalfwayValues(), FifteenDigitTies(), RandomValues()}) {
    values.insert(values.end(), more.begin(), more.end());
  }
  std::mt19937_64 random(2102);
  std::uniform_real_distribution<double> share(0, 1);
  for (int n = 0; n < 3000; ++n) {
    values.push_back(share(random) * 90000);
  }
  std::vector<std::string> masks = LayoutMasks();
  masks.insert(masks.end(), {"0", "#", " 0.0", "00.00 ", "   #.### ", "  ########0.0000 "});
  int failures = 0;
  int inline_cells = 0;
  for (const std::string& mask : masks) {
    const DisplayMask table(mask);
    if (!table.TableCell()) {
      continue;
    }
    for (double magnitude : values) {
      for (double value : {magnitude, -magnitude}) {
        for (char point : {'.', ','}) {
          char cell[64];
          // nullptr leaves the value to the full layout and nothing is compared; otherwise end is
          // one past the last written character.
          char* const end = PutTableCell(cell, value, table, point);
          if (end == nullptr) {
            continue;
          }
          ++inline_cells;
          const std::string written(cell, static_cast<std::size_t>(end - cell));
          std::string expected = reference::FormatRight(value, mask);
          // The reference's '.' is swapped for the point the cell was written with.
          const std::size_t at = expected.find('.');
          if (at != std::string::npos) {
            expected[at] = point;
          }
          if (written != expected && ++failures <= 20) {
            ADD_FAILURE() << std::hexfloat << value << " in a table cell '" << mask << "': '"
                          << written << "', expected '" << expected << "'";
          }
        }
      }
    }
  }
  EXPECT_EQ(failures, 0);
  // Guards against a cell writer that declines almost every value, which would leave the loop with
  // nothing to compare.
  EXPECT_GT(inline_cells, 100000);
}

TEST(FormatMaskAgainstReference, EveryMaskOnReportValues) {
  std::vector<double> values;
  std::mt19937_64 random(102);
  std::uniform_real_distribution<double> share(0, 1);
  for (int n = 0; n < 2000; ++n) {
    values.push_back(share(random) * 40);     // diameters, heights
    values.push_back(share(random) * 2000);   // trees, cubic feet
    values.push_back(share(random) * 90000);  // board feet, pounds
  }
  int failures = 0;
  for (double value : values) {
    for (const std::string& mask : LayoutMasks()) {
      const std::string expected = reference::FormatRight(value, mask);
      if (FormatRight(value, mask) != expected && ++failures <= 20) {
        ADD_FAILURE() << value << " under '" << mask << "': '" << FormatRight(value, mask)
                      << "', expected '" << expected << "'";
      }
    }
  }
  EXPECT_EQ(failures, 0);
}

}  // namespace
}  // namespace grovix
