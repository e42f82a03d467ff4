#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace grovix::sheet {

// Horizontal alignment values of a range.
inline constexpr std::int16_t kAlignGeneral = 1;
inline constexpr std::int16_t kAlignCenter = -4108;
inline constexpr std::int16_t kAlignLeft = -4131;
inline constexpr std::int16_t kAlignRight = -4152;

// Border edges of a range and their line weights (kWeightNone: no line on that edge).
inline constexpr std::int16_t kEdgeLeft = 7;
inline constexpr std::int16_t kEdgeTop = 8;
inline constexpr std::int16_t kEdgeBottom = 9;
inline constexpr std::int16_t kEdgeRight = 10;
inline constexpr std::int16_t kWeightNone = 0;
inline constexpr std::int16_t kWeightHairline = 1;
inline constexpr std::int16_t kWeightThin = 2;
inline constexpr std::int16_t kWeightMedium = -4138;
inline constexpr std::int16_t kWeightThick = 4;

// Interior colour index of a cell without fill; 1 to 56 name colours of the classic palette.
inline constexpr std::int16_t kColorIndexNone = -4142;

// Font of a cell that nobody has formatted.
inline constexpr const char* kDefaultFontName = "Calibri";
inline constexpr double kDefaultFontSize = 11.0;

// Column width of a column nobody has sized, in characters of the default font.
inline constexpr double kDefaultColumnWidth = 8.43;
// Row height of a row nobody has sized, in points, and the largest a row can have.
inline constexpr double kDefaultRowHeight = 15.0;
inline constexpr double kMaxRowHeight = 409.0;

// Everything a cell shows besides its value. Borders are indexed by edge − kEdgeLeft.
struct CellStyle {
  std::string numberFormat = "General";
  std::int16_t horizontalAlignment = kAlignGeneral;
  bool wrapText = false;
  bool bold = false;
  bool italic = false;
  double fontSize = kDefaultFontSize;
  std::array<std::int16_t, 4> borders{kWeightNone, kWeightNone, kWeightNone, kWeightNone};
  std::int16_t colorIndex = kColorIndexNone;

  bool operator==(const CellStyle&) const = default;
};

// Number format codes as cells keep them: any digit 1 to 9 in a code is a digit placeholder
// like 0, so "0.0001" keeps four decimals and shows 0.007 as "0.0070" (text in quotes, escaped
// characters and bracketed sections are left as they stand).
std::string NormalizeNumberFormat(const std::string& format);

}  // namespace grovix::sheet
