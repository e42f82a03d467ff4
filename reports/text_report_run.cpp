#include "engine/run/error_reporter.h"
#include "reports/text_report.h"

namespace grovix {

void TextReportOutput::Setup(WorkbookCounters& /*counters*/, bool& Failed) {
  TextFileSetup(Failed);
}

void TextReportOutput::WriteAgeTable(WorkbookCounters& /*counters*/, const StandArray& Stands,
                                     std::int16_t i) {
  TextAgeHeader(Stands, i);
  TextStandStock(Stands, i);
  TextStandTotals(Stands, i);
  TextHazardResults(Stands, i);
}

void TextReportOutput::SummaryHeader(WorkbookCounters& /*counters*/) {
  TextSummaryChartHeader();
}

void TextReportOutput::SummaryRow(WorkbookCounters& /*counters*/, SummaryRows /*rows*/,
                                  const StandArray& Stands, std::int16_t i) {
  TextSummaryChart(Stands, i);
}

// The closing block, then the report is closed and handed to the text viewer; when it cannot be
// handed over the user is told to open it by hand and the program ends.
void TextReportOutput::Finish(WorkbookCounters& /*counters*/) {
  TextClosingBlock();
  ctx_.report.Close();
  if (!ctx_.report.Good()) {
    RaiseWriteFault();
  }
  if (!ctx_.desktop.opener->OpenTextReport(ctx_.params.OutputFile)) {
    ReportUnopenedOutput(ctx_, "You will have to open the text file manually", "Notepad Error");
  }
}

void TextReportOutput::CloseAfterFailure() {
  ctx_.report.Close();
}

}  // namespace grovix
