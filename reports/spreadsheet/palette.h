#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace grovix::sheet {

// Colours of the legacy indexed table of workbook files: indexes 0 to 7 are black, white, red,
// green, blue, yellow, magenta and cyan; index n + 7 is colour n (1 to 56) of the classic palette.
// Scheme colours of chart shapes are these same indexes.
inline constexpr int kIndexedColors = 64;

// "RRGGBB" of an indexed colour 0 to 63 (64 and above, the system colours, give black).
std::string IndexedColorHex(int indexed);

// The first index 0 to 63 whose colour is "RRGGBB" (any letter case); nothing when none is.
std::optional<int> IndexedColorOf(const std::string& hex);

// "RRGGBB" of a colour value red + 256 green + 65536 blue, and back.
std::string ColorValueHex(long color);
std::optional<long> ColorValueOf(const std::string& hex);

}  // namespace grovix::sheet
