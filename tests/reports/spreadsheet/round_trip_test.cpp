/*
 * Saves workbooks into a temporary folder, opens them again and checks that sheets, values,
 * formulas, styles, merges, widths, charts and their band shapes come back. Some tests also search
 * the saved parts for exact XML. SavedAndReopened builds the sample workbook, saves it, closes it
 * and opens the file, so checks read what was parsed from disk. Other tests cover repeated saves,
 * Close with and without saving, refused paths, a write that fails partway, files that are not
 * workbooks, and a locale with a decimal comma. File errors go through ExpectFileRefused, which
 * requires the file-access error number.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/services/errors.h"
#include "reports/spreadsheet/spreadsheet.h"
#include "reports/spreadsheet/zip_archive.h"
#include "sample_workbook.h"
#include "tests/reports/spreadsheet/stored_cells.h"
#include "tests/support/machine_packages.h"
#include "tests/support/test_desktop.h"

namespace grovix::sheet {
namespace {

using grovix::testing::EdgeAt;
using grovix::testing::FormulaAt;
using grovix::testing::StyleAt;
using grovix::testing::TempFolder;

// Expects a refusal naming the spreadsheet component.
template <typename Action>
void ExpectFileRefused(Action action) {
  // Only the source and the number are checked. An exception of another type passes this catch and
  // fails the test as uncaught.
  try {
    action();
    FAIL() << "the operation was not refused";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.Source(), kSpreadsheetSource);
    EXPECT_EQ(error.Number(), kErrFileAccess);
  }
}

// The chart's shape of that name; the test fails when there is none.
const Shape& ShapeNamed(const Chart& chart, const std::string& name) {
  // Shapes are indexed from 1 up to Count.
  for (int n = 1; n <= chart.Shapes().Count(); ++n) {
    if (chart.Shapes().Item(n).Name() == name) {
      return chart.Shapes().Item(n);
    }
  }
  // Throwing instead of returning keeps the returned reference always bound; Google Test reports
  // the uncaught exception as a failure.
  throw std::logic_error("the chart has no shape " + name);
}

class RoundTripTest : public ::testing::Test {
 protected:
  // Saves the sample workbook, closes it and opens the file again.
  Workbook& SavedAndReopened() {
    Workbook& book = testing::BuildSampleWorkbook(app);
    book.SaveAs(path);
    // The workbook is closed before Open, so the returned workbook is the one parsed from the
    // file.
    book.Close();
    return app.Workbooks().Open(path);
  }

  TempFolder folder;
  std::string path = folder.File("run.xlsx");
  Application app;
};

TEST_F(RoundTripTest, SheetsComeBackInTabOrderWithTheActiveOne) {
  Workbook& book = SavedAndReopened();
  ASSERT_EQ(book.SheetCount(), 4);
  const char* names[] = {"Full Tables", "AR SPB", "SDI graph", "Summary Tables"};
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(book.Sheets(i).Name(), names[i - 1]);
  }
  EXPECT_EQ(book.Sheets(2).SheetKind(), Sheet::Kind::Chart);
  // The active tab comes back as the chart sheet AR SPB, so the active sheet is saved with the
  // file.
  EXPECT_EQ(book.Sheets(book.ActiveSheetIndex()).Name(), "AR SPB");
  // The workbook opened is the file's: saving it writes there.
  book.Worksheets(1).Cells(40, 1).SetValue("saved again");
  // Save, called without a path, writes to the file the workbook was opened from, and opening that
  // file again reads the new cell.
  book.Save();
  EXPECT_EQ(app.Workbooks().Open(path).Worksheets(1).ValueAt(40, 1), CellValue("saved again"));
}

TEST_F(RoundTripTest, ValuesTextsAndFormulasComeBack) {
  Worksheet& full = SavedAndReopened().Worksheets("Full Tables");
  // The two spaces inside the text, the leading spaces of "   Low" and the line feed in the
  // heading all survive the round trip.
  EXPECT_EQ(full.ValueAt(1, 1), CellValue("Grovix  Version 1.0.11"));
  EXPECT_EQ(full.ValueAt(16, 2), CellValue("   Low"));
  EXPECT_EQ(full.ValueAt(9, 2), CellValue("DBH Class\n(inches)"));
  EXPECT_EQ(full.ValueAt(13, 3), CellValue(20.5));
  EXPECT_EQ(FormulaAt(full, 15, 3), "SUM(C12:C14)");
  EXPECT_DOUBLE_EQ(full.ValueAt(15, 3).Number(), 61.5);
  EXPECT_EQ(FormulaAt(full, 15, 27), "SUM(AA12:AA14)");
  EXPECT_DOUBLE_EQ(full.ValueAt(15, 27).Number(), 39);
}

TEST_F(RoundTripTest, SavedFormulasCarryTheirComputedResult) {
  testing::BuildSampleWorkbook(app).SaveAs(path);
  std::string sheet = ReadZipFile(path).at("xl/worksheets/sheet1.xml");
  // Each formula is written with its computed value right after it, so the file carries 61.5 and
  // 39 without being recalculated.
  EXPECT_NE(sheet.find("<f>SUM(C12:C14)</f><v>61.5</v>"), std::string::npos);
  EXPECT_NE(sheet.find("<f>SUM(AA12:AA14)</f><v>39</v>"), std::string::npos);
  std::string strings = ReadZipFile(path).at("xl/sharedStrings.xml");
  // Leading spaces are kept only because the text element carries xml:space="preserve".
  EXPECT_NE(strings.find("<t xml:space=\"preserve\">   Low</t>"), std::string::npos);
}

TEST_F(RoundTripTest, FormatsBordersFillsMergesAndWidthsComeBack) {
  Workbook& book = SavedAndReopened();
  Worksheet& full = book.Worksheets("Full Tables");
  EXPECT_TRUE(StyleAt(full, 1, 1).bold);
  EXPECT_EQ(StyleAt(full, 1, 1).fontSize, 12);
  EXPECT_EQ(StyleAt(full, 4, 26).colorIndex, 44);
  EXPECT_EQ(StyleAt(full, 5, 1).colorIndex, kColorIndexNone);
  EXPECT_EQ(StyleAt(full, 18, 11).colorIndex, 1);
  const CellStyle heading = StyleAt(full, 9, 2);
  EXPECT_EQ(full.MergedAreasOverlapping(Area{9, 2, 9, 2}).size(), 1u);
  EXPECT_TRUE(heading.wrapText);
  EXPECT_TRUE(heading.italic);
  EXPECT_EQ(heading.horizontalAlignment, kAlignCenter);
  EXPECT_EQ(EdgeAt(full, 9, 2, kEdgeTop), kWeightMedium);
  EXPECT_EQ(EdgeAt(full, 11, 2, kEdgeBottom), kWeightMedium);
  // B10 lies inside the merged area B9:B11, so its bottom edge is not part of the outline and has
  // no border.
  EXPECT_EQ(EdgeAt(full, 10, 2, kEdgeBottom), kWeightNone);
  ASSERT_EQ(full.MergedAreas().size(), 1u);
  EXPECT_EQ(AreaAddress(full.MergedAreas().front()), "B9:B11");
  EXPECT_EQ(StyleAt(full, 12, 3).numberFormat, "0.0");
  EXPECT_DOUBLE_EQ(full.ColumnWidthAt(100), 10);
  EXPECT_DOUBLE_EQ(full.ColumnWidthAt(101), kDefaultColumnWidth);
  Worksheet& summary = book.Worksheets("Summary Tables");
  EXPECT_EQ(StyleAt(summary, 9, 7).numberFormat, "0.000");
  EXPECT_EQ(StyleAt(summary, 9, 10).numberFormat, "0.0000");
  // The number reads back exactly as 0.007, whatever its number format.
  EXPECT_EQ(summary.ValueAt(9, 10), CellValue(0.007));
  EXPECT_EQ(StyleAt(summary, 9, 2).horizontalAlignment, kAlignCenter);
}

TEST_F(RoundTripTest, ChartsComeBackWithTheirScaleSeriesAndBands) {
  Workbook& book = SavedAndReopened();
  Chart& ar = book.Sheets("AR SPB").AsChart();
  int charts = 0;  // each saved as a scatter chart with lines and markers
  for (const auto& [name, part] : ReadZipFile(path)) {
    // rfind with position 0 works as a starts-with test. It counts chart1.xml and chart2.xml but
    // not xl/charts/_rels entries.
    if (name.rfind("xl/charts/chart", 0) == 0) {
      ++charts;
      EXPECT_NE(part.find("<c:scatterStyle val=\"lineMarker\""), std::string::npos) << name;
    }
  }
  EXPECT_EQ(charts, 2);
  EXPECT_FALSE(ar.HasLegend());
  EXPECT_EQ(ar.ChartTitle().Text(), "Arkansas SPB Rating");
  EXPECT_FALSE(ar.PlotArea().Fill().Visible());
  EXPECT_TRUE(book.Sheets("SDI graph").AsChart().PlotArea().Fill().Visible());
  const Axis& value = ar.Axes(kAxisValue);
  EXPECT_EQ(value.AxisTitle().Caption(), "Rating");
  EXPECT_EQ(value.TickLabels().NumberFormat(), "000");
  EXPECT_EQ(value.MinimumScale(), 0);
  EXPECT_EQ(value.MaximumScale(), 140);
  EXPECT_EQ(ar.Axes(kAxisCategory).AxisTitle().Caption(), "Age (years)");
  ASSERT_EQ(ar.SeriesCount(), 1);
  const Series& series = ar.SeriesCollection(1);
  EXPECT_EQ(series.Name(), "SPB Risk for this stand");
  EXPECT_EQ(series.Border().Color(), 1);
  EXPECT_DOUBLE_EQ(series.Border().WidthPoints(), 2.25);  // weight 3
  EXPECT_EQ(AreaAddress(series.YValues()), "H9:H13");
  EXPECT_EQ(series.SourceSheet()->Name(), "Summary Tables");
  ASSERT_EQ(series.Points().size(), 5u);

  // The band shapes are found by name, and the third shape in the collection is High Risk.
  ASSERT_EQ(ar.Shapes().Count(), 3);
  const Shape& low = ShapeNamed(ar, "Low Risk");
  EXPECT_NEAR(low.Fill().Transparency(), 0.85, 1e-12);
  EXPECT_EQ(low.Fill().ForeColor().SchemeColor(), 3);
  EXPECT_EQ(low.Line().ForeColor().SchemeColor(), 3);
  EXPECT_NEAR(low.Line().Weight(), 0.1, 1e-12);
  // 100 to 140 on a 0 to 140 axis: the top 2/7 of the plot's inside height.
  const PlotArea& plot = ar.PlotArea();
  EXPECT_NEAR(low.Top(), plot.InsideTop(), 1e-3);
  EXPECT_NEAR(low.Height(), plot.InsideHeight() * 40 / 140, 1e-3);
  EXPECT_NEAR(low.Left(), plot.InsideLeft(), 1e-3);
  EXPECT_NEAR(low.Width(), plot.InsideWidth(), 1e-3);
  EXPECT_EQ(ar.Shapes().Item(3).Name(), "High Risk");
  EXPECT_EQ(ar.Shapes().Item(3).Fill().ForeColor().SchemeColor(), 2);
}

TEST_F(RoundTripTest, ChartPartsWriteTheScaleMaximumBeforeTheMinimumAndShapesLast) {
  testing::BuildSampleWorkbook(app).SaveAs(path);
  PackageParts parts = ReadZipFile(path);
  std::string chart = parts.at("xl/charts/chart1.xml");
  // These are substring searches, so they pin the exact quoting and the adjacency of elements. A
  // writer that produced equivalent XML formatted differently would fail them.
  EXPECT_NE(chart.find("<c:max val=\"140\"/><c:min val=\"0\"/>"), std::string::npos);
  EXPECT_NE(chart.find("<c:userShapes r:id=\"rId1\"/></c:chartSpace>"), std::string::npos);
  EXPECT_NE(chart.find("<c:layoutTarget val=\"inner\"/>"), std::string::npos);
  EXPECT_NE(parts.at("[Content_Types].xml").find("drawingml.chartshapes+xml"), std::string::npos);
  EXPECT_NE(parts.at("xl/charts/_rels/chart1.xml.rels").find("/chartUserShapes"),
            std::string::npos);
  std::string styles = parts.at("xl/styles.xml");
  // The first two fills are the reserved none and gray125 patterns; a count of 4 means two fills
  // follow them.
  EXPECT_NE(styles.find("<fills count=\"4\"><fill><patternFill patternType=\"none\"/></fill>"
                        "<fill><patternFill patternType=\"gray125\"/></fill>"),
            std::string::npos);
  EXPECT_NE(styles.find("<fgColor indexed=\"51\"/>"), std::string::npos);  // colour index 44
  // Custom number formats take ids from 164 upward, because lower ids belong to the built-in
  // formats.
  EXPECT_NE(styles.find("numFmtId=\"164\""), std::string::npos);
}

TEST_F(RoundTripTest, SaveAndCloseWithSaveChangesKeepLaterChanges) {
  Workbook& book = app.Workbooks().Add();
  book.SaveAs(path);
  // Close(true) saves before closing, so the file opened next holds the changes.
  book.Close(true);
  Workbook& reopened = app.Workbooks().Open(path);
  EXPECT_EQ(reopened.Sheets(1).Name(), "Sheet1");
  reopened.Worksheets(1).Cells(2, 2).SetValue(3.45);
  reopened.Close(true);
  Workbook& again = app.Workbooks().Open(path);
  EXPECT_EQ(again.Worksheets(1).ValueAt(2, 2), CellValue(3.45));
  again.Worksheets(1).Cells(2, 2).SetValue(7);
  // Close without an argument discards the change to 7, and the file keeps 3.45.
  again.Close();
  Workbook& last = app.Workbooks().Open(path);
  EXPECT_EQ(last.Worksheets(1).ValueAt(2, 2), CellValue(3.45));
  // Closed Workbook objects stay addressable and report that they are not open.
  for (const Workbook* closed : {&book, &reopened, &again}) {
    EXPECT_FALSE(closed->IsOpen());  // only the last one opened is open
  }
  EXPECT_EQ(app.ActiveWorkbook(), &last);
}

TEST_F(RoundTripTest, ABandReachingBelowTheChartIsCutAtTheChartsEdgeWhenSaved) {
  Workbook& book = testing::BuildSampleWorkbook(app);
  Chart& ar = book.Sheets("AR SPB").AsChart();
  // From the axis minimum 0 down to -200 lies well below the chart area.
  Shape& below = testing::AddBand(ar, 0, -200, "Below", 4);
  EXPECT_GT(below.Top() + below.Height(), kChartHeight);
  book.SaveAs(path);
  book.Close();
  Chart& reopened = app.Workbooks().Open(path).Sheets("AR SPB").AsChart();
  const Shape& cut = ShapeNamed(reopened, "Below");
  // After reopening, the band starts at the bottom of the inside plot, where the axis is 0, and
  // ends at kChartHeight, so the part below the chart is cut off.
  EXPECT_NEAR(cut.Top(), ar.PlotArea().InsideTop() + ar.PlotArea().InsideHeight(), 1e-3);
  EXPECT_NEAR(cut.Top() + cut.Height(), kChartHeight, 1e-9);
  EXPECT_EQ(cut.Fill().ForeColor().SchemeColor(), 4);
}

TEST_F(RoundTripTest, AReopenedWorkbookSavesAgainUnchanged) {
  testing::BuildSampleWorkbook(app).SaveAs(path);
  PackageParts first = ReadZipFile(path);
  Workbook& reopened = app.Workbooks().Open(path);
  reopened.Save();
  PackageParts second = ReadZipFile(path);
  // Saving the reopened workbook unchanged gives the same set of parts with byte-identical
  // contents.
  ASSERT_EQ(first.size(), second.size());
  for (const auto& [name, content] : first) {
    EXPECT_EQ(second.at(name), content) << name;
  }
  reopened.Close();
  // A second Close of the same workbook is refused with the file-access number.
  ExpectFileRefused([&] { reopened.Close(); });
}

TEST_F(RoundTripTest, APathThatCannotBeWrittenIsRefusedAndLeavesNothingBehind) {
  Workbook& book = testing::BuildSampleWorkbook(app);
  // A path whose parent folder does not exist is refused.
  ExpectFileRefused([&] { book.SaveAs(folder.File("no such folder/run.xlsx")); });
  // A folder in the way: the finished temporary file cannot replace it.
  std::filesystem::create_directory(folder.File("taken.xlsx"));
  ExpectFileRefused([&] { book.SaveAs(folder.File("taken.xlsx")); });
  // After both refusals the folder holds only the taken.xlsx directory, so no temporary or partial
  // file is left.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                          std::filesystem::directory_iterator()),
            1);
  ExpectFileRefused([&] { book.Save(); });  // never saved: no file to save to
  // A refused save leaves the workbook open and usable.
  EXPECT_TRUE(book.IsOpen());
}

TEST_F(RoundTripTest, AFailedSaveLeavesTheEarlierWorkbookIntact) {
  Workbook& book = app.Workbooks().Add();
  book.Worksheets(1).Cells(1, 1).SetValue("first");
  book.SaveAs(path);
  book.Worksheets(1).Cells(1, 1).SetValue("second");
  // A file-size limit makes every write past 64 bytes fail, for root as for anyone: the disk
  // is as good as full.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  ::getrlimit(RLIMIT_FSIZE, &saved);
  rlimit tiny = saved;
  tiny.rlim_cur = 64;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tiny), 0);
  bool refused = false;
  try {
    book.Save();
  } catch (const RuntimeError&) {
    refused = true;
  }
  ::setrlimit(RLIMIT_FSIZE, &saved);
  EXPECT_TRUE(refused);
  // The file still reads "first", so the failed Save did not touch the earlier file.
  EXPECT_EQ(app.Workbooks().Open(path).Worksheets(1).ValueAt(1, 1), CellValue("first"));
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    ++files;
  }
  EXPECT_EQ(files, 1u) << "no temporary file is left behind";
}

TEST_F(RoundTripTest, FilesThatAreNoWorkbookAreRefused) {
  ExpectFileRefused([&] { app.Workbooks().Open(folder.File("missing.xlsx")); });
  {
    std::ofstream out(folder.File("text.xlsx"));
    out << "Age  TPA\n";
  }
  ExpectFileRefused([&] { app.Workbooks().Open(folder.File("text.xlsx")); });
  // A zip container whose workbook part is cut short, and one without a workbook part.
  WriteZipFile({{"xl/workbook.xml", "<workbook><sheets><sheet name="}}, folder.File("cut.xlsx"));
  ExpectFileRefused([&] { app.Workbooks().Open(folder.File("cut.xlsx")); });
  WriteZipFile({{"readme.txt", "Age"}}, folder.File("other.xlsx"));
  ExpectFileRefused([&] { app.Workbooks().Open(folder.File("other.xlsx")); });
  // After all the refused opens, no workbook is active.
  EXPECT_EQ(app.ActiveWorkbook(), nullptr);  // none of them is open
}

TEST_F(RoundTripTest, NumbersIgnoreADecimalCommaLocale) {
  const grovix::testing::CommaLocale comma;
  // An empty locale name means that no locale with a decimal comma is installed, and the test is
  // skipped.
  if (comma.Name().empty()) {
    GTEST_SKIP() << grovix::testing::NotInstalled("a locale with a decimal comma");
  }
  Workbook& book = app.Workbooks().Add();
  book.Worksheets(1).Cells(1, 1).SetValue(3.45);
  book.SaveAs(path);
  Workbook& reopened = app.Workbooks().Open(path);
  EXPECT_EQ(reopened.Worksheets(1).ValueAt(1, 1), CellValue(3.45)) << comma.Name();
}

}  // namespace
}  // namespace grovix::sheet
