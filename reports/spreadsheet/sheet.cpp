#include "reports/spreadsheet/sheet.h"

#include <algorithm>
#include <cctype>

#include "reports/spreadsheet/chart.h"
#include "reports/spreadsheet/sheet_errors.h"
#include "reports/spreadsheet/sheet_workbook.h"
#include "reports/spreadsheet/worksheet.h"

namespace grovix::sheet {

namespace {

bool SameName(const std::string& a, const std::string& b) {
  if (a == b) {
    return true;  // the usual case: a name as it was given
  }
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

// Names a workbook cannot hold: empty, longer than 31 characters, holding a character that
// references or the file cannot carry, starting or ending with an apostrophe (the quote of a
// sheet reference), or "History" (kept by the application for its change history).
bool ForbiddenName(const std::string& name) {
  if (name.empty() || name.size() > 31 || name.find_first_of(":\\/?*[]") != std::string::npos ||
      name.front() == '\'' || name.back() == '\'' || SameName(name, "History")) {
    return true;
  }
  return std::any_of(name.begin(), name.end(), [](unsigned char ch) { return ch < 0x20; });
}

}  // namespace

bool SameSheetName(const std::string& a, const std::string& b) {
  return SameName(a, b);
}

void Sheet::SetName(const std::string& name) {
  if (ForbiddenName(name)) {
    Refuse("\"" + name + "\" cannot name a sheet");
  }
  for (int i = 1; i <= book_->SheetCount(); ++i) {
    const Sheet& other = book_->Sheets(i);
    if (&other != this && SameName(other.Name(), name)) {
      Refuse("The workbook already has a sheet named " + name);
    }
  }
  name_ = name;
}

void Sheet::Select() {
  book_->ActivateSheet(*this);
}

void Sheet::Activate() {
  book_->ActivateSheet(*this);
}

Worksheet& Sheet::AsWorksheet() {
  if (SheetKind() != Kind::Worksheet) {
    Refuse("The sheet " + name_ + " is no worksheet");
  }
  return static_cast<Worksheet&>(*this);
}

Chart& Sheet::AsChart() {
  if (SheetKind() != Kind::Chart) {
    Refuse("The sheet " + name_ + " is no chart sheet");
  }
  return static_cast<Chart&>(*this);
}

}  // namespace grovix::sheet
