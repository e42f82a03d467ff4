/*
 * Converts between box text and numbers. Reading goes through LeadingNumber, and stand boxes turn
 * its error into the largest double of the text's sign. Writing formats to 15 significant digits.
 */
#include "engine/run/box_value.h"

#include <charconv>
#include <limits>

#include "engine/services/errors.h"
#include "engine/services/leading_number.h"

namespace grovix {

namespace {
constexpr int kShownDigits = 15;
}  // namespace

double BoxValue(std::string_view Text) {
  return LeadingNumber(Text);
}

double StandBoxValue(std::string_view Text) {
  try {
    return BoxValue(Text);
  } catch (const RuntimeError&) {
    // The sign comes from the first character that is not a blank or tab, so " -1E999" gives the
    // most negative double.
    const std::size_t first = Text.find_first_not_of(" \t");
    const bool negative = first != std::string_view::npos && Text[first] == '-';
    return negative ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max();
  }
}

std::string NumberText(double value) {
  if (value == 0) {
    return "0";  // never "-0"
  }
  char buffer[64];
  // General format picks fixed or exponent notation, whichever is shorter at this precision.
  const auto end =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, kShownDigits)
          .ptr;
  return std::string(buffer, end);
}

std::string NumberAsShown(double value) {
  return value == 0 ? " " : NumberText(value);
}

}  // namespace grovix
