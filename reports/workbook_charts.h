#pragma once

#include "reports/workbook_state.h"

namespace grovix {

// The chart sheets of a workbook run, plotting rows 7 to 23 of "Summary Tables" against age:
// stand density index, basal area, quadratic mean diameter and trees per acre, then the
// Arkansas and Mississippi hazard-B scores (each when its model is on) over their risk bands.
// Each chart lands in front of the one before, so the sheets end up between "Full Tables" and
// "Summary Tables" in reverse order.
void ExcelGraphs(const ProgramContext& ctx, WorkbookState& wb);

}  // namespace grovix
