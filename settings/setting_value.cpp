/*
 * Turns run parameters into settings-file text and reads them back. Flags are written as True or
 * False, and doubles to 15 significant digits with an upper-case exponent. FromText takes the
 * words TRUE and FALSE in any case as a flag and anything else as its leading number. The As
 * methods convert either form, and AsInt16 goes through AsDouble, so a true flag reaches CInt as
 * -1.
 */
#include "settings/setting_value.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <system_error>

#include "engine/services/checked_math.h"
#include "engine/services/errors.h"

namespace grovix {

namespace {

constexpr int kSignificantDigits = 15;

// The text is the word, in any case of its letters (as the C library's toupper makes them).
bool IsWord(std::string_view text, std::string_view upperWord) {
  // The four-iterator form also requires equal lengths, so "TRU" or "TRUEX" is not the word.
  return std::equal(text.begin(), text.end(), upperWord.begin(), upperWord.end(),
                    [](char c, char u) {
                      return static_cast<char>(std::toupper(static_cast<unsigned char>(c))) == u;
                    });
}

}  // namespace

std::string SettingText(bool Value) {
  return Value ? "True" : "False";
}

std::string SettingText(std::int16_t Value) {
  return std::to_string(Value);
}

std::string SettingText(double Value) {
  if (Value == 0) {
    return "0";  // never "-0"
  }
  char buffer[64];
  // General format drops trailing zeros and switches to an exponent for large or small values:
  // 1e20 gives "1e+20", which becomes "1E+20" below.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, Value,
                                    std::chars_format::general, kSignificantDigits);
  std::string text(buffer, result.ptr);
  std::replace(text.begin(), text.end(), 'e', 'E');
  return text;
}

SettingValue SettingValue::FromText(std::string_view Text) {
  const bool isTrue = IsWord(Text, "TRUE");
  if (isTrue || IsWord(Text, "FALSE")) {
    return SettingValue{true, isTrue, 0};
  }
  return SettingValue{false, false, LeadingNumber(Text)};
}

double SettingValue::AsDouble() const {
  if (isFlag) {
    return flag ? -1.0 : 0.0;
  }
  return number;
}

bool SettingValue::AsFlag() const {
  return isFlag ? flag : number != 0;
}

std::int16_t SettingValue::AsInt16() const {
  return CInt(AsDouble());
}

}  // namespace grovix
