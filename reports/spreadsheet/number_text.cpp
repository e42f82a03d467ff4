/*
 * Writes and reads numbers through std::to_chars and std::from_chars, so the C locale never
 * changes the decimal point.
 */
#include "reports/spreadsheet/number_text.h"

#include <charconv>
#include <cmath>

namespace grovix::sheet {

char* WriteNumberText(double value, char* buffer) {
  if (value == 0) {
    *buffer = '0';  // also -0
    return buffer + 1;
  }
  return std::to_chars(buffer, buffer + kNumberTextSize, value).ptr;
}

std::string NumberText(double value) {
  char buffer[kNumberTextSize];
  return std::string(buffer, WriteNumberText(value, buffer));
}

std::optional<double> ParseNumber(std::string_view text) {
  // from_chars takes no leading "+", so one is dropped here; a lone "+" is then empty and refused.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
  }
  if (text.empty()) {
    return std::nullopt;
  }
  double value = 0;
  auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // Leftover text ("3x"), values out of range, and infinities or NaN ("inf", "nan") all give
  // nothing.
  if (result.ec != std::errc() || result.ptr != text.data() + text.size() ||
      !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

}  // namespace grovix::sheet
