#pragma once

#include <cstdint>

#include "engine/model/stand_record.h"

namespace grovix {

// Which summary rows a record goes to: the before/after rows or the removed-component rows.
enum class SummaryRows { BeforeAfter, Removed };

// One output branch of a run (the text report or the workbook), as the run driver drives it.
// Each branch keeps its own state from one call to the next (the workbook its row counters, the
// text report its open file).
class RunOutput {
 public:
  virtual ~RunOutput() = default;
  // Creates the output and writes its header; sets Failed (after its own message) on failure.
  virtual void Setup(bool& Failed) = 0;
  // The tables of one stand record of one age (the table dispatcher WriteAgeTable).
  virtual void WriteAgeTable(const StandArray& Stands, std::int16_t i) = 0;
  // Before the summary rows (the text report's summary heading).
  virtual void SummaryHeader() = 0;
  virtual void SummaryRow(SummaryRows rows, const StandArray& Stands, std::int16_t i) = 0;
  // Finishes, closes and opens the output for the user; ends the program when it cannot be
  // opened.
  virtual void Finish() = 0;
  // The failure exit: closes the output without opening it.
  virtual void CloseAfterFailure() = 0;
  // The program quits: closes every file the output holds open, without finishing it.
  virtual void CloseFiles() = 0;
};

// The two output branches; the run picks one by ExcelOutput.
struct RunOutputs {
  RunOutput* text = nullptr;
  RunOutput* workbook = nullptr;

  // Closes the files that either branch holds open.
  void CloseFiles() const {
    for (RunOutput* output : {text, workbook}) {
      if (output != nullptr) {
        output->CloseFiles();
      }
    }
  }
};

}  // namespace grovix
