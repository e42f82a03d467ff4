#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "reports/spreadsheet/cell_address.h"
#include "reports/spreadsheet/cell_range.h"
#include "reports/spreadsheet/cell_store.h"
#include "reports/spreadsheet/cell_style.h"
#include "reports/spreadsheet/cell_value.h"
#include "reports/spreadsheet/sheet.h"

namespace grovix::sheet {

// A worksheet: cells by row and column, merged areas, column widths and the selection.
class Worksheet : public Sheet {
 public:
  Worksheet(Workbook& book, std::string name) : Sheet(book, std::move(name)) {}
  Kind SheetKind() const override { return Kind::Worksheet; }

  // The cell (row, column); rows 1 to 1048576 and columns 1 to 16384, others are refused.
  CellRange Cells(int row, int column);
  // A range by address text: "A1", "C7:C23", "a1" (a list joined by "," is one range of several
  // rectangles); an address that is no valid one is refused.
  CellRange Range(const std::string& address);
  // The rectangle spanned by two cells (their corners, in any order).
  CellRange Range(const CellRange& corner1, const CellRange& corner2);

  // Reading side, for the file writer and for anyone inspecting the sheet.
  // The value a cell shows: a formula's result is evaluated afresh.
  CellValue ValueAt(int row, int column) const;
  // The cells as the worksheet keeps them.
  const CellStore& Store() const { return cells_; }
  const std::vector<Area>& MergedAreas() const { return merges_; }
  // The merged areas that overlap an area, found by their rows.
  std::vector<Area> MergedAreasOverlapping(const Area& area) const;
  // Widths of the columns that were sized (column -> characters).
  const std::map<int, double>& ColumnWidths() const { return columnWidths_; }
  double ColumnWidthAt(int column) const;
  // Heights of the rows that were given one (row -> points); the others have the default.
  const std::map<int, double>& RowHeights() const { return rowHeights_; }
  double RowHeightAt(int row) const;
  const Area& Selection() const { return selection_; }

  // Writing side, used by ranges and by the file reader.
  // The cell (row, column), added when new; the reference holds until the next cell is added.
  StoredCell& CellAt(int row, int column);
  CellStore& Store() { return cells_; }
  void SetCell(int row, int column, const Cell& cell);
  void SetColumnWidthAt(int column, double width);
  // 0 to 409 points; others are refused.
  void SetRowHeightAt(int row, double points);
  // Gives every row that holds wrapped text the height its lines need: the text of a merged
  // area fills the area's width and its rows together, a text of its own cell the cell's
  // column and row. A row keeps a greater height it already has.
  void FitRowsToWrappedText();
  void AddMergedArea(const Area& area);
  void SetSelection(const Area& area) { selection_ = area; }
  // Re-evaluates every formula and stores its result as the cell's value.
  void Recalculate();

 private:
  CellStore cells_;
  std::vector<Area> merges_;       // in the order they were made, as the file keeps them
  std::vector<Area> mergesByRow_;  // the same, by first row, for look-ups
  int tallestMerge_ = 1;           // rows of the tallest merged area ever made
  std::map<int, double> columnWidths_;
  std::map<int, double> rowHeights_;
  Area selection_;
};

}  // namespace grovix::sheet
