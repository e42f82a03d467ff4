#pragma once

#include <cstdint>
#include <string>

#include "engine/run/run_output.h"
#include "reports/workbook_state.h"

namespace grovix {

struct ProgramContext;

// The workbook branch of a run: set-up, the age blocks of "Full Tables", the summary rows,
// the chart sheets and the finished workbook handed to the shell's open action.
class WorkbookOutput : public RunOutput {
 public:
  // Each run starts its own spreadsheet application (from start, when given).
  explicit WorkbookOutput(ProgramContext& ctx, SpreadsheetStarter start = {});
  // Every run uses the program's one spreadsheet application.
  WorkbookOutput(ProgramContext& ctx, sheet::Application& app);

  void Setup(WorkbookCounters& counters, bool& Failed) override;
  void WriteAgeTable(WorkbookCounters& counters, const StandArray& Stands, std::int16_t i) override;
  void SummaryHeader(WorkbookCounters& counters) override;
  void SummaryRow(WorkbookCounters& counters, SummaryRows rows, const StandArray& Stands,
                  std::int16_t i) override;
  void Finish(WorkbookCounters& counters) override;
  void CloseAfterFailure() override;

  // The writer's state: the application, the open workbook and its sheets.
  WorkbookState& State() { return wb_; }

 private:
  ProgramContext& ctx_;
  WorkbookState wb_;
};

// A file name that asks for a workbook: extension XLSX or XLS in any letter case. Both are
// written as Office Open XML workbooks.
bool IsWorkbookFileName(const std::string& path);

}  // namespace grovix
