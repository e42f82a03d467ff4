/*
 * Gives the workbook writer its worksheets, but raises an error through sheet::Refuse when no
 * workbook is open or no worksheet pointer is held.
 */
#include "reports/workbook_state.h"

namespace grovix {

sheet::Worksheet& WorksheetNamed(WorkbookState& wb, const std::string& SheetName) {
  if (wb.ExcelBook == nullptr) {
    sheet::Refuse("No workbook is open");
  }
  return wb.ExcelBook->Worksheets(SheetName);
}

sheet::Worksheet& HeldSheet(sheet::Worksheet* Sheet) {
  if (Sheet == nullptr) {
    sheet::Refuse("No worksheet of the workbook is held");
  }
  return *Sheet;
}

}  // namespace grovix
