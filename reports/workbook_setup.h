#pragma once

#include <cstdint>
#include <string>

#include "reports/workbook_state.h"

namespace grovix {

// Starts the spreadsheet application, adds the workbook and takes its file for OutputFile (a
// folder that cannot take the file fails here; the file at OutputFile stays as it was until the
// finished workbook is saved), names its sheets "Full Tables" and "Summary Tables" and writes
// their header rows and the summary column headings. On return FullRow is the first free row of
// "Full Tables", SummaryRow the first summary data row and RemovedRow 18 rows below it. Any error
// of its own steps is logged and shown, and sets Failed.
void ExcelSetup(ProgramContext& ctx, WorkbookState& wb, std::int16_t& FullRow,
                std::int16_t& SummaryRow, std::int16_t& RemovedRow, bool& Failed);

// The header rows of one sheet from Row on: program version, date and time, site index, the
// thinning history and the current stand. Row comes back as the row after the header and one
// blank row.
void ExcelSheetHeader(const ProgramContext& ctx, WorkbookState& wb, const std::string& SheetName,
                      std::int16_t& Row);

// The thinning-code legend below the removed-component rows, column widths, then the workbook
// is saved, taking the place of the file at OutputFile, and closed. RemovedRow comes back below the
// legend.
void ExcelFinishWorkbook(WorkbookState& wb, std::int16_t& RemovedRow);

// Closes the open workbook, if any, without saving, and forgets it and its sheets; a workbook
// file not saved yet is dropped, leaving the file at OutputFile as it was.
void ExcelCloseWorkbook(WorkbookState& wb);

}  // namespace grovix
