#pragma once

#include <cstdint>

#include "engine/model/stand_record.h"

namespace grovix {

// The run's workbook counters: held by the run driver, advanced by the workbook writers (a text
// report leaves them alone).
struct WorkbookCounters {
  std::int16_t FullRow = 0;     // next row of "Full Tables"
  std::int16_t SummaryRow = 0;  // next before- or after-thinning row of "Summary Tables"
  std::int16_t RemovedRow = 0;  // next removed-component row of "Summary Tables"
  std::int16_t LastCol = 0;     // column after the totals row of the last age block
  std::int16_t BlockStart = 0;  // first row of the current age block on "Full Tables"
};

// Which summary rows a record goes to: the before/after rows or the removed-component rows.
enum class SummaryRows { BeforeAfter, Removed };

// One output branch of a run (the text report or the workbook), as the run driver drives it.
class RunOutput {
 public:
  virtual ~RunOutput() = default;
  // Creates the output and writes its header; sets Failed (after its own message) on failure.
  virtual void Setup(WorkbookCounters& counters, bool& Failed) = 0;
  // The tables of one stand record of one age (the table dispatcher WriteAgeTable).
  virtual void WriteAgeTable(WorkbookCounters& counters, const StandArray& Stands,
                             std::int16_t i) = 0;
  // Before the summary rows (the text report's summary heading).
  virtual void SummaryHeader(WorkbookCounters& counters) = 0;
  virtual void SummaryRow(WorkbookCounters& counters, SummaryRows rows, const StandArray& Stands,
                          std::int16_t i) = 0;
  // Finishes, closes and opens the output for the user; ends the program when it cannot be
  // opened.
  virtual void Finish(WorkbookCounters& counters) = 0;
  // The failure exit: closes the output without opening it.
  virtual void CloseAfterFailure() = 0;
};

// The two output branches; the run picks one by ExcelOutput.
struct RunOutputs {
  RunOutput* text = nullptr;
  RunOutput* workbook = nullptr;
};

}  // namespace grovix
