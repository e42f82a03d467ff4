#include <gtest/gtest.h>

#include <string>

#include "engine/services/errors.h"
#include "reports/spreadsheet/spreadsheet.h"
#include "reports/spreadsheet/text_fit.h"
#include "tests/support/test_desktop.h"

namespace grovix::sheet {
namespace {

using grovix::testing::TempFolder;

// Width of n columns of 10 characters merged, in characters with the cells' padding.
double Columns(int n) {
  return n * (10 + kColumnPaddingCharacters);
}

TEST(WrappedLineCount, LinesFollowLineFeedsWidthAndFontSize) {
  EXPECT_EQ(WrappedLineCount("o.b.", Columns(1), 11), 1);
  EXPECT_EQ(WrappedLineCount("Cubic-foot Volume per Acre", Columns(6), 11), 1);
  // Each line feed starts a line, an empty one too.
  EXPECT_EQ(WrappedLineCount("8-in. top\n\n(bdft./ac.)", Columns(3), 11), 3);
  // The same text takes more lines in less width or in a larger font.
  const std::string text = "Green Total Weight of Woody Component";
  EXPECT_EQ(WrappedLineCount(text, Columns(4), 11), 1);
  EXPECT_GT(WrappedLineCount(text, Columns(1), 11), WrappedLineCount(text, Columns(2), 11));
  EXPECT_GT(WrappedLineCount(text, Columns(2), 22), WrappedLineCount(text, Columns(2), 11));
  // A word wider than a column breaks inside itself: 30 digits in columns of 10.
  EXPECT_EQ(WrappedLineCount(std::string(30, '0'), Columns(1), 11), 4);
}

TEST(LinesHeight, LinesOfTheDefaultRowHeightInWholePixels) {
  EXPECT_DOUBLE_EQ(LinesHeight(1, 11), 15);
  EXPECT_DOUBLE_EQ(LinesHeight(3, 11), 45);
  EXPECT_DOUBLE_EQ(LinesHeight(1, 12), 16.5);  // 16.36 points, up to whole pixels of 0.75
}

class RowHeightTest : public ::testing::Test {
 protected:
  Worksheet& Sheet() { return book.Worksheets(1); }
  Worksheet& SavedAndReopened() {
    book.SaveAs(path);
    book.Close();
    return app.Workbooks().Open(path).Worksheets(1);
  }

  TempFolder folder;
  std::string path = folder.File("heights.xlsx");
  Application app;
  Workbook& book = app.Workbooks().Add();
};

TEST_F(RowHeightTest, HeightsGivenToRowsAreSavedAndOtherRowsSaveNone) {
  Worksheet& sheet = Sheet();
  sheet.Cells(3, 2).SetValue("three");
  sheet.SetRowHeightAt(3, 33.75);
  sheet.SetRowHeightAt(4, 33.75);
  sheet.SetRowHeightAt(10, 0);  // a row without cells, hidden by its height
  EXPECT_DOUBLE_EQ(sheet.RowHeightAt(4), 33.75);
  EXPECT_DOUBLE_EQ(sheet.RowHeightAt(5), kDefaultRowHeight);

  Worksheet& reopened = SavedAndReopened();
  EXPECT_EQ(reopened.RowHeights(), (std::map<int, double>{{3, 33.75}, {4, 33.75}, {10, 0}}));
  EXPECT_EQ(reopened.ValueAt(3, 2), CellValue("three"));
}

TEST_F(RowHeightTest, AHeightOutsideZeroTo409PointsIsRefused) {
  for (double points : {-1.0, 409.5}) {
    EXPECT_THROW(Sheet().SetRowHeightAt(1, points), RuntimeError) << points;
  }
  EXPECT_TRUE(Sheet().RowHeights().empty());
}

// A merged heading over two rows and two columns, a wrapped text in a cell of its own, an
// unwrapped long text and a row already taller than its text needs.
TEST_F(RowHeightTest, RowsOfWrappedTextsGrowToHoldTheirLines) {
  Worksheet& sheet = Sheet();
  const std::string merged = "Green Weight of Merch. Stem 4 inch Top Diam.\n(lbs./ac.)\nmore";
  sheet.Cells(2, 1).SetValue(merged);
  sheet.Cells(2, 1).SetWrapText(true);
  sheet.Range("A1:B2").Merge();
  sheet.Cells(5, 3).SetValue("To an O.B. top diameter\nof 0 inches");
  sheet.Cells(5, 3).SetWrapText(true);
  sheet.Cells(6, 1).SetValue(std::string(200, 'x'));
  sheet.Cells(8, 1).SetValue("o.b.");
  sheet.Cells(8, 1).SetWrapText(true);
  sheet.SetRowHeightAt(8, 40);
  sheet.Range("A1:Z1").SetColumnWidth(10);

  sheet.FitRowsToWrappedText();
  const double mergedNeeds = LinesHeight(WrappedLineCount(merged, Columns(2), 11), 11);
  EXPECT_GE(mergedNeeds, 60);
  EXPECT_GE(sheet.RowHeightAt(1) + sheet.RowHeightAt(2), mergedNeeds);
  EXPECT_LT(sheet.RowHeightAt(1) + sheet.RowHeightAt(2), mergedNeeds + 1.5);
  EXPECT_DOUBLE_EQ(
      sheet.RowHeightAt(5),
      LinesHeight(WrappedLineCount("To an O.B. top diameter\nof 0 inches", Columns(1), 11), 11));
  EXPECT_GE(sheet.RowHeightAt(5), 45);
  EXPECT_DOUBLE_EQ(sheet.RowHeightAt(8), 40);
  EXPECT_EQ(sheet.RowHeights().count(6), 0u);
}

}  // namespace
}  // namespace grovix::sheet
