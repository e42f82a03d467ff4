#include "reports/spreadsheet/xlsx_file.h"

#include "reports/spreadsheet/sheet_errors.h"

namespace grovix::sheet {

void WriteWorkbookFile(Workbook&, const std::string& path) {
  RefuseFile(path, "saving is not ready yet");
}

void ReadWorkbookFile(Workbook&, const std::string& path) {
  RefuseFile(path, "reading is not ready yet");
}

}  // namespace grovix::sheet
