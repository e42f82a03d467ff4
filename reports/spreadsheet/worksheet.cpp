/*
 * Keeps a worksheet's cells, column widths, row heights and merged areas, and evaluates its
 * formulas. Merged areas are held twice: once in the order they were added, and once sorted by
 * first row together with the tallest span, so overlap searches can skip most merges. Formula
 * values come from mutual recursion through EvaluateAt, Evaluate and SumArea, where a depth limit
 * refuses circular references. FitRowsToWrappedText measures wrapped texts with text_fit and
 * raises row heights to fit them.
 */
#include "reports/spreadsheet/worksheet.h"

#include <algorithm>

#include "reports/spreadsheet/formula.h"
#include "reports/spreadsheet/sheet_errors.h"
#include "reports/spreadsheet/text_fit.h"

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
  return CellRange(*this, Area{row, column, row, column});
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
  // Only the first area of each corner counts, and the result bounds both: corners B5 and D2 give
  // B2:D5.
  return CellRange(*this,
                   Area{std::min(a.firstRow, b.firstRow), std::min(a.firstColumn, b.firstColumn),
                        std::max(a.lastRow, b.lastRow), std::max(a.lastColumn, b.lastColumn)});
}

StoredCell& Worksheet::CellAt(int row, int column) {
  RequireCell(row, column);
  return cells_.At(row, column);
}

void Worksheet::SetCell(int row, int column, const Cell& cell) {
  RequireCell(row, column);
  PackedStyle style = cells_.Pack(cell.style);
  // Formula numbers are shifted by one so that 0 can mean no formula.
  std::uint32_t formula = cell.formula.empty() ? 0 : cells_.TextNumber(cell.formula) + 1;
  StoredCell& stored = cells_.At(row, column);
  cells_.SetValue(stored, cell.value);
  // The formula is assigned after SetValue, so the number written here is the one the cell keeps.
  stored.formula = formula;
  stored.style = style;
}

double Worksheet::ColumnWidthAt(int column) const {
  auto found = columnWidths_.find(column);
  return found == columnWidths_.end() ? kDefaultColumnWidth : found->second;
}

void Worksheet::SetColumnWidthAt(int column, double width) {
  // The negated test also refuses NaN, which fails both comparisons; row heights are checked the
  // same way.
  if (!(width >= 0 && width <= 255)) {
    Refuse("A column width must lie between 0 and 255");
  }
  columnWidths_[column] = width;
}

std::vector<Area> Worksheet::MergedAreasOverlapping(const Area& area) const {
  std::vector<Area> found;
  // No merge spans more than tallestMerge_ rows, so a merge overlapping the area starts at most
  // tallestMerge_ - 1 rows above it. With a tallest span of 3 and the area on row 10, the search
  // starts at merges beginning on row 8.
  auto it =
      std::lower_bound(mergesByRow_.begin(), mergesByRow_.end(), area.firstRow - tallestMerge_ + 1,
                       [](const Area& merged, int firstRow) { return merged.firstRow < firstRow; });
  // Merges are sorted by first row, so the walk stops at the first merge that starts below the
  // area.
  for (; it != mergesByRow_.end() && it->firstRow <= area.lastRow; ++it) {
    if (it->Overlaps(area)) {
      found.push_back(*it);
    }
  }
  return found;
}

double Worksheet::RowHeightAt(int row) const {
  auto found = rowHeights_.find(row);
  return found == rowHeights_.end() ? kDefaultRowHeight : found->second;
}

void Worksheet::SetRowHeightAt(int row, double points) {
  if (!(points >= 0 && points <= kMaxRowHeight)) {
    Refuse("A row height must lie between 0 and 409 points");
  }
  rowHeights_[row] = points;
}

namespace {

// One wrapped text: the rows it spans and the height it needs over them.
struct WrappedText {
  int firstRow;
  int lastRow;
  double height;
};

}  // namespace

void Worksheet::FitRowsToWrappedText() {
  std::vector<WrappedText> texts;
  for (const CellRow& row : cells_.Rows()) {
    for (const StoredCell& cell : row.cells) {
      if (!cell.style.Has(PackedStyle::kWrapText) || cell.kind != CellKind::Text) {
        continue;
      }
      // A wrapped cell at the top-left of a merged area is measured across the whole area.
      Area area{row.row, cell.column, row.row, cell.column};
      for (const Area& merged : MergedAreasOverlapping(area)) {
        if (merged.firstRow == row.row && merged.firstColumn == cell.column) {
          area = merged;
        }
      }
      double width = 0;
      for (int column = area.firstColumn; column <= area.lastColumn; ++column) {
        // Padding is added for each column, but WrappedLineCount takes one padding off again. Two
        // columns of 8.43 therefore give 18.29, which is a room of 17.57 characters.
        width += ColumnWidthAt(column) + kColumnPaddingCharacters;
      }
      const double size = cells_.FontSize(cell.style.fontSize);
      texts.push_back(
          WrappedText{area.firstRow, area.lastRow,
                      LinesHeight(WrappedLineCount(cells_.Text(cell.text), width, size), size)});
    }
  }
  // Texts of one row first, so that a taller text spreads only what its rows still lack.
  std::stable_sort(texts.begin(), texts.end(), [](const WrappedText& a, const WrappedText& b) {
    return a.lastRow - a.firstRow < b.lastRow - b.firstRow;
  });
  std::map<int, double> heights;
  for (const WrappedText& text : texts) {
    double have = 0;
    for (int row = text.firstRow; row <= text.lastRow; ++row) {
      // emplace seeds each row only once with its current height, so later texts see what earlier
      // ones added.
      have += heights.emplace(row, RowHeightAt(row)).first->second;
    }
    if (have >= text.height) {
      continue;
    }
    // What the rows lack, shared among them.
    const double more = WholePixels((text.height - have) / (text.lastRow - text.firstRow + 1));
    // Example: two rows of 15 under a text needing 45 lack 15 between them, so each row gets
    // WholePixels(7.5) = 7.5 and becomes 22.5.
    for (int row = text.firstRow; row <= text.lastRow; ++row) {
      heights[row] += more;
    }
  }
  for (const auto& [row, height] : heights) {
    // Only rows holding wrapped texts are set, and their heights only grow from the current ones,
    // capped at kMaxRowHeight.
    SetRowHeightAt(row, std::min(height, kMaxRowHeight));
  }
}

void Worksheet::AddMergedArea(const Area& area) {
  // Every merge overlapping the new area is dropped from both lists, so merging over merged cells
  // replaces them.
  if (!MergedAreasOverlapping(area).empty()) {
    auto overlapping = [&](const Area& merged) { return merged.Overlaps(area); };
    merges_.erase(std::remove_if(merges_.begin(), merges_.end(), overlapping), merges_.end());
    mergesByRow_.erase(std::remove_if(mergesByRow_.begin(), mergesByRow_.end(), overlapping),
                       mergesByRow_.end());
  }
  // A single-cell area only removes merges, which unmerges them.
  if (area.firstRow != area.lastRow || area.firstColumn != area.lastColumn) {
    merges_.push_back(area);
    // upper_bound places the area after merges with the same first row, keeping the list sorted.
    auto at = std::upper_bound(
        mergesByRow_.begin(), mergesByRow_.end(), area.firstRow,
        [](int firstRow, const Area& merged) { return firstRow < merged.firstRow; });
    mergesByRow_.insert(at, area);
    // tallestMerge_ is not lowered when merges are removed; a larger value only makes searches
    // start earlier.
    tallestMerge_ = std::max(tallestMerge_, area.lastRow - area.firstRow + 1);
  }
}

namespace {

CellValue EvaluateAt(const Worksheet& sheet, int row, int column, int depth);

// Σ of the numbers in an area (texts and empty cells count nothing).
double SumArea(const Worksheet& sheet, const Area& area, int depth) {
  double sum = 0;
  const auto& rows = sheet.Store().Rows();
  // Rows are kept in row order, so the search finds the first stored row at or after
  // area.firstRow.
  auto row = std::lower_bound(rows.begin(), rows.end(), area.firstRow,
                              [](const CellRow& kept, int wanted) { return kept.row < wanted; });
  for (; row != rows.end() && row->row <= area.lastRow; ++row) {
    for (const StoredCell& cell : row->cells) {
      if (cell.column < area.firstColumn || cell.column > area.lastColumn) {
        continue;
      }
      if (cell.HasFormula()) {
        // A formula cell adds its freshly evaluated value, and the depth already raised by
        // Evaluate is passed on unchanged.
        sum += EvaluateAt(sheet, row->row, cell.column, depth).Number();
      } else if (cell.kind == CellKind::Number) {
        sum += cell.number;
      }
    }
  }
  return sum;
}

CellValue Evaluate(const Worksheet& sheet, const std::string& text, int depth) {
  // Each reference from one formula to another adds one to depth. So if A1 holds "=B1" and B1
  // holds "=A1", they recurse until the depth passes 256 and the formula is refused.
  if (depth > kMaxFormulaDepth) {
    Refuse("The formula " + text + " refers to itself");
  }
  auto formula = ParseFormula(text);
  if (!formula) {
    Refuse("The formula " + text + " cannot be evaluated");
  }
  if (!formula->isSum) {
    const auto& term = formula->terms.front();
    // A reference outside SUM takes only the area's first cell: "=B2:C3" gives the value of B2.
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
  const CellStore& store = sheet.Store();
  const StoredCell* cell = store.Find(row, column);
  if (!cell) {
    // A cell that was never stored evaluates as an empty value.
    return CellValue();
  }
  if (!cell->HasFormula()) {
    return store.ValueOf(*cell);
  }
  return Evaluate(sheet, store.FormulaOf(*cell), depth);
}

}  // namespace

CellValue Worksheet::ValueAt(int row, int column) const {
  return EvaluateAt(*this, row, column, 0);
}

void Worksheet::Recalculate() {
  for (const CellRow& row : cells_.Rows()) {
    for (const StoredCell& cell : row.cells) {
      if (cell.HasFormula()) {
        // Referenced formulas are evaluated afresh rather than read from stored values, so the
        // order of this walk does not change the results.
        CellValue value = EvaluateAt(*this, row.row, cell.column, 0);
        StoredCell& kept = cells_.At(row.row, cell.column);
        // The formula number is saved before SetValue and written back after it, so the cell keeps
        // its formula next to the new value.
        std::uint32_t formula = kept.formula;
        cells_.SetValue(kept, value);
        kept.formula = formula;
      }
    }
  }
}

}  // namespace grovix::sheet
