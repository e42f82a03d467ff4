/*
 * Each function throws a RuntimeError with the spreadsheet component as its source. Refusals and
 * file failures share error number 1004 and differ only in their description; unknown sheets get
 * 9.
 */
#include "reports/spreadsheet/sheet_errors.h"

#include "engine/services/errors.h"

namespace grovix::sheet {

void Refuse(const std::string& description) {
  throw RuntimeError(kErrRefused, kSpreadsheetSource, description);
}

void RefuseUnknownSheet(const std::string& name) {
  throw RuntimeError(kErrUnknownSheet, kSpreadsheetSource,
                     "Subscript out of range: the workbook has no sheet " + name);
}

void RefuseFile(const std::string& path, const std::string& reason) {
  throw RuntimeError(kErrFileAccess, kSpreadsheetSource,
                     "The workbook file " + path + " cannot be used: " + reason);
}

}  // namespace grovix::sheet
