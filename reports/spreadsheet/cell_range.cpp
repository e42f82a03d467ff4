/*
 * Carries out writes through a range: values and formulas, number formats, alignment, wrapping,
 * fonts, borders, fills, column widths, merges and the selection. ForEachCell walks each area row
 * by row and hands every cell to a lambda that changes one StoredCell field. A formula is written
 * in two passes: first each cell is marked with it, then each is evaluated through the worksheet,
 * and if anything throws, every cell gets its old contents back. RangeFont, RangeBorder and
 * RangeInterior hold a copy of the range and check their argument with Refuse before they write.
 */
#include "reports/spreadsheet/cell_range.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "reports/spreadsheet/cell_style.h"
#include "reports/spreadsheet/formula.h"
#include "reports/spreadsheet/sheet_errors.h"
#include "reports/spreadsheet/worksheet.h"

namespace grovix::sheet {

namespace {

template <typename Change>
void ForEachCell(Worksheet& sheet, std::span<const Area> areas, Change change) {
  for (const Area& area : areas) {
    for (int row = area.firstRow; row <= area.lastRow; ++row) {
      // Room for a run of several columns is reserved in the row's store once, before CellAt
      // reaches each cell; a one-column area skips this.
      if (area.lastColumn > area.firstColumn) {
        sheet.Store().ReserveInRow(row, area.firstColumn, area.lastColumn);
      }
      for (int column = area.firstColumn; column <= area.lastColumn; ++column) {
        change(sheet.CellAt(row, column));
      }
    }
  }
}

}  // namespace

CellRange::CellRange(Worksheet& sheet, std::vector<Area> areas) : sheet_(&sheet) {
  // An empty list is refused because first_ must hold an area, and Select reads it.
  if (areas.empty()) {
    Refuse("A range needs at least one cell");
  }
  first_ = areas.front();
  // A single area is kept in first_ only. With several, more_ holds all of them, the first
  // included, and Areas() returns more_ whenever it is not empty.
  if (areas.size() > 1) {
    more_ = std::move(areas);
  }
}

void CellRange::SetValue(const CellValue& value) {
  // NaN and infinities are refused before any cell changes.
  if (value.IsNumber() && !std::isfinite(value.Number())) {
    Refuse("A cell cannot hold a number that is not finite");  // a saved file could not hold it
  }
  if (value.IsText() && !value.Text().empty() && value.Text().front() == '=') {
    auto formula = ParseFormula(value.Text());
    if (!formula) {
      Refuse("The formula " + value.Text() + " cannot be evaluated");
    }
    // Cells keep what they held when a formula that refers to itself is refused.
    std::vector<std::pair<Area, StoredCell>> before;
    // The text number is stored plus one, which leaves 0 free to mean "no formula", the value the
    // plain-value path writes.
    const std::uint32_t text = sheet_->Store().TextNumber(formula->text) + 1;
    // Each cell is marked with the formula, and its old contents saved, before any cell is
    // evaluated, so evaluating one cell already finds the others marked.
    for (const Area& area : Areas()) {
      for (int row = area.firstRow; row <= area.lastRow; ++row) {
        for (int column = area.firstColumn; column <= area.lastColumn; ++column) {
          StoredCell& cell = sheet_->CellAt(row, column);
          before.emplace_back(Area{row, column, row, column}, cell);
          cell.formula = text;
        }
      }
    }
    try {
      for (const Area& area : Areas()) {
        for (int row = area.firstRow; row <= area.lastRow; ++row) {
          for (int column = area.firstColumn; column <= area.lastColumn; ++column) {
            // The formula is set again after SetValue, so the cell keeps both the evaluated result
            // and its formula.
            CellValue result = sheet_->ValueAt(row, column);
            StoredCell& cell = sheet_->CellAt(row, column);
            sheet_->Store().SetValue(cell, result);
            cell.formula = text;
          }
        }
      }
    } catch (...) {
      // Each cell is restored through its own one-cell area, and the exception then goes on to the
      // caller.
      for (auto& [at, old] : before) {
        sheet_->CellAt(at.firstRow, at.firstColumn) = old;
      }
      throw;
    }
    return;
  }
  // The value is stored once into a scratch cell, and only its kind, number and text are copied,
  // so each target cell keeps its style and column.
  StoredCell filled;
  sheet_->Store().SetValue(filled, value);
  ForEachCell(*sheet_, Areas(), [&](StoredCell& cell) {
    cell.formula = 0;
    cell.kind = filled.kind;
    cell.number = filled.number;
    cell.text = filled.text;
  });
}

void CellRange::SetNumberFormat(const std::string& format) {
  std::uint16_t code =
      sheet_->Store().FormatNumber(NormalizeNumberFormat(format.empty() ? "General" : format));
  ForEachCell(*sheet_, Areas(), [&](StoredCell& cell) { cell.style.numberFormat = code; });
}

void CellRange::SetHorizontalAlignment(std::int16_t alignment) {
  if (alignment != kAlignGeneral && alignment != kAlignCenter && alignment != kAlignLeft &&
      alignment != kAlignRight) {
    Refuse("Unknown horizontal alignment " + std::to_string(alignment));
  }
  ForEachCell(*sheet_, Areas(),
              [&](StoredCell& cell) { cell.style.horizontalAlignment = alignment; });
}

void CellRange::SetWrapText(bool wrap) {
  ForEachCell(*sheet_, Areas(),
              [&](StoredCell& cell) { cell.style.Set(PackedStyle::kWrapText, wrap); });
}

RangeFont CellRange::Font() const {
  return RangeFont(*this);
}

RangeBorder CellRange::Borders(std::int16_t edge) const {
  // Edges are checked as the span kEdgeLeft to kEdgeRight; SetWeight uses the same offset from
  // kEdgeLeft to pick the border slot.
  if (edge < kEdgeLeft || edge > kEdgeRight) {
    Refuse("Unknown border edge " + std::to_string(edge));
  }
  return RangeBorder(*this, edge);
}

RangeInterior CellRange::Interior() const {
  return RangeInterior(*this);
}

void CellRange::SetColumnWidth(double width) {
  for (const Area& area : Areas()) {
    for (int column = area.firstColumn; column <= area.lastColumn; ++column) {
      // A column that two areas share gets the same width twice.
      sheet_->SetColumnWidthAt(column, width);
    }
  }
}

namespace {

// The rectangle grown until no merged area sticks out of it.
Area JoinedWithMerges(const Worksheet& sheet, Area area) {
  bool grown = true;
  while (grown) {
    grown = false;
    // Each pass widens the area by every merged area it overlaps. The wider area may then reach
    // more merges, so passes repeat until one changes nothing. For example, A1:B1 with B1:B3
    // merged becomes A1:B3, and a merged A3:C3 then makes it A1:C3.
    for (const Area& merged : sheet.MergedAreasOverlapping(area)) {
      Area joined{
          std::min(area.firstRow, merged.firstRow), std::min(area.firstColumn, merged.firstColumn),
          std::max(area.lastRow, merged.lastRow), std::max(area.lastColumn, merged.lastColumn)};
      grown = grown || !(joined == area);
      area = joined;
    }
  }
  return area;
}

}  // namespace

void CellRange::Merge() {
  for (const Area& requested : Areas()) {
    const Area area = JoinedWithMerges(*sheet_, requested);
    const CellStore& store = sheet_->Store();
    std::optional<StoredCell> holder;
    bool holderIsTopLeft = false;
    int values = 0;
    for (int row = area.firstRow; row <= area.lastRow; ++row) {
      for (int column = area.firstColumn; column <= area.lastColumn; ++column) {
        const StoredCell* cell = store.Find(row, column);
        // values counts only cells that hold something, and holder is the first such cell in row
        // order.
        if (cell && cell->HoldsSomething() && ++values == 1) {
          holder = *cell;
          holderIsTopLeft = row == area.firstRow && column == area.firstColumn;
        }
      }
    }
    StoredCell& topLeft = sheet_->CellAt(area.firstRow, area.firstColumn);
    // A value is moved only when it is the sole one and lies away from the top-left. The copy
    // takes the top-left's column and borders, so it keeps that cell's place and outline. With no
    // values, or several, the top-left stays as it is.
    if (values == 1 && !holderIsTopLeft) {
      StoredCell moved = *holder;
      moved.column = topLeft.column;
      moved.style.borders = topLeft.style.borders;
      topLeft = moved;
    }
    for (int row = area.firstRow; row <= area.lastRow; ++row) {
      for (int column = area.firstColumn; column <= area.lastColumn; ++column) {
        // Every cell but the top-left loses its value and formula but keeps its style.
        if (row != area.firstRow || column != area.firstColumn) {
          StoredCell& other = sheet_->CellAt(row, column);
          other.kind = CellKind::Empty;
          other.formula = 0;
        }
      }
    }
    sheet_->AddMergedArea(area);
  }
}

void CellRange::Select() {
  // Only the first area becomes the selection, even when the range has several.
  sheet_->SetSelection(first_);
}

void RangeFont::SetBold(bool bold) {
  ForEachCell(range_.Parent(), range_.Areas(),
              [&](StoredCell& cell) { cell.style.Set(PackedStyle::kBold, bold); });
}

void RangeFont::SetItalic(bool italic) {
  ForEachCell(range_.Parent(), range_.Areas(),
              [&](StoredCell& cell) { cell.style.Set(PackedStyle::kItalic, italic); });
}

void RangeFont::SetSize(double points) {
  // Written as a negated range test, so that NaN is refused too.
  if (!(points >= 1 && points <= 409)) {
    Refuse("A font size must lie between 1 and 409 points");
  }
  std::uint16_t size = range_.Parent().Store().FontSizeNumber(points);
  ForEachCell(range_.Parent(), range_.Areas(),
              [&](StoredCell& cell) { cell.style.fontSize = size; });
}

void RangeBorder::SetWeight(std::int16_t weight) {
  if (weight != kWeightHairline && weight != kWeightThin && weight != kWeightMedium &&
      weight != kWeightThick) {
    Refuse("Unknown border weight " + std::to_string(weight));
  }
  Worksheet& sheet = range_.Parent();
  std::size_t slot = static_cast<std::size_t>(edge_ - kEdgeLeft);
  for (const Area& area : range_.Areas()) {
    for (int row = area.firstRow; row <= area.lastRow; ++row) {
      for (int column = area.firstColumn; column <= area.lastColumn; ++column) {
        // Only cells on the chosen side of each area get the line. With kEdgeLeft on a 3-row,
        // 2-column area, the three cells of its first column change.
        bool onEdge = (edge_ == kEdgeLeft && column == area.firstColumn) ||
                      (edge_ == kEdgeRight && column == area.lastColumn) ||
                      (edge_ == kEdgeTop && row == area.firstRow) ||
                      (edge_ == kEdgeBottom && row == area.lastRow);
        if (onEdge) {
          sheet.CellAt(row, column).style.borders[slot] = BorderCode(weight);
        }
      }
    }
  }
}

void RangeInterior::SetColorIndex(std::int16_t index) {
  // kColorIndexNone is accepted even though it lies outside 1 to 56.
  if (index != kColorIndexNone && (index < 1 || index > 56)) {
    Refuse("Unknown colour index " + std::to_string(index));
  }
  ForEachCell(range_.Parent(), range_.Areas(),
              [&](StoredCell& cell) { cell.style.colorIndex = index; });
}

}  // namespace grovix::sheet
