#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/services/leading_number.h"

// The texts of run parameters in a settings file.
namespace grovix {

// A flag as the word "True" or "False".
std::string SettingText(bool Value);
// A whole number in decimal digits.
std::string SettingText(std::int16_t Value);
// A number in its shortest form to 15 significant digits (25, 12.5, 0.333333333333333), the
// decimal point always ".", so the file reads back the same on every system.
std::string SettingText(double Value);

// A value read from a settings file: a flag (the words TRUE and FALSE in any case) or the number
// that the text begins with.
struct SettingValue {
  bool isFlag = false;
  bool flag = false;
  double number = 0;

  static SettingValue FromText(std::string_view Text);

  // As a double: a flag gives -1 (true) or 0 (false).
  double AsDouble() const;
  // As a flag: true for any number but 0.
  bool AsFlag() const;
  // As a 16-bit integer, rounded to the nearest whole number with halves to even; a number
  // outside the 16-bit range raises an overflow error.
  std::int16_t AsInt16() const;
};

}  // namespace grovix
