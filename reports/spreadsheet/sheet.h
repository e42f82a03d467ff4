#pragma once

#include <string>

namespace grovix::sheet {

class Workbook;
class Worksheet;
class Chart;

// Whether two sheet names are the same (letter case does not count).
bool SameSheetName(const std::string& a, const std::string& b);

// A sheet of a workbook: a worksheet or a chart sheet.
class Sheet {
 public:
  enum class Kind { Worksheet, Chart };

  Sheet(Workbook& book, std::string name) : book_(&book), name_(std::move(name)) {}
  virtual ~Sheet() = default;
  Sheet(const Sheet&) = delete;
  Sheet& operator=(const Sheet&) = delete;

  virtual Kind SheetKind() const = 0;
  Workbook& Parent() const { return *book_; }

  const std::string& Name() const { return name_; }
  // Renames the sheet; an empty name, one longer than 31 characters, one holding any of
  // : \ / ? * [ ] or a control character, one starting or ending with an apostrophe, "History"
  // or one another sheet of the workbook has (in any letter case) is refused.
  void SetName(const std::string& name);

  // Makes the sheet the workbook's active sheet (the two do the same here: one sheet is
  // selected at a time).
  void Select();
  void Activate();

  // The sheet as a worksheet or a chart; a sheet of the other kind is refused.
  Worksheet& AsWorksheet();
  Chart& AsChart();

 private:
  Workbook* book_;
  std::string name_;
};

}  // namespace grovix::sheet
