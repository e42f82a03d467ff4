#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/model/stand_record.h"
#include "engine/run/program_context.h"
#include "engine/run/run_output.h"
#include "reports/report_file.h"

namespace grovix {

// The plain-text report of a run, written to its report file for OutputFile: a header, one age
// block per stand record handed over, the summary chart and the closing block with the
// thinning-code legend; every line ends with CR LF. Only the finished report takes the place of
// the file at OutputFile; it is then opened for the user.
class TextReportOutput : public RunOutput {
 public:
  explicit TextReportOutput(const ProgramContext& ctx) : ctx_(ctx) {}

  // The run driver's view of the report.
  void Setup(bool& Failed) override;
  void WriteAgeTable(const StandArray& Stands, std::int16_t i) override;
  void SummaryHeader() override;
  void SummaryRow(SummaryRows rows, const StandArray& Stands, std::int16_t i) override;
  void Finish() override;
  void CloseAfterFailure() override;
  void CloseFiles() override;

  // Creates the report file and writes its header; on failure shows "Cannot create text file "
  // with the path and the reason, and sets Failed.
  void TextFileSetup(bool& Failed);
  // The rule, seven heading lines and rule of the stand table (Summary 0) or of the summary
  // chart (any other value); sets LineWidth.
  void TextTableHeader(std::int16_t Summary);
  // The four parts of one record's age block.
  void TextAgeHeader(const StandArray& Stands, std::int16_t I);
  void TextStandStock(const StandArray& Stands, std::int16_t I);
  void TextStandTotals(const StandArray& Stands, std::int16_t I);
  void TextHazardResults(const StandArray& Stands, std::int16_t I);
  // The summary chart's title and heading, and one row of it.
  void TextSummaryChartHeader();
  void TextSummaryChart(const StandArray& Stands, std::int16_t I);
  // The closing rule and the thinning-code legend.
  void TextClosingBlock();

  // Width of the current table and of the rules drawn across it.
  std::int16_t LineWidth = 0;

 private:
  void Write(std::string_view text);      // leaves the line open
  void WriteLine(std::string_view text);  // ends the line with CR LF
  void WriteTriggerAndTarget(std::int16_t I);
  void WriteStandAttributes(const StandRecord& R);
  // A write to the report, or putting it in place, failed (a full disk, a lost device, a file
  // made meanwhile): a run-time error that names the report and the reason.
  [[noreturn]] void RaiseWriteFault() const;

  const ProgramContext& ctx_;
  // The report file, open from the set-up to the finish or the failure exit.
  ReportFile report_;
};

// A number as the report prints trigger and target values: a blank (a minus sign when
// negative), the shortest decimal form (at most 15 significant digits, no digit before the
// point between -1 and 1, the locale's decimal separator) and a blank.
std::string NumberItem(double value);

// A number in its shortest decimal form, without blanks (the base age 25 or 50).
std::string PlainNumber(double value);

}  // namespace grovix
