#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/run/program_context.h"
#include "engine/services/whole_file.h"
#include "reports/spreadsheet/spreadsheet.h"
#include "reports/spreadsheet/xlsx_file.h"
#include "reports/workbook.h"
#include "reports/workbook_setup.h"
#include "tests/reports/spreadsheet/stored_cells.h"
#include "tests/support/test_desktop.h"

namespace grovix::testing {

// A workbook run in a temporary folder: its context, and helpers that read a saved workbook back
// through a second spreadsheet application.
class WorkbookTest : public ::testing::Test {
 protected:
  WorkbookTest() {
    ctx().params.OutputFile = folder.File("stand.xlsx");
    ctx().params.ExcelOutput = true;
    ctx().params.SI = 60;
    ctx().params.BaseAge = 25;
    ctx().params.TS = 500;
    ctx().params.StartAge = 20;
    ctx().params.FinalAge = 30;
  }

  ProgramContext& ctx() { return desktop.ctx; }

  // Saves a copy of an open workbook as it stands (the run's own file is written only when the
  // workbook is finished) and reads it back.
  sheet::Workbook& SavedCopy(sheet::Workbook& book) {
    const std::string copy = folder.File("copy.xlsx");
    sheet::WriteWorkbookFile(book, copy);
    return Read(copy);
  }
  // Reads the file at OutputFile as it stands.
  sheet::Workbook& Reopened() { return Read(ctx().params.OutputFile); }
  sheet::Workbook& Read(const std::string& path) {
    reader = std::make_unique<sheet::Application>();
    return reader->Workbooks().Open(path);
  }
  // Whether another run could take the file at OutputFile now: no run holds it.
  bool OutputFileFree() {
    FileReplacement next;
    const bool taken = next.Begin(ctx().params.OutputFile).ok;
    next.Abandon();
    return taken;
  }

  TestDesktop desktop;
  TempFolder folder;
  std::unique_ptr<sheet::Application> reader;
};

// The writers' own steps on a workbook state of the test's, set up by ExcelSetup as a run's is.
class WorkbookWriterFixture : public WorkbookTest {
 protected:
  WorkbookState& wb() { return state; }

  // Sets the workbook up; the test fails when the set-up does.
  void Start() {
    bool failed = true;
    ExcelSetup(ctx(), state, counters.FullRow, counters.SummaryRow, counters.RemovedRow, failed);
    ASSERT_FALSE(failed);
  }
  sheet::Workbook& Saved() { return SavedCopy(*state.ExcelBook); }
  sheet::Worksheet& SavedSheet(const std::string& name) { return Saved().Worksheets(name); }

  WorkbookState state;
  WorkbookCounters counters;
};

// A run's workbook output, seen as the user sees it: in the workbook file it saves when it is
// finished.
class WorkbookFixture : public WorkbookTest {
 protected:
  // Sets the workbook up; the test fails when the set-up does.
  void Start() {
    bool failed = true;
    output.Setup(failed);
    ASSERT_FALSE(failed);
  }
  // Finishes the workbook (the chart sheets, the legend, the column widths; saved and handed to
  // the desktop to open) and reads its file back.
  sheet::Workbook& Finished() {
    output.Finish();
    return Reopened();
  }
  sheet::Worksheet& FinishedSheet(const std::string& name) { return Finished().Worksheets(name); }

  WorkbookOutput output{desktop.ctx};
};

// The first rows of the age blocks of a Full Tables sheet, top to bottom: the rows that begin
// with "Age=".
inline std::vector<int> BlockRows(const sheet::Worksheet& full) {
  std::vector<int> rows;
  for (const StoredCellAt& at : StoredCells(full)) {
    if (at.column == 1 && at.cell.value.IsText() && at.cell.value.Text() == "Age=") {
      rows.push_back(at.row);
    }
  }
  return rows;
}

// A stand record with distinct values: class j holds 10 j trees and member m the value
// 100 j + m; stand totals are 1000 + m.
inline StandRecord SampleStand(const char* code, std::int16_t age, std::int16_t minClass,
                               std::int16_t maxClass) {
  StandRecord s;
  s.ThinCode = code;
  s.Age = age;
  s.MinClass = minClass;
  s.MaxClass = maxClass;
  s.HD = 55.5;
  s.QMD = 7.25;
  s.D93 = 10.5;
  s.SDI = 310.2;
  s.TPA = 480;
  s.BA = 137.6;
  s.Weibull = {2.1, 6.3, 3.4};
  for (std::int16_t j = minClass; j <= maxClass; ++j) {
    DiameterClass& tree = s.DiameterClass[j];
    tree.TPA = 10.0 * j;
    tree.Height = 40 + j;
    tree.BasalArea = 0.005454 * j * j * tree.TPA;
    for (int m = DiameterClass::kFirstTotalled; m <= DiameterClass::kLastTotalled; ++m) {
      tree.Member(m) = 100.0 * j + m;
    }
  }
  for (int m = DiameterClass::kFirstTotalled; m <= DiameterClass::kLastTotalled; ++m) {
    s.Totals[m] = 1000.0 + m;
  }
  s.ARScore = 57.4;
  s.ARRating = "   Low";
  s.MSScore = 123.6;
  s.MSRating = "   Medium";
  s.TXRating = "  High";
  s.TXSpots = 0.007;
  s.TXTrees = 12.3456;
  return s;
}

// Every output selection on, or all off.
inline void SelectOutputs(RunParameters& params, bool on) {
  for (int k = 1; k <= 17; ++k) {
    params.DoVol[k] = on;
  }
}
inline void SelectModels(RunParameters& params, bool on) {
  params.SPB.AR = on;
  params.SPB.MS = on;
  params.SPB.TX = on;
  params.SPB.LandformText = " ridge";
}

// What a cell of a read-back sheet holds and shows.
inline std::string TextAt(const sheet::Worksheet& sheet, int row, int column) {
  return sheet.ValueAt(row, column).Text();
}
inline double NumberAt(const sheet::Worksheet& sheet, int row, int column) {
  return sheet.ValueAt(row, column).Number();
}
inline bool EmptyAt(const sheet::Worksheet& sheet, int row, int column) {
  return sheet.ValueAt(row, column).IsEmpty();
}
inline bool Merged(const sheet::Worksheet& sheet, const sheet::Area& area) {
  for (const sheet::Area& merged : sheet.MergedAreas()) {
    if (merged == area) {
      return true;
    }
  }
  return false;
}

}  // namespace grovix::testing
