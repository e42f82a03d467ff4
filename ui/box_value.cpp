#include "ui/box_value.h"

#include <locale.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/checked_math.h"

namespace grovix {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The text without its blanks.
std::string WithoutBlanks(std::string_view text) {
  std::string result;
  for (const char c : text) {
    if (!IsBlank(c)) {
      result += c;
    }
  }
  return result;
}

// The "C" locale, whose decimal point is always ".": the program runs under the user's locale,
// and a comma locale would otherwise read "12.5" as 12.
locale_t PointLocale() {
  static const locale_t point = ::newlocale(LC_NUMERIC_MASK, "C", nullptr);
  return point;
}

}  // namespace

double BoxValue(std::string_view Text) {
  const std::string s = WithoutBlanks(Text);
  std::string number;  // the leading number in the C locale's form
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    number += s[i++];
  }
  bool digits = false;
  while (i < s.size() && IsDigit(s[i])) {
    number += s[i++];
    digits = true;
  }
  if (i < s.size() && s[i] == '.') {
    number += s[i++];
    while (i < s.size() && IsDigit(s[i])) {
      number += s[i++];
      digits = true;
    }
  }
  if (!digits) {
    return 0;
  }
  if (i < s.size() && std::strchr("EeDd", s[i]) != nullptr) {
    std::size_t j = i + 1;
    std::string exponent = "e";
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
      exponent += s[j++];
    }
    if (j < s.size() && IsDigit(s[j])) {
      while (j < s.size() && IsDigit(s[j])) {
        exponent += s[j++];
      }
      number += exponent;
    }
  }
  return Checked(::strtod_l(number.c_str(), nullptr, PointLocale()));
}

}  // namespace grovix
