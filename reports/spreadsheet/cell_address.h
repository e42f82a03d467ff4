#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace grovix::sheet {

// Largest row and column of a worksheet.
inline constexpr int kMaxRow = 1048576;
inline constexpr int kMaxColumn = 16384;

// A rectangle of cells, rows and columns counted from 1, corners inclusive.
struct Area {
  int firstRow = 1;
  int firstColumn = 1;
  int lastRow = 1;
  int lastColumn = 1;

  bool Overlaps(const Area& other) const;
  bool operator==(const Area&) const = default;
};

// Column letters: 1 "A", 26 "Z", 27 "AA", 16384 "XFD".
std::string ColumnLetters(int column);

// "C7" for a cell, "C7:C23" for a larger area.
std::string AreaAddress(const Area& area);

// Reads "a1", "$C$7", "C7:C23" (any letter case); nothing when the text is no valid address.
std::optional<Area> ParseArea(std::string_view address);

}  // namespace grovix::sheet
