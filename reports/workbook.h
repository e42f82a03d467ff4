#pragma once

#include <cstdint>

#include "engine/run/run_output.h"
#include "reports/workbook_state.h"

namespace grovix {

struct ProgramContext;

// The run's workbook counters, advanced by the workbook writers.
struct WorkbookCounters {
  std::int16_t FullRow = 0;     // next row of "Full Tables"
  std::int16_t SummaryRow = 0;  // next before- or after-thinning row of "Summary Tables"
  std::int16_t RemovedRow = 0;  // next removed-component row of "Summary Tables"
  std::int16_t LastCol = 0;     // column after the totals row of the last age block
  std::int16_t BlockStart = 0;  // first row of the current age block on "Full Tables"
};

// The workbook branch of a run: set-up, the age blocks of "Full Tables", the summary rows,
// the chart sheets and the finished workbook handed to the shell's open action.
class WorkbookOutput : public RunOutput {
 public:
  // Each run starts its own spreadsheet application.
  explicit WorkbookOutput(ProgramContext& ctx) : ctx_(ctx) {}

  // Every run starts with its counters at 0.
  void Setup(bool& Failed) override;
  void WriteAgeTable(const StandArray& Stands, std::int16_t i) override;
  void SummaryHeader() override;
  void SummaryRow(SummaryRows rows, const StandArray& Stands, std::int16_t i) override;
  void Finish() override;
  void CloseAfterFailure() override;
  // The workbook is written whole when it is finished: one not finished is dropped.
  void CloseFiles() override;

 private:
  ProgramContext& ctx_;
  // The writer's state: the application, the open workbook and its sheets.
  WorkbookState wb_;
  WorkbookCounters counters_;
};

}  // namespace grovix
