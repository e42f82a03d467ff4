/*
 * Keeps a workbook's sheets as owned pointers in tab order, together with a zero-based active
 * index, and holds the application's list of workbooks. Saving, closing, lookups, activation and
 * AddChartSheet go through RequireOpen and refuse a closed workbook. Activating a sheet also makes
 * its workbook the application's active one.
 */
#include "reports/spreadsheet/sheet_workbook.h"

#include "reports/spreadsheet/application.h"
#include "reports/spreadsheet/sheet_errors.h"
#include "reports/spreadsheet/xlsx_file.h"

namespace grovix::sheet {

void Workbook::RequireOpen() const {
  if (!open_) {
    Refuse("The workbook has been closed");
  }
}

void Workbook::SaveAs(const std::string& path) {
  RequireOpen();
  WriteWorkbookFile(*this, path);
  // The path is stored only after the write returns, so a refused write leaves the workbook's file
  // as it was.
  path_ = path;
}

void Workbook::Save() {
  RequireOpen();
  if (path_.empty()) {
    Refuse("The workbook has no file yet: save it under a path first");
  }
  WriteWorkbookFile(*this, path_);
}

void Workbook::Close(bool saveChanges) {
  RequireOpen();
  if (saveChanges) {
    // If Save refuses, for example because there is no file yet, open_ stays true and the workbook
    // remains usable.
    Save();
  }
  open_ = false;
}

void Workbook::Close() {
  Close(false);
}

Sheet& Workbook::Sheets(int index) {
  RequireOpen();
  if (index < 1 || index > SheetCount()) {
    RefuseUnknownSheet(std::to_string(index));
  }
  return *sheets_[static_cast<std::size_t>(index - 1)];
}

Sheet& Workbook::Sheets(const std::string& name) {
  RequireOpen();
  for (auto& sheet : sheets_) {
    if (SameSheetName(sheet->Name(), name)) {
      return *sheet;
    }
  }
  RefuseUnknownSheet(name);
}

Worksheet& Workbook::Worksheets(int index) {
  RequireOpen();
  int position = 0;
  for (auto& sheet : sheets_) {
    // Only worksheets are counted: with tabs Chart1, Sheet1, Sheet2, index 1 is Sheet1. An index
    // below 1 never matches.
    if (sheet->SheetKind() == Sheet::Kind::Worksheet && ++position == index) {
      return sheet->AsWorksheet();
    }
  }
  RefuseUnknownSheet(std::to_string(index));
}

Worksheet& Workbook::Worksheets(const std::string& name) {
  Sheet& sheet = Sheets(name);
  if (sheet.SheetKind() != Sheet::Kind::Worksheet) {
    // A chart sheet with that name is reported as an unknown sheet rather than as a sheet of the
    // wrong kind.
    RefuseUnknownSheet(name);
  }
  return sheet.AsWorksheet();
}

int Workbook::IndexOf(const Sheet& sheet) const {
  for (std::size_t i = 0; i < sheets_.size(); ++i) {
    if (sheets_[i].get() == &sheet) {
      return static_cast<int>(i);
    }
  }
  Refuse("The sheet " + sheet.Name() + " belongs to another workbook");
}

void Workbook::ActivateSheet(const Sheet& sheet) {
  RequireOpen();
  activeIndex_ = IndexOf(sheet);
  app_->SetActiveWorkbook(this);
}

Chart& Workbook::AddChartSheet() {
  RequireOpen();
  std::string name;
  // chartsAdded_ only grows, and names already taken are skipped in any letter case: with a
  // "chart1" already present and no chart added yet, the new sheet is Chart2.
  do {
    name = "Chart" + std::to_string(++chartsAdded_);
  } while ([&] {
    for (const auto& sheet : sheets_) {
      if (SameSheetName(sheet->Name(), name)) {
        return true;
      }
    }
    return false;
  }());
  auto chart = std::make_unique<Chart>(*this, name);
  Chart& added = *chart;
  // Inserting at the active slot puts the chart in front of the active sheet, and that same slot
  // then marks the chart as active.
  int at = sheets_.empty() ? 0 : activeIndex_;
  sheets_.insert(sheets_.begin() + at, std::move(chart));
  activeIndex_ = at;
  return added;
}

Worksheet& Workbook::AppendWorksheet(const std::string& name) {
  sheets_.push_back(std::make_unique<Worksheet>(*this, name));
  return static_cast<Worksheet&>(*sheets_.back());
}

Chart& Workbook::AppendChartSheet(const std::string& name) {
  sheets_.push_back(std::make_unique<Chart>(*this, name));
  return static_cast<Chart&>(*sheets_.back());
}

void Workbook::SetActiveSheetIndex(int index) {
  if (index >= 1 && index <= SheetCount()) {
    activeIndex_ = index - 1;
  }
}

Workbook& Workbooks::Add() {
  books_.push_back(std::make_unique<Workbook>(*app_));
  Workbook& book = *books_.back();
  book.AppendWorksheet("Sheet1");
  book.AppendWorksheet("Sheet2");
  app_->SetActiveWorkbook(&book);
  return book;
}

Workbook& Workbooks::Open(const std::string& path) {
  // The workbook joins the list only after reading succeeds; if reading throws, the unique_ptr
  // destroys the half-read workbook.
  auto book = std::make_unique<Workbook>(*app_);
  ReadWorkbookFile(*book, path);
  book->SetFullName(path);
  books_.push_back(std::move(book));
  app_->SetActiveWorkbook(books_.back().get());
  return *books_.back();
}

Workbook* Workbooks::LastOpen() const {
  // Closed workbooks stay in the list, so the backward walk skips them.
  for (auto it = books_.rbegin(); it != books_.rend(); ++it) {
    if ((*it)->IsOpen()) {
      return it->get();
    }
  }
  return nullptr;
}

}  // namespace grovix::sheet
