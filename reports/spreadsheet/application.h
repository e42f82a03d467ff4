#pragma once

#include <string>

#include "reports/spreadsheet/cell_range.h"
#include "reports/spreadsheet/workbook.h"

namespace grovix::sheet {

// Whether a workbook can be written: the component is part of the program, so always.
bool SpreadsheetAvailable();

// The spreadsheet application: its workbooks and the state a user would see in its window.
class Application {
 public:
  Application() : books_(*this) {}
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  void SetVisible(bool visible) { visible_ = visible; }
  bool Visible() const { return visible_; }
  // Status-bar text; "" clears it.
  void SetStatusBar(const std::string& text) { statusBar_ = text; }
  const std::string& StatusBar() const { return statusBar_; }
  void SetScreenUpdating(bool updating) { screenUpdating_ = updating; }
  bool ScreenUpdating() const { return screenUpdating_; }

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
  bool visible_ = false;
  std::string statusBar_;
  bool screenUpdating_ = true;
};

}  // namespace grovix::sheet
