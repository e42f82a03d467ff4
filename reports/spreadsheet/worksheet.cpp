#include "reports/spreadsheet/worksheet.h"

#include <algorithm>

#include "reports/spreadsheet/formula.h"
#include "reports/spreadsheet/sheet_errors.h"

namespace grovix::sheet {

namespace {

// Formulas that refer to formulas deeper than this are taken for a circular reference.
constexpr int kMaxFormulaDepth = 256;

void RequireCell(int row, int column) {
  if (row < 1 || row > kMaxRow || column < 1 || column > kMaxColumn) {
    Refuse("The cell (" + std::to_string(row) + ", " + std::to_string(column) +
           ") lies outside the worksheet");
  }
}

}  // namespace

CellRange Worksheet::Cells(int row, int column) {
  RequireCell(row, column);
  return CellRange(*this, {Area{row, column, row, column}});
}

CellRange Worksheet::Range(const std::string& address) {
  std::vector<Area> areas;
  std::size_t start = 0;
  while (true) {
    std::size_t comma = address.find(',', start);
    std::string part = address.substr(start, comma == std::string::npos ? comma : comma - start);
    auto area = ParseArea(part);
    if (!area) {
      Refuse("\"" + address + "\" is not a cell address");
    }
    areas.push_back(*area);
    if (comma == std::string::npos) {
      break;
    }
    start = comma + 1;
  }
  return CellRange(*this, std::move(areas));
}

CellRange Worksheet::Range(const CellRange& corner1, const CellRange& corner2) {
  if (&corner1.Parent() != this || &corner2.Parent() != this) {
    Refuse("The corners of a range must lie on its worksheet");
  }
  const Area& a = corner1.Areas().front();
  const Area& b = corner2.Areas().front();
  return CellRange(*this,
                   {Area{std::min(a.firstRow, b.firstRow), std::min(a.firstColumn, b.firstColumn),
                         std::max(a.lastRow, b.lastRow), std::max(a.lastColumn, b.lastColumn)}});
}

const Cell* Worksheet::FindCell(int row, int column) const {
  auto found = cells_.find(CellKey(row, column));
  return found == cells_.end() ? nullptr : &found->second;
}

Cell& Worksheet::CellAt(int row, int column) {
  RequireCell(row, column);
  return cells_[CellKey(row, column)];
}

double Worksheet::ColumnWidthAt(int column) const {
  auto found = columnWidths_.find(column);
  return found == columnWidths_.end() ? kDefaultColumnWidth : found->second;
}

void Worksheet::SetColumnWidthAt(int column, double width) {
  if (!(width >= 0 && width <= 255)) {
    Refuse("A column width must lie between 0 and 255");
  }
  columnWidths_[column] = width;
}

void Worksheet::AddMergedArea(const Area& area) {
  merges_.erase(std::remove_if(merges_.begin(), merges_.end(),
                               [&](const Area& merged) { return merged.Overlaps(area); }),
                merges_.end());
  if (area.firstRow != area.lastRow || area.firstColumn != area.lastColumn) {
    merges_.push_back(area);
  }
}

namespace {

CellValue EvaluateAt(const Worksheet& sheet, int row, int column, int depth);

// Σ of the numbers in an area (texts and empty cells count nothing).
double SumArea(const Worksheet& sheet, const Area& area, int depth) {
  double sum = 0;
  const auto& cells = sheet.AllCells();
  auto it = cells.lower_bound(Worksheet::CellKey(area.firstRow, 0));
  auto end = cells.lower_bound(Worksheet::CellKey(area.lastRow + 1, 0));
  for (; it != end; ++it) {
    int column = Worksheet::KeyColumn(it->first);
    if (column >= area.firstColumn && column <= area.lastColumn) {
      sum += EvaluateAt(sheet, Worksheet::KeyRow(it->first), column, depth).Number();
    }
  }
  return sum;
}

CellValue Evaluate(const Worksheet& sheet, const std::string& text, int depth) {
  if (depth > kMaxFormulaDepth) {
    Refuse("The formula " + text + " refers to itself");
  }
  auto formula = ParseFormula(text);
  if (!formula) {
    Refuse("The formula " + text + " cannot be evaluated");
  }
  if (!formula->isSum) {
    const auto& term = formula->terms.front();
    if (term.area) {
      return EvaluateAt(sheet, term.area->firstRow, term.area->firstColumn, depth + 1);
    }
    return CellValue(term.number);
  }
  double sum = 0;
  for (const auto& term : formula->terms) {
    sum += term.area ? SumArea(sheet, *term.area, depth + 1) : term.number;
  }
  return CellValue(sum);
}

CellValue EvaluateAt(const Worksheet& sheet, int row, int column, int depth) {
  const Cell* cell = sheet.FindCell(row, column);
  if (!cell) {
    return CellValue();
  }
  if (cell->formula.empty()) {
    return cell->value;
  }
  return Evaluate(sheet, cell->formula, depth);
}

}  // namespace

CellValue Worksheet::ValueAt(int row, int column) const {
  return EvaluateAt(*this, row, column, 0);
}

void Worksheet::Recalculate() {
  for (auto& [key, cell] : cells_) {
    if (!cell.formula.empty()) {
      cell.value = EvaluateAt(*this, KeyRow(key), KeyColumn(key), 0);
    }
  }
}

}  // namespace grovix::sheet
