#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/program_context.h"
#include "reports/spreadsheet/spreadsheet.h"
#include "reports/workbook.h"
#include "tests/support/test_desktop.h"

namespace grovix::testing {

// A workbook run's output in a temporary folder, with helpers that read the saved workbook
// back through a second spreadsheet application.
class WorkbookFixture : public ::testing::Test {
 protected:
  WorkbookFixture() {
    ctx().params.OutputFile = folder.File("stand.xlsx");
    ctx().params.ExcelOutput = true;
    ctx().params.SI = 60;
    ctx().params.BaseAge = 25;
    ctx().params.TS = 500;
    ctx().params.StartAge = 20;
    ctx().params.FinalAge = 30;
  }

  ProgramContext& ctx() { return desktop.ctx; }
  WorkbookState& wb() { return output.State(); }

  // Sets the workbook up; the test fails when the set-up does.
  void SetUp() override {}
  void Start() {
    bool failed = true;
    output.Setup(counters, failed);
    ASSERT_FALSE(failed);
  }

  // Saves the open workbook and reads the file back.
  sheet::Workbook& Saved() {
    wb().ExcelBook->Save();
    return Reopened();
  }
  // Reads the file at OutputFile as it stands.
  sheet::Workbook& Reopened() {
    reader = std::make_unique<sheet::Application>();
    return reader->Workbooks().Open(ctx().params.OutputFile);
  }
  sheet::Worksheet& SavedSheet(const std::string& name) { return Saved().Worksheets(name); }

  TestDesktop desktop;
  TempFolder folder;
  WorkbookOutput output{desktop.ctx};
  WorkbookCounters counters;
  std::unique_ptr<sheet::Application> reader;
};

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
inline sheet::CellStyle StyleAt(const sheet::Worksheet& sheet, int row, int column) {
  const sheet::Cell* cell = sheet.FindCell(row, column);
  return cell ? cell->style : sheet::CellStyle{};
}
inline std::string FormulaAt(const sheet::Worksheet& sheet, int row, int column) {
  const sheet::Cell* cell = sheet.FindCell(row, column);
  return cell ? cell->formula : "";
}
inline std::int16_t EdgeAt(const sheet::Worksheet& sheet, int row, int column, std::int16_t edge) {
  return StyleAt(sheet, row, column).borders[static_cast<std::size_t>(edge - sheet::kEdgeLeft)];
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
