#pragma once

#include "reports/spreadsheet/cell_range.h"
#include "reports/spreadsheet/sheet_workbook.h"

namespace grovix::sheet {

// The spreadsheet application: its workbooks. It has no window, so it has nothing to show, no
// status bar and no screen to update.
class Application {
 public:
  Application() : books_(*this) {}
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  ::grovix::sheet::Workbooks& Workbooks() { return books_; }
  // The workbook last added, opened or activated; when that one is closed, the open workbook
  // added or opened last; nullptr when none is open.
  Workbook* ActiveWorkbook();
  void SetActiveWorkbook(Workbook* book) { active_ = book; }

  // The rectangles of two ranges of one worksheet as one range; ranges of different worksheets
  // are refused.
  CellRange Union(const CellRange& first, const CellRange& second);
  // A chart sheet added to the active workbook in front of its active sheet; refused when no
  // workbook is open.
  Chart& AddChart();

 private:
  ::grovix::sheet::Workbooks books_;
  Workbook* active_ = nullptr;
};

}  // namespace grovix::sheet
