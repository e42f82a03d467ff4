#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "reports/spreadsheet/cell_style.h"
#include "reports/spreadsheet/cell_value.h"

namespace grovix::sheet {

// One cell as a reader sees it: its value (for a formula the last evaluated result), its formula
// without the leading "=" ("" when it has none) and its style.
struct Cell {
  CellValue value;
  std::string formula;
  CellStyle style;
};

// A cell's style as the worksheet keeps it (14 bytes): the fields of CellStyle, with the number
// format and the font size kept once per worksheet and named by their numbers there, and the
// border weights as small codes.
struct PackedStyle {
  static constexpr std::uint8_t kWrapText = 1;
  static constexpr std::uint8_t kBold = 2;
  static constexpr std::uint8_t kItalic = 4;

  std::uint16_t numberFormat = 0;  // 0 is "General"
  std::uint16_t fontSize = 0;      // 0 is kDefaultFontSize
  std::int16_t horizontalAlignment = kAlignGeneral;
  std::int16_t colorIndex = kColorIndexNone;
  std::array<std::uint8_t, 4> borders{};  // codes of BorderCode, by edge − kEdgeLeft
  std::uint8_t flags = 0;

  bool Has(std::uint8_t flag) const { return (flags & flag) != 0; }
  void Set(std::uint8_t flag, bool on) {
    flags = static_cast<std::uint8_t>(on ? flags | flag : flags & ~flag);
  }
  bool operator==(const PackedStyle&) const = default;
};

struct PackedStyleHash {
  std::size_t operator()(const PackedStyle& style) const;
};

// A border weight as a small code and back; a weight the component does not draw is no line.
std::uint8_t BorderCode(std::int16_t weight);
std::int16_t BorderWeight(std::uint8_t code);

enum class CellKind : std::uint8_t { Empty, Number, Text };

// One cell as the worksheet keeps it (32 bytes): a number or the number of a text kept once per
// worksheet, the number of its formula text, its column and its style.
struct StoredCell {
  union {
    double number = 0;   // when kind is Number
    std::uint32_t text;  // when kind is Text
  };
  std::uint32_t formula = 0;  // 1 + the number of the formula text; 0: no formula
  std::uint16_t column = 0;
  CellKind kind = CellKind::Empty;
  PackedStyle style;

  bool HasFormula() const { return formula != 0; }
  bool HoldsSomething() const { return kind != CellKind::Empty || HasFormula(); }
};

// The cells of one row, in ascending columns.
struct CellRow {
  int row = 0;
  std::vector<StoredCell> cells;
};

// The cells of a worksheet, row by row in ascending rows, with the texts and number formats
// they use, each kept once. A workbook writer mostly adds cells at the end of the last row, and
// the store finds that case at once.
class CellStore {
 public:
  CellStore();

  // The cell (row, column), added empty when new. The reference holds until the next cell is
  // added.
  StoredCell& At(int row, int column);
  // The cell (row, column), or nullptr while nothing was ever set there.
  const StoredCell* Find(int row, int column) const;
  // Room for the cells a row is about to get from firstColumn to lastColumn that it lacks.
  void ReserveInRow(int row, int firstColumn, int lastColumn);
  const std::vector<CellRow>& Rows() const { return rows_; }

  std::uint32_t TextNumber(const std::string& text);
  const std::string& Text(std::uint32_t number) const { return texts_[number]; }
  std::uint16_t FormatNumber(const std::string& code);
  const std::string& Format(std::uint16_t number) const { return formats_[number]; }
  std::uint16_t FontSizeNumber(double points);
  double FontSize(std::uint16_t number) const { return fontSizes_[number]; }

  CellValue ValueOf(const StoredCell& cell) const;
  // A plain value (no formula) into a cell.
  void SetValue(StoredCell& cell, const CellValue& value);
  const std::string& FormulaOf(const StoredCell& cell) const;
  CellStyle StyleOf(const PackedStyle& style) const;
  PackedStyle Pack(const CellStyle& style);

 private:
  CellRow& RowAt(int row);

  std::vector<CellRow> rows_;
  mutable std::size_t lastRow_ = 0;  // the row found last, where the next look-up starts
  std::vector<std::string> texts_;
  std::unordered_map<std::string, std::uint32_t> textNumbers_;
  std::vector<std::string> formats_;
  std::unordered_map<std::string, std::uint16_t> formatNumbers_;
  std::vector<double> fontSizes_;
};

}  // namespace grovix::sheet
