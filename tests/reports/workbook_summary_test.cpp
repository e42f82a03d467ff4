/*
 * Checks the summary rows written by the workbook output. Start lays out the heading block on the
 * Summary Tables sheet for the selected outputs and hazard models, and each SummaryRow call adds
 * the values of one row. Row copies a record into the stand array at an age index and writes one
 * row from it. Rows of kind Removed go to a separate block starting at row 27, and the others fill
 * down from row 9. Every test sets its selections before Start, which writes the headings; the
 * last test calls ExcelSummaryChart directly to check the error when its sheet is missing.
 */
#include "reports/workbook_summary.h"

#include "tests/reports/workbook_fixture.h"
#include "tests/support/case_name.h"

namespace grovix::testing {
namespace {

// Heading rows 5 to 7 are followed by an empty row 8, so data begins at row 9.
constexpr int R = 5;          // first heading row of a stand not thinned before
constexpr int kFirstRow = 9;  // first data row

class SummaryTables : public WorkbookFixture {
 protected:
  // One summary row of the record at age index i, as the run writes it.
  void Row(const StandRecord& stand, std::int16_t i, SummaryRows rows = SummaryRows::BeforeAfter) {
    // SummaryRow reads the record through the array and the index, so the record is stored first;
    // writing B and then A at the same index overwrites it.
    stands[i] = stand;
    output.SummaryRow(rows, stands, i);
  }
  // The columns of a row that hold something.
  static std::vector<int> FilledColumns(const sheet::Worksheet& sheet, int row) {
    std::vector<int> columns;
    // Columns 1 to 50 cover the widest layout, which ends at column 44.
    for (int column = 1; column <= 50; ++column) {
      if (!EmptyAt(sheet, row, column)) {
        columns.push_back(column);
      }
    }
    return columns;
  }
  StandArray stands;
};

std::vector<int> Span(int first, int last) {
  // The range is inclusive, so Span(2, 7) holds six columns.
  std::vector<int> columns;
  for (int column = first; column <= last; ++column) {
    columns.push_back(column);
  }
  return columns;
}

TEST_F(SummaryTables, EveryOutputAndModel) {
  SelectOutputs(ctx().params, true);
  SelectModels(ctx().params, true);
  Start();
  Row(SampleStand("B", 20, 5, 6), 2);

  const sheet::Worksheet& summary = FinishedSheet(kSummarySheetName);
  // Headings.
  const char* base[6] = {"Thin Code",
                         "Age (years)",
                         "Stems per Acre",
                         "Basal Area (sqft./ac.)",
                         "Quadratic Mean DBH (inches)",
                         "Stand Density Index"};
  for (int n = 0; n < 6; ++n) {
    // Each base heading is merged down over the three heading rows.
    EXPECT_TRUE(Merged(summary, {R, 2 + n, R + 2, 2 + n}));
    EXPECT_EQ(TextAt(summary, R, 2 + n), base[n]);
  }
  EXPECT_TRUE(Merged(summary, {R, 8, R, 13}));
  EXPECT_EQ(TextAt(summary, R, 8), "Cubic-foot Volume per Acre");
  EXPECT_EQ(TextAt(summary, R + 1, 10), "To an O.B. top diameter\nof 4 inches");
  EXPECT_EQ(TextAt(summary, R, 14), "Inter. 1/4\" Rule Vol.\n8-in. top\n(bdft./ac.)");
  EXPECT_EQ(TextAt(summary, R, 17), "Green Total Above-Ground Biomass\n(lbs./ac.)");
  EXPECT_EQ(TextAt(summary, R, 22), "Green Weight of Merch. Stem 4-inch top\n(lbs./ac.)");
  EXPECT_EQ(TextAt(summary, R, 26), "Dry Total Above-Ground Biomass\n(lbs./ac.)");
  EXPECT_EQ(TextAt(summary, R, 33), "Dry Weight of Merch. Stem 8-inch top\n(lbs./ac.)");
  EXPECT_TRUE(Merged(summary, {R, 35, R + 1, 37}));
  EXPECT_EQ(TextAt(summary, R, 35), "Cordwood Volume per Acre");
  EXPECT_TRUE(Merged(summary, {R, 38, R, 44}));
  EXPECT_EQ(TextAt(summary, R, 38), "SPB Hazard Models");
  EXPECT_EQ(TextAt(summary, R + 1, 38), "AR Hazard");
  EXPECT_EQ(TextAt(summary, R + 1, 40), "MS Hazard B");
  EXPECT_TRUE(Merged(summary, {R + 1, 42, R + 1, 44}));
  EXPECT_EQ(TextAt(summary, R + 2, 43), "Spots/ac.");
  EXPECT_EQ(EdgeAt(summary, R + 2, 43, sheet::kEdgeLeft), sheet::kWeightNone);
  EXPECT_EQ(EdgeAt(summary, R + 2, 43, sheet::kEdgeRight), sheet::kWeightNone);
  EXPECT_EQ(EdgeAt(summary, R + 2, 43, sheet::kEdgeTop), sheet::kWeightMedium);
  EXPECT_EQ(TextAt(summary, R + 2, 44), "Trees/ac.");
  // Row 8 stays empty between the headings and the data.
  EXPECT_TRUE(FilledColumns(summary, R + 3).empty());

  // The row: unrounded values with their display formats.
  const int r = kFirstRow;
  // With everything selected the row fills columns 2 to 44 without a gap.
  EXPECT_EQ(FilledColumns(summary, r), Span(2, 44));
  EXPECT_EQ(TextAt(summary, r, 2), "B");
  EXPECT_EQ(StyleAt(summary, r, 2).horizontalAlignment, sheet::kAlignCenter);
  EXPECT_DOUBLE_EQ(NumberAt(summary, r, 3), 20);
  // The stored value keeps its decimals; the format 0 only shows it rounded.
  EXPECT_DOUBLE_EQ(NumberAt(summary, r, 5), 137.6);
  EXPECT_EQ(StyleAt(summary, r, 5).numberFormat, "0");
  EXPECT_EQ(StyleAt(summary, r, 7).numberFormat, "0.000");
  EXPECT_DOUBLE_EQ(NumberAt(summary, r, 8), 1005);  // outside bark first
  EXPECT_DOUBLE_EQ(NumberAt(summary, r, 9), 1004);
  EXPECT_DOUBLE_EQ(NumberAt(summary, r, 14), 1013);
  EXPECT_DOUBLE_EQ(NumberAt(summary, r, 34), 1032);
  EXPECT_DOUBLE_EQ(NumberAt(summary, r, 37), 1012);
  EXPECT_EQ(StyleAt(summary, r, 37).numberFormat, "0.0");
  EXPECT_DOUBLE_EQ(NumberAt(summary, r, 38), 57.4);
  // The hazard words are written as text with their leading spaces.
  EXPECT_EQ(TextAt(summary, r, 39), "   Low");
  EXPECT_EQ(TextAt(summary, r, 41), "   Medium");
  EXPECT_EQ(TextAt(summary, r, 42), "  High");
  EXPECT_EQ(StyleAt(summary, r, 42).numberFormat, "0");
  // The Texas loss projection keeps its value and shows four decimals: 0.007 as 0.0070.
  EXPECT_DOUBLE_EQ(NumberAt(summary, r, 43), 0.007);
  EXPECT_EQ(StyleAt(summary, r, 43).numberFormat, "0.0000");
  EXPECT_EQ(StyleAt(summary, r, 44).numberFormat, "0.0000");
  EXPECT_FALSE(StyleAt(summary, r, 43).bold);
  EXPECT_DOUBLE_EQ(StyleAt(summary, r, 43).fontSize, sheet::kDefaultFontSize);

  // The next row goes right below.
  Start();
  Row(SampleStand("B", 20, 5, 6), 2);
  Row(SampleStand("A", 20, 5, 6), 2);
  EXPECT_EQ(TextAt(FinishedSheet(kSummarySheetName), r + 1, 2), "A");
}

struct LayoutCase {
  const char* name;
  std::vector<int> outputs;
  bool ar, ms, tx;
  // rowColumns are the expected filled columns of row 9; headings are the expected top-row group
  // headings right of column 7.
  std::vector<int> rowColumns;
  std::vector<std::pair<int, std::string>> headings;  // column, text of the top heading row
};

class SummaryLayout : public SummaryTables, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(SummaryLayout, GroupsTakeTheNextFreeColumns) {
  const LayoutCase& c = GetParam();
  for (int k : c.outputs) {
    ctx().params.DoVol[k] = true;
  }
  ctx().params.SPB.AR = c.ar;
  ctx().params.SPB.MS = c.ms;
  ctx().params.SPB.TX = c.tx;
  Start();
  Row(SampleStand("N", 20, 5, 6), 2);
  const sheet::Worksheet& summary = FinishedSheet(kSummarySheetName);
  EXPECT_EQ(FilledColumns(summary, kFirstRow), c.rowColumns);
  std::vector<int> headed;  // group headings right of the base columns
  // Columns 2 to 7 always hold base headings, so only column 8 onward shows where the groups went.
  for (int column : FilledColumns(summary, R)) {
    if (column >= 8) {
      headed.push_back(column);
    }
  }
  std::vector<int> expected;
  for (const auto& [column, text] : c.headings) {
    expected.push_back(column);
    EXPECT_EQ(TextAt(summary, R, column), text);
  }
  EXPECT_EQ(headed, expected);
}

// Cords alone (index 17) add no column. With the four-inch cubic volume (index 2), the cubic group
// takes columns 8 and 9 and cords take column 10. The Texas model alone takes 8 to 10 under one
// heading.
INSTANTIATE_TEST_SUITE_P(
    Selections, SummaryLayout,
    ::testing::Values(
        LayoutCase{"NothingSelected", {}, false, false, false, Span(2, 7), {}},
        LayoutCase{"CordsWithoutCubicVolume", {17}, false, false, false, Span(2, 7), {}},
        LayoutCase{"FourInchCubicAndCords",
                   {2, 17},
                   false,
                   false,
                   false,
                   Span(2, 10),
                   {{8, "Cubic-foot Volume per Acre"}, {10, "Cordwood Volume per Acre"}}},
        LayoutCase{"OnlyTexas", {}, false, false, true, Span(2, 10), {{8, "SPB Hazard Models"}}}),
    testing::CaseName());

TEST_F(SummaryTables, BaseHeadingsFillColumnsTwoToSeven) {
  Start();
  const sheet::Worksheet& summary = FinishedSheet(kSummarySheetName);
  EXPECT_EQ(FilledColumns(summary, R), Span(2, 7));
}

TEST_F(SummaryTables, FourInchCordsTakeTheirOwnColumn) {
  ctx().params.DoVol[2] = true;
  ctx().params.DoVol[17] = true;
  Start();
  Row(SampleStand("N", 20, 5, 6), 2);
  const sheet::Worksheet& summary = FinishedSheet(kSummarySheetName);
  // The cubic heading spans both cubic columns. Cords take column 10 with a heading merged over
  // two rows and their sub-heading below.
  EXPECT_TRUE(Merged(summary, {R, 8, R, 9}));
  EXPECT_TRUE(Merged(summary, {R, 10, R + 1, 10}));
  EXPECT_EQ(TextAt(summary, R + 2, 10), "To an O.B. top diameter\nof 4 inches");
  EXPECT_DOUBLE_EQ(NumberAt(summary, kFirstRow, 8), 1007);
  EXPECT_DOUBLE_EQ(NumberAt(summary, kFirstRow, 9), 1006);
  EXPECT_DOUBLE_EQ(NumberAt(summary, kFirstRow, 10), 1011);
}

TEST_F(SummaryTables, TexasSpotsStandInTheMiddleColumn) {
  ctx().params.SPB.TX = true;
  Start();
  Row(SampleStand("N", 20, 5, 6), 2);
  // The Texas group alone holds columns 8 to 10, with its spots value in column 9.
  EXPECT_DOUBLE_EQ(NumberAt(FinishedSheet(kSummarySheetName), kFirstRow, 9), 0.007);
}

TEST_F(SummaryTables, ARemovedRowLeavesDensityIndexAndHazardsEmpty) {
  ctx().params.DoVol[4] = true;
  SelectModels(ctx().params, true);
  Start();
  // The B row at age 25 sets where the hazard scores sit before the removed row is written.
  Row(SampleStand("B", 25, 5, 6), 3);
  Row(SampleStand("C", 25, 5, 6), 3, SummaryRows::Removed);
  sheet::Workbook& book = Finished();
  const sheet::Worksheet& summary = book.Worksheets(kSummarySheetName);
  // The removed row at 27 keeps thin code, age, stems, basal area, diameter and the one cubic
  // column, and leaves column 7 and the hazard columns empty.
  EXPECT_EQ(FilledColumns(summary, 27), (std::vector<int>{2, 3, 4, 5, 6, 8}));
  EXPECT_EQ(TextAt(summary, 27, 2), "C");
  EXPECT_DOUBLE_EQ(NumberAt(summary, 27, 8), 1013);
  // The hazard charts still show the scores where the row before the removed one put them.
  EXPECT_EQ(book.Sheets("AR SPB").AsChart().SeriesCollection(1).YValues().firstColumn, 9);
  EXPECT_EQ(book.Sheets("MS SPB").AsChart().SeriesCollection(1).YValues().firstColumn, 11);
}

TEST_F(SummaryTables, NineThinnedAgesFillTheRowsAboveTheRemovedBlock) {
  Start();
  // Ages run from 10 to 50 by five. Eighteen B and A rows fill rows 9 to 26, exactly up to the
  // removed block, whose nine C rows fill 27 to 35 in age order.
  for (std::int16_t i = 0; i <= 8; ++i) {
    const std::int16_t age = static_cast<std::int16_t>(10 + 5 * i);
    Row(SampleStand("B", age, 5, 6), i);
    Row(SampleStand("A", age, 5, 6), i);
    Row(SampleStand("C", age, 5, 6), i, SummaryRows::Removed);
  }
  const sheet::Worksheet& summary = FinishedSheet(kSummarySheetName);
  EXPECT_EQ(TextAt(summary, 9, 2), "B");
  EXPECT_EQ(TextAt(summary, 26, 2), "A");
  EXPECT_DOUBLE_EQ(NumberAt(summary, 26, 3), 50);
  EXPECT_EQ(TextAt(summary, 27, 2), "C");
  EXPECT_DOUBLE_EQ(NumberAt(summary, 27, 3), 10);
  EXPECT_EQ(TextAt(summary, 35, 2), "C");
  EXPECT_DOUBLE_EQ(NumberAt(summary, 35, 3), 50);
  // Nothing is written past the ninth removed row.
  EXPECT_TRUE(EmptyAt(summary, 36, 2));
}

// Uses the writer fixture so ExcelSummaryChart can be called with the counters directly.
class SummaryRowWriter : public WorkbookWriterFixture {};

TEST_F(SummaryRowWriter, ReportsAMissingSummarySheet) {
  Start();
  // Renaming the sheet makes its lookup by name fail inside the writer.
  wb().ExcelBook->Sheets(kSummarySheetName).SetName("Renamed");
  StandArray stands;
  stands[2] = SampleStand("N", 20, 5, 6);
  // The failure shows one dialog and ends the program by throwing ProgramEnded.
  EXPECT_THROW(ExcelSummaryChart(ctx(), wb(), counters.SummaryRow, stands, 2), ProgramEnded);
  ASSERT_EQ(desktop.dialogs.shown.size(), 1u);
  EXPECT_EQ(desktop.dialogs.shown[0].title,
            std::string("Error 9 in ExcelSummaryChart at ") + sheet::kSpreadsheetSource);
}

}  // namespace
}  // namespace grovix::testing
