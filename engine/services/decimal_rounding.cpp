#include "engine/services/decimal_rounding.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <string_view>

namespace grovix {

namespace {

constexpr int kSignificantDigits = 15;

// Adds one unit in the last place to a text of decimal digits; true when it carried out of the
// first digit (all nines become zeros).
bool AddOneInLastPlace(std::string& digits) {
  for (std::size_t n = digits.size(); n > 0; --n) {
    if (digits[n - 1] != '9') {
      ++digits[n - 1];
      return false;
    }
    digits[n - 1] = '0';
  }
  return true;
}

}  // namespace

RoundedDigits RoundDecimal(double value, int decimals) {
  // "d.dddddddddddddde+XX": the exact value to 15 significant digits, ties to even, with "."
  // whatever the locale.
  char printed[32];
  const std::to_chars_result end =
      std::to_chars(printed, printed + sizeof printed, std::fabs(value),
                    std::chars_format::scientific, kSignificantDigits - 1);
  const std::string_view form(printed, static_cast<std::size_t>(end.ptr - printed));
  const std::size_t e = form.find('e');
  std::string digits;
  for (char c : form.substr(0, e)) {
    if (c != '.') {
      digits += c;
    }
  }
  std::string_view exponentText = form.substr(e + 1);
  if (exponentText.front() == '+') {
    exponentText.remove_prefix(1);
  }
  int exponent = 0;
  std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
  // Digits before the decimal point; a value below 1 gets zeros in front, up to one whole digit.
  int point = exponent + 1;
  if (point <= 0) {
    digits.insert(0, static_cast<std::size_t>(1 - point), '0');
    point = 1;
  }
  // The digits kept, and the one after them that decides the rounding (0 beyond the 15).
  const std::size_t keep = static_cast<std::size_t>(point + decimals);
  if (digits.size() < keep + 1) {
    digits.append(keep + 1 - digits.size(), '0');
  }
  const bool roundUp = digits[keep] >= '5';  // a half goes away from zero
  digits.resize(keep);
  if (roundUp && AddOneInLastPlace(digits)) {
    digits.insert(0, 1, '1');
    ++point;
  }
  RoundedDigits rounded;
  rounded.whole = digits.substr(0, static_cast<std::size_t>(point));
  rounded.whole.erase(0, rounded.whole.find_first_not_of('0'));
  rounded.fraction = digits.substr(static_cast<std::size_t>(point));
  return rounded;
}

}  // namespace grovix
