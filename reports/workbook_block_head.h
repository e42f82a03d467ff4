#pragma once

#include <cstdint>

#include "engine/model/stand_record.h"
#include "reports/workbook_state.h"

namespace grovix {

// The head of an age block from FullRow on, for the stand record S of age index I; FullRow
// comes back at the first class row.
void WriteBlockHead(const ProgramContext& ctx, WorkbookState& wb, std::int16_t& FullRow,
                    const StandRecord& S, std::int16_t I);

}  // namespace grovix
