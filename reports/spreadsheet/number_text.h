#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace grovix::sheet {

// Numbers as the workbook files write them: shortest exact decimal form with a "." point,
// independent of the C locale.
std::string NumberText(double value);
// The same into a buffer of at least kNumberTextSize characters; answers the end of the text.
inline constexpr std::size_t kNumberTextSize = 32;
char* WriteNumberText(double value, char* buffer);

// Reads a whole text as a number ("3.45", "-1E-3"); nothing when the text is not one.
std::optional<double> ParseNumber(std::string_view text);

}  // namespace grovix::sheet
