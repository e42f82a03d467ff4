#include "engine/services/leading_number.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <system_error>

#include "engine/services/errors.h"

namespace grovix {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The text without its blanks: "1 200" is read as 1200, as a text box reads it.
std::string WithoutBlanks(std::string_view text) {
  std::string result;
  for (const char c : text) {
    if (!IsBlank(c)) {
      result += c;
    }
  }
  return result;
}

// The digits of a number from text[at] on, appended to number; the count of digits taken.
std::size_t TakeDigits(std::string_view text, std::size_t& at, std::string& number) {
  std::size_t taken = 0;
  while (at < text.size() && IsDigit(text[at])) {
    number += text[at++];
    ++taken;
  }
  return taken;
}

// The exponent "E-5", "d+12", ... at text[at], as "e-5"; empty when none follows.
std::string TakeExponent(std::string_view text, std::size_t at) {
  if (at >= text.size() || std::string_view("EeDd").find(text[at]) == std::string_view::npos) {
    return {};
  }
  std::string exponent = "e";
  ++at;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    exponent += text[at++];
  }
  return TakeDigits(text, at, exponent) > 0 ? exponent : std::string();
}

// Whether a number that a double cannot hold is too small rather than too large: its decimal
// magnitude (the power of ten of its first significant digit) is below 0. The mantissa is
// digits with at most one point; the exponent "e", its sign and digits, or empty.
bool Underflows(std::string_view mantissa, std::string_view exponent) {
  const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
  const std::size_t first = mantissa.find_first_of("123456789");
  if (first == std::string_view::npos) {
    return true;  // zero in any form
  }
  const long long magnitude = first < point ? static_cast<long long>(point - first) - 1
                                            : -static_cast<long long>(first - point);
  // The exponent's digits, added until the power is beyond the count of digits any text can
  // hold, which no magnitude can outweigh.
  constexpr long long kBeyondAnyText = 1'000'000'000'000LL;
  long long power = 0;
  for (const char c : exponent) {
    if (IsDigit(c) && power < kBeyondAnyText) {
      power = power * 10 + (c - '0');
    }
  }
  const bool negative = exponent.size() > 1 && exponent[1] == '-';
  return (negative ? magnitude - power : magnitude + power) < 0;
}

}  // namespace

double LeadingNumber(std::string_view Text) {
  const std::string text = WithoutBlanks(Text);
  std::size_t at = 0;
  std::string number;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    if (text[at] == '-') {
      number += '-';
    }
    ++at;
  }
  std::size_t digits = TakeDigits(text, at, number);
  if (at < text.size() && text[at] == '.') {
    number += text[at++];
    digits += TakeDigits(text, at, number);
  }
  if (digits == 0) {
    return 0;
  }
  const std::string exponent = TakeExponent(text, at);
  const std::size_t mantissaEnd = number.size();
  number += exponent;
  double value = 0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // Too small for a double reads as 0; too large is an overflow.
    const std::size_t signLength = number[0] == '-' ? 1 : 0;
    if (Underflows(std::string_view(number).substr(signLength, mantissaEnd - signLength),
                   exponent)) {
      return 0;
    }
    RaiseError(kErrOverflow);
  }
  return value;
}

}  // namespace grovix
