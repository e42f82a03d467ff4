#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/run/program_context.h"
#include "reports/spreadsheet/spreadsheet.h"
#include "reports/spreadsheet/xlsx_file.h"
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
    output.Setup(failed);
    ASSERT_FALSE(failed);
  }

  // Saves a copy of the open workbook as it stands (the run's own file is written only when the
  // workbook is finished) and reads it back.
  sheet::Workbook& Saved() {
    const std::string copy = folder.File("copy.xlsx");
    sheet::WriteWorkbookFile(*wb().ExcelBook, copy);
    return Read(copy);
  }
  // Reads the file at OutputFile as it stands.
  sheet::Workbook& Reopened() { return Read(ctx().params.OutputFile); }
  sheet::Workbook& Read(const std::string& path) {
    reader = std::make_unique<sheet::Application>();
    return reader->Workbooks().Open(path);
  }
  sheet::Worksheet& SavedSheet(const std::string& name) { return Saved().Worksheets(name); }

  TestDesktop desktop;
  TempFolder folder;
  WorkbookOutput output{desktop.ctx};
  WorkbookCounters& counters = output.Counters();
  std::unique_ptr<sheet::Application> reader;
};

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
inline sheet::CellStyle StyleAt(const sheet::Worksheet& sheet, int row, int column) {
  const auto cell = sheet.FindCell(row, column);
  return cell ? cell->style : sheet::CellStyle{};
}
inline std::string FormulaAt(const sheet::Worksheet& sheet, int row, int column) {
  const auto cell = sheet.FindCell(row, column);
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
