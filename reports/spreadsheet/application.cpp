/*
 * Finds the active workbook and builds ranges and chart sheets on it. ActiveWorkbook falls back to
 * books_.LastOpen() when the remembered workbook is unset or closed. AddChart refuses through
 * Refuse when neither yields a workbook.
 */
#include "reports/spreadsheet/application.h"

#include "reports/spreadsheet/sheet_errors.h"

namespace grovix::sheet {

Workbook* Application::ActiveWorkbook() {
  return active_ && active_->IsOpen() ? active_ : books_.LastOpen();
}

CellRange Application::Union(const CellRange& first, const CellRange& second) {
  if (&first.Parent() != &second.Parent()) {
    Refuse("A union of ranges must lie on one worksheet");
  }
  // The result lists the first range's areas and then the second's, as they are, so areas that
  // overlap are kept twice rather than joined.
  std::vector<Area> areas(first.Areas().begin(), first.Areas().end());
  areas.insert(areas.end(), second.Areas().begin(), second.Areas().end());
  return CellRange(first.Parent(), std::move(areas));
}

Chart& Application::AddChart() {
  Workbook* book = ActiveWorkbook();
  if (!book) {
    Refuse("A chart sheet needs an open workbook");
  }
  return book->AddChartSheet();
}

}  // namespace grovix::sheet
