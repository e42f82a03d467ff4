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

std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

class LibreOfficeOpenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    office = FindOffice();
    if (!office) {
      GTEST_SKIP() << "LibreOffice is not installed";
    }
    Workbook& book = testing::BuildSampleWorkbook(app);
    book.SaveAs(folder.File("run.xlsx"));
    book.Close();
  }

  // Converts the saved workbook headless with a filter ("pdf", "csv:...").
  void Convert(const std::string& filter) {
    std::string command =
        Quoted(office->string()) + " --headless --norestore -env:UserInstallation=file://" +
        folder.path() + "/profile --convert-to '" + filter + "' --outdir " + Quoted(folder.path()) +
        " " + Quoted(folder.File("run.xlsx")) + " > " + Quoted(folder.File("office.log")) + " 2>&1";
    int status = std::system(command.c_str());
    EXPECT_EQ(status, 0) << grovix::testing::ReadFile(folder.File("office.log"));
  }

  std::optional<std::filesystem::path> office;
  grovix::testing::TempFolder folder;
  Application app;
};

// A workbook that LibreOffice cannot read converts to no PDF at all.
TEST_F(LibreOfficeOpenTest, SavedWorkbookConvertsToPdfHeadless) {
  Convert("pdf");
  ASSERT_TRUE(std::filesystem::exists(folder.File("run.pdf")))
      << grovix::testing::ReadFile(folder.File("office.log"));
  EXPECT_GT(std::filesystem::file_size(folder.File("run.pdf")), 1000u);
}

// LibreOffice shows the cells as the saved formats and cached sums say: 0.007 under the format
// "0.0001" reads 0.0070, and each sum its total.
TEST_F(LibreOfficeOpenTest, SavedFormatsAndSumsDisplayAsWritten) {
  // Every sheet into its own file of displayed texts.
  Convert("csv:Text - txt - csv (StarCalc):44,34,UTF8,1,,0,false,true,true,false,false,-1");
  std::string summary = folder.File("run-Summary Tables.csv");
  std::string full = folder.File("run-Full Tables.csv");
  if (!std::filesystem::exists(summary) || !std::filesystem::exists(full)) {
    GTEST_SKIP() << "this LibreOffice writes no text file per sheet";
  }
  EXPECT_NE(grovix::testing::ReadFile(summary).find(",N,10,,,,120.500,12,,0.0070"),
            std::string::npos);
  std::string fullText = grovix::testing::ReadFile(full);
  EXPECT_NE(fullText.find(",,61.5,"), std::string::npos);
  EXPECT_NE(fullText.find(",   Low,"), std::string::npos);
  EXPECT_NE(fullText.find("\"DBH Class\n(inches)\""), std::string::npos);
}

}  // namespace
}  // namespace grovix::sheet
