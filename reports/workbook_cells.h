#pragma once

#include <cstdint>
#include <string>

#include "reports/spreadsheet/spreadsheet.h"
#include "reports/workbook_state.h"

namespace grovix {

// Horizontal alignments of a workbook cell.
inline constexpr std::int16_t kAlignCenter = sheet::kAlignCenter;
inline constexpr std::int16_t kAlignLeft = sheet::kAlignLeft;
inline constexpr std::int16_t kAlignRight = sheet::kAlignRight;

// Font size of every cell the writers label.
inline constexpr double kCellFontSize = 12;

// A label or value at (Row, Col) of the worksheet SheetName: bold as asked, size 12, aligned,
// and given the number format Fmt unless Fmt is empty. An error is reported as "CellWrite" and
// ends the program.
void CellWrite(const ProgramContext& ctx, WorkbookState& wb, std::int16_t Row, std::int16_t Col,
               const sheet::CellValue& Value, bool Bold, const std::string& Fmt, std::int16_t Align,
               const std::string& SheetName);

// A table cell: value, medium left and right edges when LeftRight, top and bottom edges when
// TopBottom, number format; Col comes back one larger.
void TableCellWrite(WorkbookState& wb, std::int16_t Row, std::int16_t& Col,
                    const sheet::CellValue& Value, const std::string& Fmt, bool TopBottom,
                    bool LeftRight, const std::string& SheetName);

// A column total on "Full Tables": the formula =sum over rows FirstRow to LastRow of the
// column (0 when Row is one of them, an empty table), medium left and right edges, top and
// bottom edges when TopBottom, number format; Col comes back one larger.
void TotalCellWrite(WorkbookState& wb, std::int16_t Row, std::int16_t& Col, std::int16_t FirstRow,
                    std::int16_t LastRow, const std::string& Fmt, bool TopBottom);

// A column heading over the block RowTop..RowBottom x ColLeft..ColRight: the text, italic,
// wrapped and centred, goes into the bottom-left cell; the block gets medium top and bottom
// edges, the side edges asked for, and is merged into one cell.
void HeadingWrite(WorkbookState& wb, sheet::Worksheet& Sheet, const std::string& SheetName,
                  std::int16_t RowTop, std::int16_t RowBottom, std::int16_t ColLeft,
                  std::int16_t ColRight, const std::string& Value, bool RightEdge, bool LeftEdge);

// Column letters of a total's formula: "A" to "Z", then "AA" on.
std::string ColumnLetter(std::int16_t Col);

// Fills the rectangle (top, left) to (bottom, right) with a palette colour index.
void FillColor(sheet::Worksheet& sheet, int top, int left, int bottom, int right,
               std::int16_t color);

// Medium edges on a range.
void MediumEdge(const sheet::CellRange& range, std::int16_t edge);

}  // namespace grovix
