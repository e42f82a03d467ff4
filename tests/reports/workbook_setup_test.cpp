/*
 * Checks the workbook set-up and its closing steps through the fixture's helpers. Start sets up
 * both sheets and moves the three row counters, Saved or Reopened read the file back, and
 * ExcelFinishWorkbook or ExcelCloseWorkbook end the workbook. The tests cover the header rows of
 * both sheets for unthinned and previously thinned stands, and which parts of the current stand
 * row are written. They also cover the exact progress log, a failure on a folder that does not
 * exist, and one WorkbookOutput reused across runs. Every test begins with the log line written in
 * SetUp, so each log count includes it.
 */
#include "reports/workbook_setup.h"

#include <filesystem>
#include <sstream>
#include <vector>

#include "engine/run/progress_log.h"
#include "grovix_version.h"
#include "tests/reports/workbook_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/file_faults.h"

namespace grovix::testing {
namespace {

// The messages of the progress log, without their date and time.
std::vector<std::string> LogMessages() {
  std::istringstream lines(ReadFile(kLogFileName));
  std::vector<std::string> messages;
  for (std::string line; std::getline(lines, line);) {
    // Drops a trailing carriage return so lines written with CRLF endings compare equal to the
    // expected messages.
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    // Removes a fixed 23-character prefix, the date and time, from every line.
    messages.push_back(line.substr(23));
  }
  return messages;
}

class WorkbookSetup : public WorkbookWriterFixture {
 protected:
  // Writes the first log line before each test, which is why LogsEveryStep expects it first and
  // the failure test finds five lines.
  void SetUp() override { WriteLog(ctx(), "GROVIX execution begins.", true); }
  // Marks the stand as thinned twice before, last at age 15. A thinBA of zero leaves the residual
  // basal area out, so the residual trees take column 7 instead of column 11.
  void Thinned(double thinBA, double thinTS) {
    ctx().params.Thinned = true;
    ctx().params.StandIsThinned = true;
    ctx().params.TimesPrevThin = 2;
    ctx().params.AgeThinned = 15;
    ctx().params.ThinBA = thinBA;
    ctx().params.ThinTS = thinTS;
  }
};

TEST_F(WorkbookSetup, UnthinnedStandHeaderRowsColourAndFirstRows) {
  ctx().params.BA = 95.5;
  ctx().params.TP = 700;
  Start();
  // An unthinned stand uses header rows 1 to 3 and a blank row 4, so full tables start at row 5,
  // summary rows at 9 and removed rows at 27.
  EXPECT_EQ(counters.FullRow, 5);
  EXPECT_EQ(counters.SummaryRow, 9);
  EXPECT_EQ(counters.RemovedRow, 27);

  sheet::Workbook& book = Saved();
  ASSERT_EQ(book.SheetCount(), 2);
  EXPECT_EQ(book.Sheets(1).Name(), "Full Tables");
  EXPECT_EQ(book.Sheets(2).Name(), "Summary Tables");
  const std::string version = "Grovix  Version " + std::string(kVersionText);
  for (const char* name : {kFullSheetName, kSummarySheetName}) {
    SCOPED_TRACE(name);
    const sheet::Worksheet& sheet = book.Worksheets(name);
    EXPECT_EQ(TextAt(sheet, 1, 1), version + "          Tuesday, November 05, 2024  9:05:07 PM");
    EXPECT_TRUE(StyleAt(sheet, 1, 1).bold);
    EXPECT_DOUBLE_EQ(StyleAt(sheet, 1, 1).fontSize, 12);
    // The site index is right-aligned in four characters: 60 gives two spaces then 60, and 0 gives
    // three spaces then 0.
    EXPECT_EQ(TextAt(sheet, 2, 1), "SI (Base Age 25)=  60");
    EXPECT_EQ(StyleAt(sheet, 2, 1).horizontalAlignment, sheet::kAlignLeft);
    EXPECT_EQ(TextAt(sheet, 2, 6), "Previously Unthinned Stand");
    EXPECT_EQ(StyleAt(sheet, 2, 6).horizontalAlignment, sheet::kAlignCenter);
    EXPECT_EQ(TextAt(sheet, 3, 2), "Surviving trees:   500");
    // Basal area fills seven characters: 95.5 shows as three spaces and 95.5, while 80 in the
    // parameter cases shows as four spaces and 80 with a trailing point.
    EXPECT_EQ(TextAt(sheet, 3, 6), "Current basal area:   95.5");
    EXPECT_EQ(TextAt(sheet, 3, 9), "Trees planted:   700");
    EXPECT_TRUE(StyleAt(sheet, 3, 9).bold);
    EXPECT_TRUE(EmptyAt(sheet, 4, 1));
  }
  const sheet::Worksheet& full = book.Worksheets(kFullSheetName);
  // Only the Full Tables sheet gets colour index 44, over rows 1 to 4 and columns 1 to 26; column
  // 27, row 5 and the summary sheet keep none.
  EXPECT_EQ(StyleAt(full, 1, 1).colorIndex, 44);
  EXPECT_EQ(StyleAt(full, 4, 26).colorIndex, 44);
  EXPECT_EQ(StyleAt(full, 4, 27).colorIndex, sheet::kColorIndexNone);
  EXPECT_EQ(StyleAt(full, 5, 1).colorIndex, sheet::kColorIndexNone);
  EXPECT_EQ(StyleAt(book.Worksheets(kSummarySheetName), 1, 1).colorIndex, sheet::kColorIndexNone);
}

TEST_F(WorkbookSetup, ThinnedStandTakesOneHeaderRowMore) {
  // Residual basal area is zero, so it is not written and the residual trees move left into its
  // column.
  Thinned(0, 250);
  Start();
  // The thinning history takes row 3 and pushes the current stand row to 4, so each counter is one
  // more than for an unthinned stand.
  EXPECT_EQ(counters.FullRow, 6);
  EXPECT_EQ(counters.SummaryRow, 10);
  EXPECT_EQ(counters.RemovedRow, 28);
  const sheet::Worksheet& full = SavedSheet(kFullSheetName);
  EXPECT_EQ(TextAt(full, 2, 6), "Previously Thinned Stand");
  EXPECT_EQ(TextAt(full, 3, 1), "Times thinned:   2");
  EXPECT_EQ(TextAt(full, 3, 4), "Age at last thinning:  15");
  EXPECT_EQ(TextAt(full, 3, 7), "Residual trees after last thinning:   250");
  EXPECT_TRUE(EmptyAt(full, 3, 11));
  EXPECT_EQ(TextAt(full, 4, 2), "Surviving trees:   500");
  // The coloured header area grows with the header, ending at row 5.
  EXPECT_EQ(StyleAt(full, 5, 26).colorIndex, 44);
  EXPECT_EQ(StyleAt(full, 6, 1).colorIndex, sheet::kColorIndexNone);
}

TEST_F(WorkbookSetup, ResidualTreesMoveRightOfTheResidualBasalArea) {
  Thinned(60, 250);
  Start();
  const sheet::Worksheet& full = SavedSheet(kFullSheetName);
  EXPECT_EQ(TextAt(full, 3, 7), "Basal area after last thinning:    60.");
  EXPECT_EQ(TextAt(full, 3, 11), "Residual trees after last thinning:   250");
}

struct CurrentStandCase {
  const char* name;
  // A zero in TS, BA or TP counts as not given, and that part is left out of row 3.
  double TS, BA, TP;
  std::vector<std::pair<int, std::string>> cells;  // column, text of row 3
};

class CurrentStandRow : public WorkbookSetup,
                        public ::testing::WithParamInterface<CurrentStandCase> {};

// With TS zero the surviving trees are left out and the given parts shift left: the first takes
// column 2, the next column 5.
TEST_P(CurrentStandRow, GivenPartsTakeTheNextColumns) {
  const CurrentStandCase& c = GetParam();
  ctx().params.TS = c.TS;
  ctx().params.BA = c.BA;
  ctx().params.TP = c.TP;
  Start();
  const sheet::Worksheet& full = SavedSheet(kFullSheetName);
  // Counts every non-empty cell in columns 1 to 12 of row 3, so an extra or misplaced part fails
  // even when the expected texts match.
  int filled = 0;
  for (int column = 1; column <= 12; ++column) {
    filled += EmptyAt(full, 3, column) ? 0 : 1;
  }
  EXPECT_EQ(filled, static_cast<int>(c.cells.size()));
  for (const auto& [column, text] : c.cells) {
    EXPECT_EQ(TextAt(full, 3, column), text) << "column " << column;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Parts, CurrentStandRow,
    ::testing::Values(
        CurrentStandCase{"OnlyBasalArea", 0, 80, 0, {{2, "Current basal area:    80."}}},
        CurrentStandCase{"OnlyTreesPlanted", 0, 0, 600, {{2, "Trees planted:   600"}}},
        CurrentStandCase{"BasalAreaAndTreesPlanted",
                         0,
                         80,
                         600,
                         {{2, "Current basal area:    80."}, {5, "Trees planted:   600"}}},
        CurrentStandCase{"NothingGiven", 0, 0, 0, {}}),
    testing::CaseName());

TEST_F(WorkbookSetup, HeaderShowsTheSiteIndexAsEntered) {
  // A zero site index with a height given still prints 0, not a value derived from HD.
  ctx().params.SI = 0;
  ctx().params.HD = 45;
  Start();
  EXPECT_EQ(TextAt(SavedSheet(kFullSheetName), 2, 1), "SI (Base Age 25)=   0");
}

TEST_F(WorkbookSetup, LogsEveryStep) {
  Start();
  const std::vector<std::string> expected = {
      "GROVIX execution begins.",
      "ExcelSetup begun.",
      "ExcelSetup:  Excel application created.",
      "ExcelSetup:  Excel workbook added.",
      "ExcelSetup:  Excel workbook will be saved with name " + ctx().params.OutputFile,
      "ExcelSetup Spreadsheet pages given names.",
      "ExcelSetup completed."};
  // The whole log must match in order, and a set-up that succeeds shows no dialog.
  EXPECT_EQ(LogMessages(), expected);
  EXPECT_TRUE(desktop.dialogs.shown.empty());
}

TEST_F(WorkbookSetup, AnUnwritablePathFailsTheSetUpWithItsOwnMessage) {
  // The folder named missing does not exist, so the workbook cannot be saved there.
  ctx().params.OutputFile = folder.File("missing/stand.xlsx");
  bool failed = false;
  ExcelSetup(ctx(), wb(), counters.FullRow, counters.SummaryRow, counters.RemovedRow, failed);
  EXPECT_TRUE(failed);
  const std::vector<std::string> log = LogMessages();
  // The five lines are the begin line, ExcelSetup begun, application created, workbook added, then
  // the error. The failure therefore comes where the save name is set, before the sheets are
  // named.
  ASSERT_EQ(log.size(), 5u);
  EXPECT_EQ(log[4],
            "Error in creating Excel Spreadsheet:  " + std::to_string(sheet::kErrFileAccess));
  ASSERT_EQ(desktop.dialogs.shown.size(), 1u);
  const Message& box = desktop.dialogs.shown[0];
  EXPECT_EQ(box.text.rfind("ExcelSetup  ", 0), 0u);
  // The last seven characters are the three of the separator plus the error number, so this
  // expects that number to print as four characters.
  EXPECT_EQ(box.text.substr(box.text.size() - 7), ".  " + std::to_string(sheet::kErrFileAccess));
  EXPECT_EQ(box.title, "");
  EXPECT_EQ(box.icon, MsgIcon::None);
  EXPECT_EQ(box.buttons, MsgButtons::OK);
  // The failed set-up creates no file and does not end the program, unlike a workbook the shell
  // cannot open.
  EXPECT_FALSE(std::filesystem::exists(ctx().params.OutputFile));
  EXPECT_EQ(desktop.ending.ended, 0);
}

// A run whose set-up failed closes what the set-up opened and leaves no file; closing once more
// finds nothing open. The next run sets up.
TEST_F(WorkbookSetup, AFailedSetUpLeavesNothingOpenAndNoFile) {
  ctx().params.OutputFile = folder.File("missing/stand.xlsx");
  WorkbookOutput output(ctx());
  bool failed = false;
  output.Setup(failed);
  EXPECT_TRUE(failed);
  EXPECT_EQ(LogMessages().back(),
            "Error in creating Excel Spreadsheet:  " + std::to_string(sheet::kErrFileAccess));
  ASSERT_EQ(desktop.dialogs.shown.size(), 1u);
  const std::string& text = desktop.dialogs.shown[0].text;
  // Through WorkbookOutput the message also names the file, followed by the cause, before the
  // error number.
  const std::string opening =
      "ExcelSetup  The workbook file " + ctx().params.OutputFile + " cannot be used: ";
  const std::string closing = ".  " + std::to_string(sheet::kErrFileAccess);
  EXPECT_EQ(text.rfind(opening, 0), 0u) << text;
  EXPECT_EQ(text.substr(text.size() - closing.size()), closing);
  output.CloseAfterFailure();
  output.CloseAfterFailure();  // nothing open: nothing to close
  // Only the log remains: neither close left a workbook file.
  EXPECT_EQ(FolderEntries(folder.path()), std::vector<std::string>{kLogFileName});

  ctx().params.OutputFile = folder.File("stand.xlsx");
  // failed starts true, so the later check proves that a successful Setup clears it; the same
  // output recovers once the path is usable.
  failed = true;
  output.Setup(failed);
  EXPECT_FALSE(failed);
  // Closing after a success also releases the file and leaves no workbook, as
  // OneOutputServesRunAfterRun shows.
  output.CloseAfterFailure();
}

TEST_F(WorkbookSetup, FinishingWritesTheLegendSizesTheColumnsSavesAndCloses) {
  Start();
  // The counter is passed by reference. The legend takes rows 28 to 32, starting one below the
  // counter, and the counter ends one past the legend at 33.
  std::int16_t removedRow = 27;
  ExcelFinishWorkbook(wb(), removedRow);
  EXPECT_EQ(removedRow, 33);
  // After finishing, the book and both sheet handles are null, so a later close finds nothing
  // open.
  EXPECT_EQ(wb().ExcelBook, nullptr);
  EXPECT_EQ(wb().FullSheet, nullptr);
  EXPECT_EQ(wb().SummarySheet, nullptr);

  sheet::Workbook& book = Reopened();
  const sheet::Worksheet& summary = book.Worksheets(kSummarySheetName);
  const char* legend[5] = {"Thinning Codes:", "N = No Thin", "B = Before Thin", "A = After Thin",
                           "C = Component Removed"};
  for (int n = 0; n < 5; ++n) {
    EXPECT_EQ(TextAt(summary, 28 + n, 2), legend[n]);
    EXPECT_TRUE(StyleAt(summary, 28 + n, 2).italic);
  }
  const sheet::Worksheet& full = book.Worksheets(kFullSheetName);
  // Columns 1 to 100 of both sheets are set to width 10; column 101 keeps the default.
  EXPECT_DOUBLE_EQ(summary.ColumnWidthAt(1), 10);
  EXPECT_DOUBLE_EQ(summary.ColumnWidthAt(100), 10);
  EXPECT_DOUBLE_EQ(full.ColumnWidthAt(100), 10);
  EXPECT_DOUBLE_EQ(full.ColumnWidthAt(101), sheet::kDefaultColumnWidth);
  EXPECT_EQ(book.Sheets(book.ActiveSheetIndex()).Name(), kFullSheetName);
}

// The set-up writes nothing to the workbook's file: closing after a failure leaves an older file
// there as it was, and no file where there was none.
TEST_F(WorkbookSetup, ClosingAfterAFailureLeavesTheFileAsItWas) {
  for (const bool old : {true, false}) {
    SCOPED_TRACE(old ? "over an old workbook" : "a new workbook");
    std::filesystem::remove(ctx().params.OutputFile);
    if (old) {
      WriteFile(ctx().params.OutputFile, "an older workbook");
    }
    Start();
    // Setting up neither creates nor touches the file: it exists only when an old one was written
    // before.
    EXPECT_EQ(std::filesystem::exists(ctx().params.OutputFile), old);
    // This edit is never saved, so closing must discard it rather than write it.
    wb().FullSheet->Cells(40, 1).SetValue("unsaved");
    ExcelCloseWorkbook(wb());
    EXPECT_EQ(wb().ExcelBook, nullptr);
    ExcelCloseWorkbook(wb());  // nothing open: nothing to close
    EXPECT_EQ(std::filesystem::exists(ctx().params.OutputFile), old);
    if (old) {
      EXPECT_EQ(ReadFile(ctx().params.OutputFile), "an older workbook");
    }
  }
}

TEST_F(WorkbookSetup, AnXlsNameIsWrittenAsTheSameWorkbookFormat) {
  // An upper-case .XLS extension is still saved in the format that Saved reads back.
  ctx().params.OutputFile = folder.File("stand.XLS");
  Start();
  EXPECT_EQ(Saved().Sheets(1).Name(), kFullSheetName);
}

// One workbook output serves run after run: each run holds the file while it writes, and a run
// closed after a failure lets it go, leaving no file.
TEST_F(WorkbookSetup, OneOutputServesRunAfterRun) {
  WorkbookOutput output(ctx());
  for (int run = 0; run < 2; ++run) {
    // failed starts true, so each run's Setup must clear it.
    bool failed = true;
    output.Setup(failed);
    ASSERT_FALSE(failed);
    EXPECT_FALSE(OutputFileFree());  // the run's workbook holds its file
    output.CloseAfterFailure();
    EXPECT_TRUE(OutputFileFree());
  }
  // Two runs closed this way leave only the log in the folder.
  EXPECT_EQ(FolderEntries(folder.path()), std::vector<std::string>{kLogFileName});
}

}  // namespace
}  // namespace grovix::testing
