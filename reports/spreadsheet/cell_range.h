#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "reports/spreadsheet/cell_address.h"
#include "reports/spreadsheet/cell_value.h"

namespace grovix::sheet {

class Worksheet;
class RangeFont;
class RangeBorder;
class RangeInterior;

// A handle on one or more rectangles of cells of a worksheet, through which they are written. It
// stays valid as long as its worksheet does; the cells themselves live in the worksheet, and what
// they hold is read there.
class CellRange {
 public:
  // One rectangle, kept inside the handle.
  CellRange(Worksheet& sheet, const Area& area) : sheet_(&sheet), first_(area) {}
  CellRange(Worksheet& sheet, std::vector<Area> areas);

  Worksheet& Parent() const { return *sheet_; }
  std::span<const Area> Areas() const {
    return more_.empty() ? std::span<const Area>(&first_, 1) : std::span<const Area>(more_);
  }
  // A number or a text into every cell; a text beginning with "=" is a formula (SUM of cells
  // and areas, a cell, or a number), which the worksheet evaluates, so its result is what the
  // cell shows and what a saved file carries. A formula the component cannot evaluate is refused.
  void SetValue(const CellValue& value);

  void SetNumberFormat(const std::string& format);
  // kAlignGeneral, kAlignCenter, kAlignLeft or kAlignRight; anything else is refused.
  void SetHorizontalAlignment(std::int16_t alignment);
  void SetWrapText(bool wrap);

  RangeFont Font() const;
  RangeBorder Borders(std::int16_t edge) const;
  RangeInterior Interior() const;

  // Width, in characters, of every column the range touches (0 to 255).
  void SetColumnWidth(double width);

  // Merges each rectangle into one cell. A rectangle holding one value keeps it: the value, with
  // the format of its cell, moves to the top-left cell; with several values the top-left one
  // stays and the others are cleared. Merged areas that overlap the rectangle join it.
  void Merge();

  // Makes the range the worksheet's selection.
  void Select();

 private:
  Worksheet* sheet_;
  Area first_;
  std::vector<Area> more_;  // every rectangle when there are several, else none
};

// Font of a range: setting changes every cell.
class RangeFont {
 public:
  explicit RangeFont(CellRange range) : range_(std::move(range)) {}
  void SetBold(bool bold);
  void SetItalic(bool italic);
  void SetSize(double points);

 private:
  CellRange range_;
};

// One border edge of a range (kEdgeLeft ... kEdgeRight): the line along the range's outline.
class RangeBorder {
 public:
  RangeBorder(CellRange range, std::int16_t edge) : range_(std::move(range)), edge_(edge) {}
  // kWeightHairline, kWeightThin, kWeightMedium or kWeightThick; anything else is refused.
  void SetWeight(std::int16_t weight);

 private:
  CellRange range_;
  std::int16_t edge_;
};

// Background of a range by colour index of the classic 56-colour palette.
class RangeInterior {
 public:
  explicit RangeInterior(CellRange range) : range_(std::move(range)) {}
  // 1 to 56, or kColorIndexNone to clear; anything else is refused.
  void SetColorIndex(std::int16_t index);

 private:
  CellRange range_;
};

}  // namespace grovix::sheet
