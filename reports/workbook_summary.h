#pragma once

#include <cstdint>

#include "engine/model/stand_record.h"
#include "reports/workbook_state.h"

namespace grovix {

// The three rows of merged column headings of "Summary Tables" from SummaryRow on: the base
// columns, the selected outputs and the selected hazard models. SummaryRow comes back four rows
// lower, at the first data row. An error is reported as "ExcelSummaryChartHeader".
void ExcelSummaryChartHeader(const ProgramContext& ctx, WorkbookState& wb,
                             std::int16_t& SummaryRow);

// One summary row for Stands(I) at Row: code, age, density, the stand totals of the selected
// outputs and, unless it is a removed component, the hazard scores and ratings. Row comes back
// one lower. An error is reported as "ExcelSummaryChart".
void ExcelSummaryChart(const ProgramContext& ctx, WorkbookState& wb, std::int16_t& Row,
                       const StandArray& Stands, std::int16_t I);

}  // namespace grovix
