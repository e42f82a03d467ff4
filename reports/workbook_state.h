#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/run/desktop.h"
#include "engine/run/error_reporter.h"
#include "engine/services/errors.h"
#include "engine/services/whole_file.h"
#include "reports/spreadsheet/spreadsheet.h"

namespace grovix {

struct ProgramContext;

// Sheet names of a workbook run.
inline constexpr const char* kFullSheetName = "Full Tables";
inline constexpr const char* kSummarySheetName = "Summary Tables";

// The workbook writer's state, kept from one writer call to the next during a run.
struct WorkbookState {
  std::unique_ptr<sheet::Application> ExcelApp;  // the run's own, started by its set-up
  sheet::Workbook* ExcelBook = nullptr;          // the open workbook, or none
  sheet::Worksheet* FullSheet = nullptr;         // "Full Tables"
  sheet::Worksheet* SummarySheet = nullptr;

  // The workbook's file: taken by the set-up for OutputFile, whose file stays as it was until the
  // finished workbook takes its place.
  FileReplacement OutputFile;
  std::string OutputPath;

  // First and last class row of the class table written last on "Full Tables".
  std::int16_t StockFirstRow = 0;
  std::int16_t StockLastRow = 0;
  // Columns of the Arkansas and Mississippi hazard-B scores on "Summary Tables".
  std::int16_t SummaryARColumn = 0;
  std::int16_t SummaryMSColumn = 0;

  // True once an error has been handed to the error reporter: the reporter ends the program,
  // so an enclosing handler lets the ending pass instead of reporting a second time.
  bool ErrorReported = false;
};

// Runs a writer step under its own error handler: any error is reported under ProcName and
// the program ends.
template <typename Step>
void WithErrorReport(const ProgramContext& ctx, WorkbookState& wb, const char* ProcName,
                     Step step) {
  try {
    step();
  } catch (const ProgramEndUnwind&) {
    throw;
  } catch (...) {
    if (wb.ErrorReported) {
      throw;
    }
    wb.ErrorReported = true;
    ReportError(ctx, ProcName, CurrentError());
  }
}

// The worksheet of that name in the open workbook, looked up afresh; an unknown name, or no
// open workbook, raises an error.
sheet::Worksheet& WorksheetNamed(WorkbookState& wb, const std::string& SheetName);

// A worksheet the writer holds (FullSheet or SummarySheet); none held raises an error.
sheet::Worksheet& HeldSheet(sheet::Worksheet* Sheet);

}  // namespace grovix
