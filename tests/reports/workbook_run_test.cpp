#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/run/run_driver.h"
#include "reports/spreadsheet/text_fit.h"
#include "reports/workbook.h"
#include "tests/reports/workbook_fixture.h"
#include "tests/support/file_faults.h"
#include "tests/support/lost_stand.h"
#include "tests/support/machine_packages.h"
#include "tests/support/settings_run.h"

namespace grovix::testing {
namespace {

// A whole workbook run of the stand model: site index 60, 500 trees per acre at 20 years.
class WorkbookRun : public WorkbookFixture {
 protected:
  WorkbookRun() { ctx().outputs.workbook = &output; }
  void Run() { RunSimulation(ctx(), failed); }
  bool failed = true;
};

TEST_F(WorkbookRun, ThreeAgesWithoutThinningsWriteThreeBlocksAndThreeSummaryRows) {
  Run();
  ASSERT_FALSE(failed);
  ASSERT_EQ(desktop.opener.opened.size(), 1u);
  EXPECT_EQ(desktop.opener.opened[0], ctx().params.OutputFile);
  EXPECT_TRUE(OutputFileFree());  // saved and closed: the next run may write the file

  sheet::Workbook& book = Reopened();
  const sheet::Worksheet& full = book.Worksheets(kFullSheetName);
  const std::vector<int> blocks = BlockRows(full);
  ASSERT_EQ(blocks.size(), 3u);
  EXPECT_EQ(blocks[0], 5);
  for (int block = 0; block < 3; ++block) {
    const int r0 = blocks[static_cast<std::size_t>(block)];
    EXPECT_DOUBLE_EQ(NumberAt(full, r0, 3), 20 + 5 * block) << r0;
    EXPECT_EQ(TextAt(full, r0, 6), "No Thinning This Year") << r0;
  }
  const sheet::Worksheet& summary = book.Worksheets(kSummarySheetName);
  EXPECT_EQ(TextAt(summary, 9, 2), "N");
  EXPECT_DOUBLE_EQ(NumberAt(summary, 11, 3), 30);
  EXPECT_TRUE(EmptyAt(summary, 12, 2));
  EXPECT_TRUE(EmptyAt(summary, 27, 2));
  EXPECT_EQ(TextAt(summary, 28, 2), "Thinning Codes:");
  EXPECT_EQ(TextAt(summary, 32, 2), "C = Component Removed");
  EXPECT_EQ(book.SheetCount(), 6);
}

TEST_F(WorkbookRun, AThinnedAgeWritesItsThreeBlocksAndItsRemovedRowApart) {
  ctx().params.ThinTrigger[3] = 100;
  ctx().params.ThinTarget[3] = 70;
  Run();
  ASSERT_FALSE(failed);
  sheet::Workbook& book = Reopened();
  const sheet::Worksheet& full = book.Worksheets(kFullSheetName);
  const std::vector<int> blocks = BlockRows(full);
  const std::pair<double, const char*> expected[] = {{20, "No Thinning This Year"},
                                                     {25, "Before Thinning Information"},
                                                     {25, "After Thinning Information"},
                                                     {25, "Component Removed from Thinning"},
                                                     {30, "No Thinning This Year"}};
  ASSERT_EQ(blocks.size(), std::size(expected));
  for (std::size_t b = 0; b < blocks.size(); ++b) {
    EXPECT_DOUBLE_EQ(NumberAt(full, blocks[b], 3), expected[b].first) << blocks[b];
    EXPECT_EQ(TextAt(full, blocks[b], 6), expected[b].second) << blocks[b];
  }
  const sheet::Worksheet& summary = book.Worksheets(kSummarySheetName);
  EXPECT_EQ(TextAt(summary, 9, 2), "N");
  EXPECT_EQ(TextAt(summary, 10, 2), "B");
  EXPECT_EQ(TextAt(summary, 11, 2), "A");
  EXPECT_DOUBLE_EQ(NumberAt(summary, 11, 3), 25);
  EXPECT_EQ(TextAt(summary, 12, 2), "N");
  EXPECT_EQ(TextAt(summary, 27, 2), "C");
  EXPECT_DOUBLE_EQ(NumberAt(summary, 27, 3), 25);
  EXPECT_EQ(TextAt(summary, 29, 2), "Thinning Codes:");
}

// A trigger's hazard class beyond the class words fails in the block head of its age.
TEST_F(WorkbookRun, AHazardClassBeyondTheWordsIsReportedByTheBlockHeadWriter) {
  ctx().params.ThinTriggerMethod = kTriggerArkansas;
  ctx().params.ThinTrigger[3] = 9;
  EXPECT_THROW(Run(), ProgramEnded);
  ASSERT_EQ(desktop.dialogs.shown.size(), 1u);
  EXPECT_EQ(desktop.dialogs.shown[0].title, "Error 9 in NewExcelChart at GROVIX");
}

// The failed run writes nothing: an older workbook stays byte for byte, and where there was none
// there is none. The message tells where the run stopped.
TEST_F(WorkbookRun, AFailedSecondAgeClosesTheWorkbookAndOpensNothing) {
  for (const bool old : {true, false}) {
    SCOPED_TRACE(old ? "over an old workbook" : "a new workbook");
    std::filesystem::remove(ctx().params.OutputFile);
    if (old) {
      WriteFile(ctx().params.OutputFile, "an older workbook");
    }
    desktop.dialogs.shown.clear();
    ctx().ClearStandArrays();
    StandLostAt35(ctx().params, 70, 30);
    Run();
    EXPECT_TRUE(failed);
    EXPECT_TRUE(desktop.opener.opened.empty());
    // The model's own messages (the minimum diameter set to zero at 35, then the recovery's), then
    // where the run stopped.
    ASSERT_GE(desktop.dialogs.shown.size(), 2u);
    const auto& shown = desktop.dialogs.shown;
    EXPECT_EQ(shown[shown.size() - 2].text.rfind("The Weibull solution for C", 0), 0u);
    EXPECT_EQ(shown.back().text, "The run stopped at age 35.  Nothing was written to " +
                                     ctx().params.OutputFile + ".");
    EXPECT_EQ(FolderEntries(folder.path()),
              old ? std::vector<std::string>{"stand.xlsx"} : std::vector<std::string>{});
    if (old) {
      EXPECT_EQ(ReadFile(ctx().params.OutputFile), "an older workbook");
    }
    EXPECT_TRUE(OutputFileFree());  // closed: the next run may write the file
  }
}

TEST_F(WorkbookRun, AWorkbookTheShellCannotOpenEndsTheProgramAfterItsMessage) {
  desktop.opener.succeed = false;
  EXPECT_THROW(Run(), ProgramEnded);
  ASSERT_EQ(desktop.dialogs.shown.size(), 1u);
  const Message& box = desktop.dialogs.shown[0];
  EXPECT_EQ(box.text, "You will have to open the spreadsheet file manually");
  EXPECT_EQ(box.title, "Excel Error");
  EXPECT_EQ(box.icon, MsgIcon::Critical);
  EXPECT_EQ(box.buttons, MsgButtons::OK);
  EXPECT_EQ(desktop.ending.ended, 1);
  EXPECT_EQ(Reopened().Sheets(1).Name(), kFullSheetName);  // finished before it was handed over
}

// Converts the saved workbook to PDF headless; a workbook LibreOffice cannot read gives none.
void ExpectOpensInLibreOffice(const TempFolder& folder, const std::string& workbook) {
  const auto office = FindOffice();
  if (!office) {
    GTEST_SKIP() << NotInstalled("LibreOffice");
  }
  EXPECT_TRUE(ConvertWithOffice(*office, workbook, "pdf", folder.path()))
      << ReadFile(folder.File("office.log"));
  const auto pdf = std::filesystem::path(workbook).replace_extension(".pdf");
  EXPECT_TRUE(std::filesystem::exists(pdf)) << ReadFile(folder.File("office.log"));
}

TEST_F(WorkbookRun, ASavedRunOpensInLibreOffice) {
  SelectOutputs(ctx().params, true);
  ctx().params.CuftPerCord = 86;
  SelectModels(ctx().params, true);
  ctx().params.ThinTrigger[3] = 100;
  ctx().params.ThinTarget[3] = 70;
  Run();
  ASSERT_FALSE(failed);
  ExpectOpensInLibreOffice(folder, ctx().params.OutputFile);
}

// The whole run of bench/floor/whole_run.ini: ages 10 to 50, every output and hazard model, and a
// trees-per-acre thinning at every age.
class FullModelRun : public WorkbookRun {
 protected:
  FullModelRun() { ctx().params = WholeRunParameters(ctx().params.OutputFile); }
};

TEST_F(FullModelRun, NineThinnedAgesFillTheSummaryUpToTheRemovedRows) {
  RunSimulation(ctx(), failed);
  ASSERT_FALSE(failed);
  ASSERT_TRUE(desktop.dialogs.shown.empty());
  sheet::Workbook& book = Reopened();
  EXPECT_EQ(book.SheetCount(), 8);
  const sheet::Worksheet& summary = book.Worksheets(kSummarySheetName);
  for (int n = 0; n < 9; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(TextAt(summary, 9 + 2 * n, 2), "B");
    EXPECT_EQ(TextAt(summary, 10 + 2 * n, 2), "A");
    EXPECT_DOUBLE_EQ(NumberAt(summary, 10 + 2 * n, 3), 10 + 5 * n);
    EXPECT_EQ(TextAt(summary, 27 + n, 2), "C");
    EXPECT_FALSE(EmptyAt(summary, 9 + 2 * n, 44));  // Texas trees per acre
  }
  EXPECT_EQ(TextAt(summary, 37, 2), "Thinning Codes:");
  ExpectOpensInLibreOffice(folder, ctx().params.OutputFile);
}

// Every wrapped heading of both sheets has rows that together hold its lines, saved in the file:
// the heading areas of the first Full Tables block (rows 14 to 16) and of the summary (rows 5 to
// 7) grow, the rows of values keep the default height.
TEST_F(FullModelRun, HeadingRowsAreSavedTallEnoughForTheirWrappedLines) {
  RunSimulation(ctx(), failed);
  ASSERT_FALSE(failed);
  sheet::Workbook& book = Reopened();
  for (const auto& [name, R] : {std::pair{kFullSheetName, 14}, std::pair{kSummarySheetName, 5}}) {
    SCOPED_TRACE(name);
    const sheet::Worksheet& sheet = book.Worksheets(name);
    auto height = [&](int row) { return sheet.RowHeightAt(row); };
    EXPECT_GE(height(R + 1), 30);  // "To an O.B. top diameter", "of 0 inches" over two columns
    EXPECT_GE(height(R) + height(R + 1),
              75);                 // "Green Total", "Above-", "Ground", "Biomass", "(lbs./ac.)"
    EXPECT_GE(height(R + 2), 45);  // the same cubic words over one cord column
    EXPECT_EQ(sheet.RowHeights().count(R - 1), 0u);
    EXPECT_EQ(sheet.RowHeights().count(R + 3), 0u);

    for (const auto& [row, column, cell] : StoredCells(sheet)) {
      if (!cell.style.wrapText || !cell.value.IsText()) {
        continue;
      }
      sheet::Area area{row, column, row, column};
      for (const sheet::Area& merged : sheet.MergedAreasOverlapping(area)) {
        area = merged;
      }
      double width = 0;
      for (int c = area.firstColumn; c <= area.lastColumn; ++c) {
        width += sheet.ColumnWidthAt(c) + sheet::kColumnPaddingCharacters;
      }
      double rows = 0;
      for (int r = area.firstRow; r <= area.lastRow; ++r) {
        rows += height(r);
      }
      const int lines = sheet::WrappedLineCount(cell.value.Text(), width, cell.style.fontSize);
      EXPECT_GE(rows, sheet::LinesHeight(lines, cell.style.fontSize))
          << sheet::AreaAddress(area) << " " << cell.value.Text();
    }
  }
}

}  // namespace
}  // namespace grovix::testing
