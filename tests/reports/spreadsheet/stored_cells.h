#pragma once

#include <string>
#include <vector>

#include "reports/spreadsheet/spreadsheet.h"

// A worksheet's cells as the file writer reads them: what a test sees of a workbook in memory and
// of one read back from its file.
namespace grovix::testing {

// One cell that was set, with its place.
struct StoredCellAt {
  int row = 0;
  int column = 0;
  sheet::Cell cell;
};

// The cell as the worksheet keeps it: its value (for a formula the result last evaluated), its
// formula without the "=" and its style. A cell never set is empty, in the default style.
inline sheet::Cell CellHeld(const sheet::Worksheet& sheet, int row, int column) {
  const sheet::CellStore& store = sheet.Store();
  const sheet::StoredCell* cell = store.Find(row, column);
  if (cell == nullptr) {
    return sheet::Cell{};
  }
  return sheet::Cell{store.ValueOf(*cell), store.FormulaOf(*cell), store.StyleOf(cell->style)};
}

// Every cell that was ever set, row by row, each row in ascending columns.
inline std::vector<StoredCellAt> StoredCells(const sheet::Worksheet& sheet) {
  std::vector<StoredCellAt> cells;
  for (const sheet::CellRow& row : sheet.Store().Rows()) {
    for (const sheet::StoredCell& cell : row.cells) {
      cells.push_back({row.row, cell.column, CellHeld(sheet, row.row, cell.column)});
    }
  }
  return cells;
}

inline sheet::CellStyle StyleAt(const sheet::Worksheet& sheet, int row, int column) {
  return CellHeld(sheet, row, column).style;
}
inline std::string FormulaAt(const sheet::Worksheet& sheet, int row, int column) {
  return CellHeld(sheet, row, column).formula;
}
inline std::int16_t EdgeAt(const sheet::Worksheet& sheet, int row, int column, std::int16_t edge) {
  return StyleAt(sheet, row, column).borders[static_cast<std::size_t>(edge - sheet::kEdgeLeft)];
}

// The rectangles of a range as addresses joined by ",": "C7:C23,G7:G23".
inline std::string RangeAddress(const sheet::CellRange& range) {
  std::string address;
  for (const sheet::Area& area : range.Areas()) {
    address += (address.empty() ? "" : ",") + sheet::AreaAddress(area);
  }
  return address;
}

}  // namespace grovix::testing
