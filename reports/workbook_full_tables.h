#pragma once

#include <cstdint>

#include "engine/model/stand_record.h"
#include "reports/workbook_state.h"

namespace grovix {

// The head of an age block on "Full Tables" for Stands(I): age line and title, the thinning
// trigger and target (before-thinning and unthinned blocks), stand attributes, Weibull
// parameters and three rows of column headings. BlockStart is set to the block's first row and
// FullRow comes back at the first class row. An error is reported as "NewExcelChart".
void NewExcelChart(const ProgramContext& ctx, WorkbookState& wb, std::int16_t& FullRow,
                   std::int16_t& BlockStart, const StandArray& Stands, std::int16_t I);

// One row per occupied diameter class of Stands(I). An error is reported as "ExcelStandStock".
void ExcelStandStock(const ProgramContext& ctx, WorkbookState& wb, std::int16_t& FullRow,
                     const StandArray& Stands, std::int16_t I);

// The totals row right under the class rows, as sums of the sheet; FullRow stays and LastCol
// comes back as the column after the last total. An error is reported as "ExcelChartTotals".
void ExcelChartTotals(const ProgramContext& ctx, WorkbookState& wb, std::int16_t& FullRow,
                      std::int16_t& LastCol);

// The southern pine beetle hazard sentences of the selected models (not for a removed
// component).
void ExcelHazardResults(const ProgramContext& ctx, WorkbookState& wb, std::int16_t& FullRow,
                        const StandArray& Stands, std::int16_t I);

// The block's background colour (34 for odd age indexes, 35 for even ones) and a dark separator
// row; FullRow comes back at the next block's first row.
void ExcelShadeAgeBlock(WorkbookState& wb, std::int16_t I, std::int16_t BlockStart,
                        std::int16_t& FullRow, std::int16_t LastCol);

}  // namespace grovix
