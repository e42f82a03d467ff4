#pragma once

#include <cstdint>

#include "engine/model/output_table.h"
#include "engine/run/run_parameters.h"
#include "reports/workbook_state.h"

namespace grovix {

// The words that differ between the column headings of the two sheets.
struct OutputHeadingWords {
  const char* cubicTop;  // over each cubic pair, before the line feed and the top ("of 0 inches")
  const char* OutputWords::*names;  // the sheet's names of the outputs in the output table
};

inline constexpr OutputHeadingWords kFullTableWords = {"To an O.B. top Diameter",
                                                       &OutputWords::fullTables};

inline constexpr OutputHeadingWords kSummaryTableWords = {"To an O.B. top diameter",
                                                          &OutputWords::summaryTables};

// The three heading rows R to R + 2 of the selected outputs, from column c on: cubic pairs
// under "Cubic-foot Volume per Acre", board feet, green and dry weights, cords under
// "Cordwood Volume per Acre". Returns the column after the last heading.
std::int16_t WriteOutputHeadings(WorkbookState& wb, sheet::Worksheet& Sheet,
                                 const std::string& SheetName, const RunParameters& params,
                                 std::int16_t R, std::int16_t c, const OutputHeadingWords& words);

}  // namespace grovix
