/*
 * Turns settings into the text a settings file holds and reads such text back. A SettingValue is
 * either a flag or a number, and its accessors convert between the two when asked.
 */
#include "ui/settings/setting_value.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <system_error>

#include "engine/checked_math.h"
#include "engine/errors.h"

namespace grovix {

namespace {

constexpr int kSignificantDigits = 15;

std::string Upper(std::string_view text) {
  std::string upper(text);
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return upper;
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
  // Prints to 15 significant digits in the shortest general form, so 1e20 comes out as "1e+20" and
  // the replace below makes it "1E+20".
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, Value,
                                    std::chars_format::general, kSignificantDigits);
  std::string text(buffer, result.ptr);
  std::replace(text.begin(), text.end(), 'e', 'E');
  return text;
}

SettingValue SettingValue::FromText(std::string_view Text) {
  const std::string upper = Upper(Text);
  // The match ignores case, so "true" and "TRUE" both give a flag. Any other text is read as the
  // number it begins with.
  if (upper == "TRUE" || upper == "FALSE") {
    return SettingValue{true, upper == "TRUE", 0};
  }
  return SettingValue{false, false, LeadingNumber(Text)};
}

double SettingValue::AsDouble() const {
  if (isFlag) {
    // A true flag reads as -1, so AsInt16 of a true flag works from -1.
    return flag ? -1.0 : 0.0;
  }
  return number;
}

bool SettingValue::AsFlag() const {
  // Any nonzero number counts as true, negatives included.
  return isFlag ? flag : number != 0;
}

std::int16_t SettingValue::AsInt16() const {
  return CInt(AsDouble());
}

}  // namespace grovix
