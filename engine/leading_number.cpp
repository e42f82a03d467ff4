#include "engine/leading_number.h"

#include <charconv>
#include <string>
#include <system_error>

#include "engine/errors.h"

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
  number += exponent;
  double value = 0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // Too small for a double reads as 0; too large is an overflow.
    if (exponent.size() > 1 && exponent[1] == '-') {
      return 0;
    }
    RaiseError(kErrOverflow);
  }
  return value;
}

}  // namespace grovix
