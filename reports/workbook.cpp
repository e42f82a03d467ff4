/*
 * Drives the workbook report for one run by passing the shared counters to the sheet writers. The
 * FullRow counter is handed to each age-block writer in turn, and the summary rows go to one of
 * two counters chosen by the kind of row.
 */
#include "reports/workbook.h"

#include "engine/run/error_reporter.h"
#include "engine/run/program_context.h"
#include "reports/workbook_charts.h"
#include "reports/workbook_full_tables.h"
#include "reports/workbook_setup.h"
#include "reports/workbook_summary.h"

namespace grovix {

void WorkbookOutput::Setup(bool& Failed) {
  // The counters are reset here, so row positions left over from an earlier run never carry over.
  counters_ = WorkbookCounters{};
  ExcelSetup(ctx_, wb_, counters_.FullRow, counters_.SummaryRow, counters_.RemovedRow, Failed);
}

void WorkbookOutput::WriteAgeTable(const StandArray& Stands, std::int16_t i) {
  WorkbookCounters& counters = counters_;
  // All four block writers receive FullRow by reference. The shading then gets the block's start
  // together with the row reached after the hazard results.
  NewExcelChart(ctx_, wb_, counters.FullRow, counters.BlockStart, Stands, i);
  ExcelStandStock(ctx_, wb_, counters.FullRow, Stands, i);
  ExcelChartTotals(ctx_, wb_, counters.FullRow, counters.LastCol);
  ExcelHazardResults(ctx_, wb_, counters.FullRow, Stands, i);
  ExcelShadeAgeBlock(wb_, i, counters.BlockStart, counters.FullRow, counters.LastCol);
}

void WorkbookOutput::SummaryHeader() {
  // The summary headings were written with the workbook's set-up.
}

void WorkbookOutput::SummaryRow(SummaryRows rows, const StandArray& Stands, std::int16_t i) {
  // Removed-component rows advance their own counter, separate from the before- and after-thinning
  // rows.
  std::int16_t& row = rows == SummaryRows::Removed ? counters_.RemovedRow : counters_.SummaryRow;
  ExcelSummaryChart(ctx_, wb_, row, Stands, i);
}

void WorkbookOutput::Finish() {
  ExcelGraphs(ctx_, wb_);
  // The removed-row counter is handed to the finishing step once all rows are written.
  ExcelFinishWorkbook(wb_, counters_.RemovedRow);
  if (!ctx_.desktop.opener->OpenWorkbook(ctx_.params.OutputFile)) {
    ReportUnopenedOutput(ctx_, "You will have to open the spreadsheet file manually",
                         "Excel Error");
  }
}

void WorkbookOutput::CloseAfterFailure() {
  ExcelCloseWorkbook(wb_);
}

void WorkbookOutput::CloseFiles() {
  wb_.OutputFile.Abandon();
}

}  // namespace grovix
