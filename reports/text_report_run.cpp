#include "engine/run/error_reporter.h"
#include "reports/text_report.h"

namespace grovix {

void TextReportOutput::Setup(bool& Failed) {
  TextFileSetup(Failed);
}

void TextReportOutput::WriteAgeTable(const StandArray& Stands, std::int16_t i) {
  TextAgeHeader(Stands, i);
  TextStandStock(Stands, i);
  TextStandTotals(Stands, i);
  TextHazardResults(Stands, i);
}

void TextReportOutput::SummaryHeader() {
  TextSummaryChartHeader();
}

void TextReportOutput::SummaryRow(SummaryRows /*rows*/, const StandArray& Stands, std::int16_t i) {
  TextSummaryChart(Stands, i);
}

// The closing block, then the complete report takes the place of the file at its path and is
// handed to the text viewer; when it cannot be handed over the user is told to open it by hand
// and the program ends.
void TextReportOutput::Finish() {
  TextClosingBlock();
  if (!report_.Commit()) {
    RaiseWriteFault();
  }
  if (!ctx_.desktop.opener->OpenTextReport(ctx_.params.OutputFile)) {
    ReportUnopenedOutput(ctx_, "You will have to open the text file manually", "Notepad Error");
  }
}

// A report that was not finished is dropped: the file at its path stays as it was.
void TextReportOutput::CloseAfterFailure() {
  report_.Abandon();
}

void TextReportOutput::CloseFiles() {
  report_.Abandon();
}

}  // namespace grovix
