#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "reports/spreadsheet/spreadsheet.h"
#include "sample_workbook.h"
#include "tests/support/machine_packages.h"
#include "tests/support/test_desktop.h"

namespace grovix::sheet {
namespace {

class LibreOfficeOpenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    office = grovix::testing::FindOffice();
    if (!office) {
      GTEST_SKIP() << grovix::testing::NotInstalled("LibreOffice");
    }
    Workbook& book = testing::BuildSampleWorkbook(app);
    book.SaveAs(folder.File("run.xlsx"));
    book.Close();
  }

  // Converts the saved workbook headless with a filter ("pdf", "csv:...").
  void Convert(const std::string& filter) {
    EXPECT_TRUE(
        grovix::testing::ConvertWithOffice(*office, folder.File("run.xlsx"), filter, folder.path()))
        << grovix::testing::ReadFile(folder.File("office.log"));
  }

  std::optional<std::string> office;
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
