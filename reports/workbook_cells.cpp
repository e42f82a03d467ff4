/*
 * Writes labels, framed table cells, column totals and merged headings onto the workbook's sheets,
 * finding each target cell by sheet name through WorksheetNamed. TableCellWrite and TotalCellWrite
 * both end in FramedCellFinish, which adds the medium edges and the number format and then moves
 * the caller's column one to the right, so a run of calls fills a row from left to right.
 * CellWrite is the only writer that wraps its work in WithErrorReport.
 */
#include "reports/workbook_cells.h"

#include "engine/services/checked_math.h"

namespace grovix {

void MediumEdge(const sheet::CellRange& range, std::int16_t edge) {
  range.Borders(edge).SetWeight(sheet::kWeightMedium);
}

void FillColor(sheet::Worksheet& sheet, int top, int left, int bottom, int right,
               std::int16_t color) {
  sheet.Range(sheet.Cells(top, left), sheet.Cells(bottom, right)).Interior().SetColorIndex(color);
}

void CellWrite(const ProgramContext& ctx, WorkbookState& wb, std::int16_t Row, std::int16_t Col,
               const sheet::CellValue& Value, bool Bold, const std::string& Fmt, std::int16_t Align,
               const std::string& SheetName) {
  WithErrorReport(ctx, wb, "CellWrite", [&] {
    sheet::CellRange cell = WorksheetNamed(wb, SheetName).Cells(Row, Col);
    cell.Font().SetBold(Bold);
    cell.Font().SetSize(kCellFontSize);
    cell.SetHorizontalAlignment(Align);
    cell.SetValue(Value);
    // An empty Fmt leaves the cell's existing number format alone; a non-empty one is applied
    // after the value is set.
    if (!Fmt.empty()) {
      cell.SetNumberFormat(Fmt);
    }
  });
}

namespace {

// The medium edges of a table cell (left and right, then top and bottom, as asked), its number
// format, and the move to the next column.
void FramedCellFinish(sheet::CellRange& cell, std::int16_t& Col, const std::string& Fmt,
                      bool TopBottom, bool LeftRight) {
  // Each pair of edges is drawn only when its flag is set, but the number format is always
  // applied, even when Fmt is empty.
  if (LeftRight) {
    MediumEdge(cell, sheet::kEdgeLeft);
    MediumEdge(cell, sheet::kEdgeRight);
  }
  if (TopBottom) {
    MediumEdge(cell, sheet::kEdgeTop);
    MediumEdge(cell, sheet::kEdgeBottom);
  }
  cell.SetNumberFormat(Fmt);
  // Col is advanced through Add16, so the caller's next write lands one column further right; for
  // example, Col 5 comes back as 6.
  Col = Add16(Col, 1);
}

}  // namespace

void TableCellWrite(WorkbookState& wb, std::int16_t Row, std::int16_t& Col,
                    const sheet::CellValue& Value, const std::string& Fmt, bool TopBottom,
                    bool LeftRight, const std::string& SheetName) {
  sheet::CellRange cell = WorksheetNamed(wb, SheetName).Cells(Row, Col);
  cell.SetValue(Value);
  FramedCellFinish(cell, Col, Fmt, TopBottom, LeftRight);
}

std::string ColumnLetter(std::int16_t Col) {
  return sheet::ColumnLetters(Col);
}

void TotalCellWrite(WorkbookState& wb, std::int16_t Row, std::int16_t& Col, std::int16_t FirstRow,
                    std::int16_t LastRow, const std::string& Fmt, bool TopBottom) {
  const std::string L = ColumnLetter(Col);
  sheet::CellRange cell = WorksheetNamed(wb, kFullSheetName).Cells(Row, Col);
  // With class rows 20 to 24 and the totals on row 25, Row matches neither bound, so a formula is
  // written. With no class rows, FirstRow equals the totals row and LastRow is one above it, so
  // the cell gets 0 instead of a backwards sum.
  if (Row == FirstRow || Row == LastRow) {
    cell.SetValue(0);  // the table above has no rows
  } else {
    // For column letter E and rows 20 to 24, this writes =sum(E20:E24).
    cell.SetValue("=sum(" + L + std::to_string(FirstRow) + ":" + L + std::to_string(LastRow) + ")");
  }
  // Totals always get left and right edges; only the top and bottom edges depend on TopBottom.
  FramedCellFinish(cell, Col, Fmt, TopBottom, true);
}

void HeadingWrite(WorkbookState& wb, sheet::Worksheet& Sheet, const std::string& SheetName,
                  std::int16_t RowTop, std::int16_t RowBottom, std::int16_t ColLeft,
                  std::int16_t ColRight, const std::string& Value, bool RightEdge, bool LeftEdge) {
  // The text goes into the cell at RowBottom, ColLeft, found through SheetName, while the bordered
  // and merged block is built from Sheet.
  sheet::CellRange cell = WorksheetNamed(wb, SheetName).Cells(RowBottom, ColLeft);
  cell.SetWrapText(true);
  cell.Font().SetItalic(true);
  cell.SetHorizontalAlignment(kAlignCenter);
  cell.SetValue(Value);

  sheet::CellRange block =
      Sheet.Range(Sheet.Cells(RowTop, ColLeft), Sheet.Cells(RowBottom, ColRight));
  if (RightEdge) {
    MediumEdge(block, sheet::kEdgeRight);
  }
  if (LeftEdge) {
    MediumEdge(block, sheet::kEdgeLeft);
  }
  MediumEdge(block, sheet::kEdgeTop);
  MediumEdge(block, sheet::kEdgeBottom);
  // All edges are set on the whole block before it is merged.
  block.Merge();
}

}  // namespace grovix
