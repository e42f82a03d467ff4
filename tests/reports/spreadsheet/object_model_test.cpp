/*
 * Exercises the spreadsheet object model in memory, without saving a file. Each test starts from
 * one Application that holds one new workbook, with that workbook's first worksheet ready to use.
 * The tests cover sheet lookup and naming, which workbook is active as workbooks close, range
 * addresses, SUM formulas, formats, borders, merges and chart sheets. Refusals go through
 * ExpectRefused, which runs an action and requires a RuntimeError carrying the spreadsheet source,
 * the expected number and some description. Results are read back through ValueAt and the
 * stored-cell helpers, so each check sees what the sheet holds rather than what was passed in.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/services/errors.h"
#include "reports/spreadsheet/spreadsheet.h"
#include "tests/reports/spreadsheet/stored_cells.h"

namespace grovix::sheet {
namespace {

using grovix::testing::EdgeAt;
using grovix::testing::FormulaAt;
using grovix::testing::RangeAddress;
using grovix::testing::StyleAt;

// Expects a refusal of the spreadsheet component with the given error number.
template <typename Action>
void ExpectRefused(Action action, std::int32_t number) {
  // FAIL returns from this function, so an action that does not throw is reported once. An
  // exception of any type other than RuntimeError passes this catch and fails the test as
  // uncaught.
  try {
    action();
    FAIL() << "the operation was not refused";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.Number(), number);
    EXPECT_EQ(error.Source(), kSpreadsheetSource);
    // The description is only required to be non-empty, so its wording can change without breaking
    // these tests.
    EXPECT_FALSE(error.Description().empty());
  }
}

// Members are built in declaration order: app first, then book from app's workbook collection,
// then sheet from book. Reordering them would bind references into an Application that is not yet
// constructed.
class ObjectModelTest : public ::testing::Test {
 protected:
  Application app;
  Workbook& book = app.Workbooks().Add();
  Worksheet& sheet = book.Worksheets("Sheet1");
};

TEST_F(ObjectModelTest, NewWorkbookHoldsSheet1AndSheet2AndFindsThemByNameInAnyCase) {
  ASSERT_EQ(book.SheetCount(), 2);
  EXPECT_EQ(book.Sheets(1).Name(), "Sheet1");
  EXPECT_EQ(book.Sheets(2).Name(), "Sheet2");
  // Lookup by name ignores case. Comparing addresses checks that both lookups reach the same
  // object, not merely a sheet with an equal name.
  EXPECT_EQ(&book.Sheets("sheet2"), &book.Sheets(2));
  book.Sheets("Sheet1").SetName("Full Tables");
  // A renamed sheet keeps its position, so index 1 through Worksheets and the new name through
  // Sheets reach one object.
  EXPECT_EQ(&book.Worksheets(1), &book.Sheets("Full Tables"));
  // The workbook added last is the active one.
  EXPECT_EQ(app.ActiveWorkbook(), &book);
}

TEST_F(ObjectModelTest, ClosingTheActiveWorkbookActivatesTheLastOpenOne) {
  Workbook& second = app.Workbooks().Add();
  EXPECT_EQ(app.ActiveWorkbook(), &second);
  // Activating a sheet makes its workbook active, so the workbook closed next is the active one.
  book.Sheets(1).Activate();
  EXPECT_EQ(app.ActiveWorkbook(), &book);
  book.Close();
  // With book closed, second is the last open workbook and becomes active. Once no workbook is
  // open, ActiveWorkbook is null and AddChart is refused.
  EXPECT_EQ(app.ActiveWorkbook(), &second);
  second.Close();
  EXPECT_EQ(app.ActiveWorkbook(), nullptr);
  ExpectRefused([&] { app.AddChart(); }, kErrRefused);
}

TEST_F(ObjectModelTest, UnknownSheetsAndBadNamesAreRefused) {
  ExpectRefused([&] { book.Sheets("Summary Tables"); }, kErrUnknownSheet);
  // Sheet indices start at 1, so 3 is past the two sheets of a new workbook.
  ExpectRefused([&] { book.Sheets(3); }, kErrUnknownSheet);
  ExpectRefused([&] { book.Worksheets("Nowhere"); }, kErrUnknownSheet);
  // A name that differs from another sheet's name only in case counts as taken, in line with the
  // case-blind lookup.
  ExpectRefused([&] { book.Sheets(1).SetName("SHEET2"); }, kErrRefused);
  ExpectRefused([&] { book.Sheets(1).SetName("a/b"); }, kErrRefused);
  // Names a saved workbook cannot carry: Excel repairs such a file and renames the sheet.
  for (const char* name : {"'Quoted", "Quoted'", "History", "history", "Tab\tName"}) {
    ExpectRefused([&] { book.Sheets(1).SetName(name); }, kErrRefused);
  }
  // An apostrophe inside a name is accepted; only a leading or trailing one is refused.
  book.Sheets(1).SetName("Stand's table");
  EXPECT_EQ(book.Sheets(1).Name(), "Stand's table");
  ExpectRefused([&] { sheet.Range("not an address"); }, kErrRefused);
  // Rows count from 1, so row 0 is refused.
  ExpectRefused([&] { sheet.Cells(0, 1); }, kErrRefused);
  ExpectRefused([&] { sheet.Cells(1, 1).SetHorizontalAlignment(3); }, kErrRefused);
  ExpectRefused([&] { sheet.Cells(1, 1).Interior().SetColorIndex(57); }, kErrRefused);
  // A formula with a function other than SUM, here AVERAGE, is refused.
  ExpectRefused([&] { sheet.Cells(1, 1).SetValue("=average(A2:A3)"); }, kErrRefused);
  // A saved file cannot hold a number that is not finite; the cell keeps what it held.
  sheet.Cells(2, 1).SetValue(3.0);
  for (double bad : {std::numeric_limits<double>::infinity(), -HUGE_VAL,
                     std::numeric_limits<double>::quiet_NaN()}) {
    ExpectRefused([&] { sheet.Cells(2, 1).SetValue(bad); }, kErrRefused);
  }
  EXPECT_EQ(sheet.ValueAt(2, 1), CellValue(3.0));
}

TEST_F(ObjectModelTest, RangesByAddressAndByCornersCoverTheSameCells) {
  EXPECT_EQ(RangeAddress(sheet.Range("c7:c23")), "C7:C23");
  // The corners are given bottom first, yet the address still runs from top-left to bottom-right,
  // so Range puts its corners in order.
  EXPECT_EQ(RangeAddress(sheet.Range(sheet.Cells(23, 3), sheet.Cells(7, 3))), "C7:C23");
  EXPECT_EQ(RangeAddress(sheet.Range("a1")), "A1");
  EXPECT_EQ(RangeAddress(sheet.Cells(1, 27)), "AA1");
  // The union keeps its two areas as given, joined by a comma.
  EXPECT_EQ(RangeAddress(app.Union(sheet.Range("C7:C23"), sheet.Range("G7:G23"))), "C7:C23,G7:G23");
}

TEST_F(ObjectModelTest, SumFormulasCarryTheirResultAndFollowLaterChanges) {
  sheet.Cells(12, 3).SetValue(1.5);
  sheet.Cells(13, 3).SetValue(2);
  sheet.Cells(14, 3).SetValue("text counts nothing");
  // Trace: 1.5 + 2 = 3.5, and the text in C14 adds nothing. The formula is stored upper-cased and
  // without its leading equals sign.
  sheet.Cells(31, 3).SetValue("=sum(C12:C30)");
  EXPECT_EQ(FormulaAt(sheet, 31, 3), "SUM(C12:C30)");
  EXPECT_DOUBLE_EQ(sheet.ValueAt(31, 3).Number(), 3.5);
  // C30 lies inside the summed range, so setting it after the formula recomputes the result: 3.5 +
  // 10 = 13.5.
  sheet.Cells(30, 3).SetValue(10);
  EXPECT_DOUBLE_EQ(sheet.ValueAt(31, 3).Number(), 13.5);
  // A sum over an empty column is 0, and over column AA the letters are read as one column.
  sheet.Cells(40, 27).SetValue("=sum(AA12:AA30)");
  EXPECT_EQ(sheet.ValueAt(40, 27), CellValue(0.0));
  sheet.Cells(50, 1).SetValue(4);
  // A SUM whose range takes in its own cell is refused. The cell keeps its number 4 and holds no
  // formula.
  ExpectRefused([&] { sheet.Cells(50, 1).SetValue("=sum(A50:A51)"); }, kErrRefused);
  EXPECT_EQ(sheet.ValueAt(50, 1), CellValue(4));
  EXPECT_EQ(FormulaAt(sheet, 50, 1), "");
}

TEST_F(ObjectModelTest, FormatsApplyToEveryCellAndAnEmptyFormatLeavesItAlone) {
  CellRange block = sheet.Range("B2:C3");
  block.SetNumberFormat("0.00");
  block.Font().SetBold(true);
  block.Font().SetSize(12);
  block.SetHorizontalAlignment(kAlignRight);
  EXPECT_EQ(StyleAt(sheet, 3, 3).numberFormat, "0.00");
  EXPECT_TRUE(StyleAt(sheet, 3, 3).bold);
  EXPECT_EQ(StyleAt(sheet, 3, 3).fontSize, 12);
  EXPECT_EQ(StyleAt(sheet, 3, 3).horizontalAlignment, kAlignRight);
  // I9 lies outside B2:C3, so it keeps the default format, font size and colour index.
  EXPECT_EQ(StyleAt(sheet, 9, 9).numberFormat, "General");
  EXPECT_EQ(StyleAt(sheet, 9, 9).fontSize, kDefaultFontSize);
  EXPECT_EQ(StyleAt(sheet, 9, 9).colorIndex, kColorIndexNone);
}

TEST_F(ObjectModelTest, DigitsOfANumberFormatArePlaceholders) {
  sheet.Cells(1, 1).SetNumberFormat("0.0001");
  // The digit 1 in the format is stored as 0, a placeholder, giving "0.0000". Digits inside a
  // quoted literal stay as written.
  EXPECT_EQ(StyleAt(sheet, 1, 1).numberFormat, "0.0000");
  EXPECT_EQ(NormalizeNumberFormat("000"), "000");
  EXPECT_EQ(NormalizeNumberFormat("0.0 \"in 1\""), "0.0 \"in 1\"");
}

TEST_F(ObjectModelTest, BordersFollowTheOutlineOfTheRange) {
  CellRange block = sheet.Range("B5:C7");
  block.Borders(kEdgeLeft).SetWeight(kWeightMedium);
  block.Borders(kEdgeBottom).SetWeight(kWeightMedium);
  // Edge borders follow the outline only. The left weight lands on column B and not on C; the
  // bottom weight lands on row 7 and not on row 6.
  EXPECT_EQ(EdgeAt(sheet, 6, 2, kEdgeLeft), kWeightMedium);
  EXPECT_EQ(EdgeAt(sheet, 6, 3, kEdgeLeft), kWeightNone);
  EXPECT_EQ(EdgeAt(sheet, 7, 3, kEdgeBottom), kWeightMedium);
  EXPECT_EQ(EdgeAt(sheet, 6, 3, kEdgeBottom), kWeightNone);
}

TEST_F(ObjectModelTest, MergingABlockWithOneValueKeepsItAndItsFormat) {
  // The value and format are set on B7, the bottom cell of the block. The merge moves that single
  // value and its italic format to the top-left cell B5 and leaves B7 empty.
  CellRange heading = sheet.Cells(7, 2);
  heading.SetWrapText(true);
  heading.Font().SetItalic(true);
  heading.SetValue("Thin\nCode");
  CellRange block = sheet.Range(sheet.Cells(5, 2), sheet.Cells(7, 2));
  block.Borders(kEdgeTop).SetWeight(kWeightMedium);
  block.Merge();
  // B6, a one-cell area inside the merge, finds exactly the one merged area.
  EXPECT_EQ(sheet.MergedAreasOverlapping(Area{6, 2, 6, 2}).size(), 1u);
  EXPECT_EQ(sheet.ValueAt(5, 2), CellValue("Thin\nCode"));
  EXPECT_TRUE(StyleAt(sheet, 5, 2).italic);
  EXPECT_EQ(EdgeAt(sheet, 5, 2, kEdgeTop), kWeightMedium);
  EXPECT_TRUE(sheet.ValueAt(7, 2).IsEmpty());
  ASSERT_EQ(sheet.MergedAreas().size(), 1u);
  EXPECT_EQ(AreaAddress(sheet.MergedAreas().front()), "B5:B7");
}

TEST_F(ObjectModelTest, MergingOverAMergedAreaJoinsIt) {
  sheet.Range("B2:C2").Merge();
  // C2:C4 overlaps B2:C2 at C2, so the two merges join into their bounding block B2:C4 instead of
  // standing as two areas.
  sheet.Range("C2:C4").Merge();
  ASSERT_EQ(sheet.MergedAreas().size(), 1u);
  EXPECT_EQ(AreaAddress(sheet.MergedAreas().front()), "B2:C4");
}

TEST_F(ObjectModelTest, ChartSheetsGoInFrontOfTheActiveSheetAndBecomeActive) {
  // Selecting Sheet2 makes it active, so the first chart sheet is put in front of it at index 2.
  book.Sheets("Sheet2").Select();
  Chart& first = app.AddChart();
  EXPECT_EQ(&book.Sheets(2), &first);
  book.Sheets(2).SetName("SDI graph");
  // The new chart goes in front of the active sheet, which is now the first chart. The tabs end as
  // Sheet1, BA graph, SDI graph, Sheet2.
  Chart& second = app.AddChart();
  EXPECT_EQ(&book.Sheets(2), &second);
  EXPECT_EQ(&book.Sheets(book.ActiveSheetIndex()), &second);
  book.Sheets(2).SetName("BA graph");
  EXPECT_EQ(book.Sheets(3).Name(), "SDI graph");
  EXPECT_EQ(book.Sheets(4).Name(), "Sheet2");
  // A chart sheet is not found through Worksheets, even under a name that exists.
  ExpectRefused([&] { book.Worksheets("BA graph"); }, kErrUnknownSheet);
  ExpectRefused([&] { second.SetChartType(4); }, kErrRefused);
}

TEST_F(ObjectModelTest, SourceDataLeavesHeadingAndEmptyRowsOut) {
  Worksheet& summary = book.Worksheets("Sheet2");
  summary.Cells(7, 3).SetValue("Age (years)");
  summary.Cells(7, 7).SetValue("Stand Density Index");
  // Rows 9 to 11 give C = 10, 15, 20 and G = 109, 110, 111. Row 7 holds the headings, while row 8
  // and rows 12 to 23 stay empty.
  for (int row = 9; row <= 11; ++row) {
    summary.Cells(row, 3).SetValue(5 * row - 35);
    summary.Cells(row, 7).SetValue(100.0 + row);
  }
  book.Sheets(2).Select();
  Chart& chart = app.AddChart();
  // The union of two columns yields one series, with the first column as X values. The heading row
  // and the empty rows are dropped, leaving C9:C11 and G9:G11.
  chart.SetSourceData(app.Union(summary.Range("C7:C23"), summary.Range("G7:G23")));
  ASSERT_EQ(chart.SeriesCount(), 1);
  const Series& series = chart.SeriesCollection(1);
  EXPECT_EQ(AreaAddress(*series.XValues()), "C9:C11");
  EXPECT_EQ(AreaAddress(series.YValues()), "G9:G11");
  ASSERT_EQ(series.Points().size(), 3u);
  // The first point pairs C9 = 10 with G9 = 109.
  EXPECT_EQ(series.Points().front(), (ChartPoint{10, 109}));
}

}  // namespace
}  // namespace grovix::sheet
