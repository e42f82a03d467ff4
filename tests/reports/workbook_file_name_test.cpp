#include "reports/workbook_file_name.h"

#include <gtest/gtest.h>

namespace grovix {
namespace {

// The screens and the scenario runner decide the report's kind by this one rule.
TEST(WorkbookFileName, TheExtensionAfterTheLastDotDecides) {
  const struct {
    const char* name;
    bool workbook;
  } cases[] = {
      {"/data/stand.xlsx", true},
      {"C:\\runs\\STAND.XLS", true},
      {"run.XlS", true},
      {"stand.Xlsx", true},
      {"a.b.xlsx ", true},  // blanks around the extension do not count
      {"run. xls", true},
      {"/home/u/.xlsx", true},  // a name that is only an extension
      {"xls", true},            // no dot: the whole name is the extension
      {"stand.txt", false},
      {"stand.xlsm", false},
      {"stand1", false},
      {"C:\\my.dir\\stand1", false},  // a dot only in a folder name
      {"my.xlsx/stand1", false},
      {"trail.", false},
      {"", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsWorkbookFileName(c.name), c.workbook) << '"' << c.name << '"';
  }
}

}  // namespace
}  // namespace grovix
