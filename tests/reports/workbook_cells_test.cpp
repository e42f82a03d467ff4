/*
 * Tests for the workbook cell helpers: plain cells, bordered table cells, column totals, column
 * letters and merged headings. Each test writes through the helpers into the fixture's workbook,
 * then reads back the saved sheets through the fixture's readers for values, formulas, styles and
 * edge weights. The column index is passed by reference to the table and total helpers, and each
 * call moves it one column to the right.
 */
#include "reports/workbook_cells.h"

#include "tests/reports/workbook_fixture.h"

namespace grovix::testing {
namespace {

using sheet::kEdgeBottom;
using sheet::kEdgeLeft;
using sheet::kEdgeRight;
using sheet::kEdgeTop;
using sheet::kWeightMedium;
using sheet::kWeightNone;

class WorkbookCells : public WorkbookWriterFixture {
 protected:
  // Start runs before every test, so each test has a started workbook behind wb() and ctx().
  void SetUp() override { Start(); }
};

TEST_F(WorkbookCells, CellWriteSetsFontAlignmentValueAndKeepsAFormatWhenNoneIsGiven) {
  CellWrite(ctx(), wb(), 40, 3, 0.25, false, "0.00", kAlignRight, kFullSheetName);
  // The second write to row 40, column 3 gives no format, so "0.00" from the first write stays,
  // while the value becomes 0.5 and the alignment becomes left.
  CellWrite(ctx(), wb(), 40, 3, 0.5, false, "", kAlignLeft, kFullSheetName);
  CellWrite(ctx(), wb(), 41, 3, "Label", true, "", kAlignCenter, kSummarySheetName);

  sheet::Workbook& book = Saved();
  const auto& full = book.Worksheets(kFullSheetName);
  EXPECT_DOUBLE_EQ(NumberAt(full, 40, 3), 0.5);
  const sheet::CellStyle style = StyleAt(full, 40, 3);
  EXPECT_EQ(style.numberFormat, "0.00");
  EXPECT_FALSE(style.bold);
  EXPECT_DOUBLE_EQ(style.fontSize, 12);
  EXPECT_EQ(style.horizontalAlignment, kAlignLeft);

  const auto& summary = book.Worksheets(kSummarySheetName);
  EXPECT_EQ(TextAt(summary, 41, 3), "Label");
  EXPECT_TRUE(StyleAt(summary, 41, 3).bold);
  EXPECT_EQ(StyleAt(summary, 41, 3).horizontalAlignment, kAlignCenter);
}

// An unknown sheet name shows one exclamation box titled "Error 9 in CellWrite" and ends the
// program once, which the desktop signals by throwing ProgramEnded.
TEST_F(WorkbookCells, CellWriteReportsAnUnknownSheetAndEndsTheProgram) {
  EXPECT_THROW(CellWrite(ctx(), wb(), 1, 1, "x", false, "", kAlignLeft, "Sheet9"), ProgramEnded);
  ASSERT_EQ(desktop.dialogs.shown.size(), 1u);
  const Message& box = desktop.dialogs.shown.back();
  EXPECT_EQ(box.title, std::string("Error 9 in CellWrite at ") + sheet::kSpreadsheetSource);
  EXPECT_EQ(box.icon, MsgIcon::Exclamation);
  EXPECT_EQ(desktop.ending.ended, 1);
}

struct EdgeCase {
  bool topBottom;
  bool leftRight;
};

class TableCellEdges : public WorkbookCells, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(TableCellEdges, DrawsOnlyTheEdgesAskedForAndAdvancesTheColumn) {
  const EdgeCase edges = GetParam();
  std::int16_t col = 4;
  TableCellWrite(wb(), 30, col, 12.5, "0.0", edges.topBottom, edges.leftRight, kFullSheetName);
  // col goes from 4 to 5, ready for the next table cell.
  EXPECT_EQ(col, 5);

  const auto& full = SavedSheet(kFullSheetName);
  EXPECT_DOUBLE_EQ(NumberAt(full, 30, 4), 12.5);
  EXPECT_EQ(StyleAt(full, 30, 4).numberFormat, "0.0");
  EXPECT_DOUBLE_EQ(StyleAt(full, 30, 4).fontSize, sheet::kDefaultFontSize);
  // An edge asked for is drawn medium, and any other edge stays without a line.
  const auto weight = [](bool on) { return on ? kWeightMedium : kWeightNone; };
  EXPECT_EQ(EdgeAt(full, 30, 4, kEdgeTop), weight(edges.topBottom));
  EXPECT_EQ(EdgeAt(full, 30, 4, kEdgeBottom), weight(edges.topBottom));
  EXPECT_EQ(EdgeAt(full, 30, 4, kEdgeLeft), weight(edges.leftRight));
  EXPECT_EQ(EdgeAt(full, 30, 4, kEdgeRight), weight(edges.leftRight));
}

// All four combinations of the two edge flags.
INSTANTIATE_TEST_SUITE_P(Flags, TableCellEdges,
                         ::testing::Values(EdgeCase{false, false}, EdgeCase{true, true},
                                           EdgeCase{false, true}, EdgeCase{true, false}));

TEST_F(WorkbookCells, TotalsSumTheirColumnAcrossTheLetterBoundary) {
  for (std::int16_t row = 12; row <= 14; ++row) {
    wb().FullSheet->Cells(row, 26).SetValue(row * 1.0);
    wb().FullSheet->Cells(row, 27).SetValue(row * 2.0);
  }
  std::int16_t col = 26;
  // Rows 12 to 14 hold 12, 13 and 14 in column 26 (sum 39) and twice that in column 27 (sum 78).
  // Two calls move col from 26 to 28, and the letter names run from Z to AA.
  TotalCellWrite(wb(), 15, col, 12, 14, "0", true);
  TotalCellWrite(wb(), 15, col, 12, 14, "0.0", false);
  EXPECT_EQ(col, 28);

  const auto& full = SavedSheet(kFullSheetName);
  EXPECT_EQ(FormulaAt(full, 15, 26), "SUM(Z12:Z14)");
  EXPECT_EQ(FormulaAt(full, 15, 27), "SUM(AA12:AA14)");
  EXPECT_DOUBLE_EQ(NumberAt(full, 15, 26), 39);
  EXPECT_DOUBLE_EQ(NumberAt(full, 15, 27), 78);
  // Only the first total, written with the flag true, gets a medium top edge, while the second
  // total has its left and right edges medium either way.
  EXPECT_EQ(EdgeAt(full, 15, 26, kEdgeTop), kWeightMedium);
  EXPECT_EQ(EdgeAt(full, 15, 27, kEdgeTop), kWeightNone);
  EXPECT_EQ(EdgeAt(full, 15, 27, kEdgeLeft), kWeightMedium);
  EXPECT_EQ(EdgeAt(full, 15, 27, kEdgeRight), kWeightMedium);
  EXPECT_EQ(StyleAt(full, 15, 27).numberFormat, "0.0");
}

TEST_F(WorkbookCells, ATotalUnderAnEmptyTableIsZero) {
  std::int16_t col = 3;
  // A first row of 40 after a last row of 39 is an empty range, so the cell gets no formula and
  // holds the number 0.
  TotalCellWrite(wb(), 40, col, 40, 39, "0.0", true);
  const auto& full = SavedSheet(kFullSheetName);
  EXPECT_EQ(FormulaAt(full, 40, 3), "");
  EXPECT_TRUE(full.ValueAt(40, 3).IsNumber());
  EXPECT_DOUBLE_EQ(NumberAt(full, 40, 3), 0);
}

TEST(WorkbookColumnLetters, FollowTheSpreadsheetColumnNames) {
  EXPECT_EQ(ColumnLetter(1), "A");
  EXPECT_EQ(ColumnLetter(26), "Z");
  // Letters run as base 26 without a zero, so 27 is AA, 35 is 26 + 9 (AI), and 52 is 26 + 26 (AZ).
  EXPECT_EQ(ColumnLetter(27), "AA");
  EXPECT_EQ(ColumnLetter(35), "AI");
  EXPECT_EQ(ColumnLetter(52), "AZ");
}

TEST_F(WorkbookCells, AHeadingSitsInItsBlocksBottomCellThenTheBlockIsMergedAndFramed) {
  HeadingWrite(wb(), *wb().FullSheet, kFullSheetName, 20, 22, 5, 5, "Stems per acre", false, true);
  // Before merging, the text stands in the bottom-left cell of the block.
  const auto& full = SavedSheet(kFullSheetName);
  // Once the block is merged, the text reads from its top-left cell, row 20.
  EXPECT_TRUE(Merged(full, sheet::Area{20, 5, 22, 5}));
  EXPECT_EQ(TextAt(full, 20, 5), "Stems per acre");
  const sheet::CellStyle style = StyleAt(full, 20, 5);
  EXPECT_TRUE(style.italic);
  EXPECT_TRUE(style.wrapText);
  EXPECT_EQ(style.horizontalAlignment, kAlignCenter);
  EXPECT_EQ(EdgeAt(full, 20, 5, kEdgeTop), kWeightMedium);
  EXPECT_EQ(EdgeAt(full, 22, 5, kEdgeBottom), kWeightMedium);
  EXPECT_EQ(EdgeAt(full, 21, 5, kEdgeLeft), kWeightMedium);
  // On the middle row, row 21, the left edge is medium and the right edge has no line.
  EXPECT_EQ(EdgeAt(full, 21, 5, kEdgeRight), kWeightNone);
}

}  // namespace
}  // namespace grovix::testing
