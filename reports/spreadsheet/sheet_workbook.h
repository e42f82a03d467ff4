#pragma once

#include <memory>
#include <string>
#include <vector>

#include "reports/spreadsheet/chart.h"
#include "reports/spreadsheet/sheet.h"
#include "reports/spreadsheet/worksheet.h"

namespace grovix::sheet {

class Application;

// A workbook: its sheets in tab order, the active sheet and the file it belongs to. Saved as an
// Office Open XML workbook (.xlsx) whatever the file's extension.
class Workbook {
 public:
  explicit Workbook(Application& app) : app_(&app) {}
  Workbook(const Workbook&) = delete;
  Workbook& operator=(const Workbook&) = delete;

  // Saves under a path and makes it the workbook's file. The file is written completely or not
  // at all (a temporary file in the same folder, then renamed over the path); a path that cannot
  // be written is refused and leaves any file already there as it was.
  void SaveAs(const std::string& path);
  // Saves to the workbook's file; a workbook never saved is refused.
  void Save();
  // Closes the workbook, saving it first when saveChanges is true; Close() discards changes.
  // A closed workbook refuses every further operation on its sheets' collection.
  void Close(bool saveChanges);
  void Close();
  bool IsOpen() const { return open_; }

  // Sheets by position from 1 (tab order) or by name (any letter case); unknown ones are refused
  // with kErrUnknownSheet.
  Sheet& Sheets(int index);
  Sheet& Sheets(const std::string& name);
  int SheetCount() const { return static_cast<int>(sheets_.size()); }
  // Worksheets only: by position among the worksheets, or by name.
  Worksheet& Worksheets(int index);
  Worksheet& Worksheets(const std::string& name);

  // The active sheet's position from 1.
  int ActiveSheetIndex() const { return activeIndex_ + 1; }
  void ActivateSheet(const Sheet& sheet);

  // A new chart sheet in front of the active sheet, named "Chart" and a number; it becomes the
  // active sheet.
  Chart& AddChartSheet();
  // A new worksheet after the last sheet (the file reader and a new workbook use this).
  Worksheet& AppendWorksheet(const std::string& name);
  Chart& AppendChartSheet(const std::string& name);

  // Used by the file reader and by Workbooks.Open.
  void SetFullName(const std::string& path) { path_ = path; }
  void SetActiveSheetIndex(int index);

 private:
  void RequireOpen() const;
  int IndexOf(const Sheet& sheet) const;

  Application* app_;
  std::vector<std::unique_ptr<Sheet>> sheets_;
  int activeIndex_ = 0;
  std::string path_;
  bool open_ = true;
  int chartsAdded_ = 0;
};

// The workbooks of an application.
class Workbooks {
 public:
  explicit Workbooks(Application& app) : app_(&app) {}

  // A new workbook holding the worksheets "Sheet1" and "Sheet2"; it becomes the active workbook.
  Workbook& Add();
  // Reads a workbook file written by the component; a file that cannot be read is refused.
  Workbook& Open(const std::string& path);
  // The open workbook added or opened last; nullptr when none is open.
  Workbook* LastOpen() const;

 private:
  Application* app_;
  std::vector<std::unique_ptr<Workbook>> books_;
};

}  // namespace grovix::sheet
