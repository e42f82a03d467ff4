#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>

#include "reports/spreadsheet/spreadsheet.h"
#include "sample_workbook.h"
#include "tests/support/test_desktop.h"

namespace grovix::sheet {
namespace {

// The LibreOffice program on the search path, if one is installed.
std::optional<std::filesystem::path> FindOffice() {
  const char* path = std::getenv("PATH");
  std::stringstream folders(path ? path : "");
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    for (const char* name : {"soffice", "libreoffice"}) {
      std::filesystem::path candidate = std::filesystem::path(folder) / name;
      std::error_code ignored;
      if (!folder.empty() && std::filesystem::is_regular_file(candidate, ignored)) {
        return candidate;
      }
    }
  }
  return std::nullopt;
}

// A workbook that LibreOffice cannot read converts to no PDF at all.
TEST(LibreOfficeOpenTest, SavedWorkbookConvertsToPdfHeadless) {
  auto office = FindOffice();
  if (!office) {
    GTEST_SKIP() << "LibreOffice is not installed";
  }
  grovix::testing::TempFolder folder;
  Application app;
  Workbook& book = testing::BuildSampleWorkbook(app);
  book.SaveAs(folder.File("run.xlsx"));
  book.Close();
  std::string command = "\"" + office->string() +
                        "\" --headless --norestore -env:UserInstallation=file://" + folder.path() +
                        "/profile --convert-to pdf --outdir \"" + folder.path() + "\" \"" +
                        folder.File("run.xlsx") + "\" > \"" + folder.File("office.log") + "\" 2>&1";
  int status = std::system(command.c_str());
  EXPECT_EQ(status, 0) << grovix::testing::ReadFile(folder.File("office.log"));
  ASSERT_TRUE(std::filesystem::exists(folder.File("run.pdf")))
      << grovix::testing::ReadFile(folder.File("office.log"));
  EXPECT_GT(std::filesystem::file_size(folder.File("run.pdf")), 1000u);
}

}  // namespace
}  // namespace grovix::sheet
