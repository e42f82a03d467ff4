// A program whose zip library cannot be loaded still starts; a workbook is then refused with a
// message that says why, and nothing is left behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/services/errors.h"
#include "reports/spreadsheet/sheet_errors.h"
#include "reports/spreadsheet/zip_archive.h"
#include "tests/support/test_desktop.h"

namespace grovix {
namespace {

template <typename Action>
void ExpectRefusedForTheZipLibrary(Action action) {
  try {
    action();
    FAIL() << "the workbook was not refused";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.Number(), sheet::kErrFileAccess);
    EXPECT_EQ(error.Source(), sheet::kSpreadsheetSource);
    EXPECT_NE(error.Description().find("the zip library cannot be loaded"), std::string::npos)
        << error.Description();
  }
}

TEST(ZipLibraryMissing, WorkbooksAreRefusedAndNothingIsLeftBehind) {
  testing::TempFolder folder;
  ExpectRefusedForTheZipLibrary([&] {
    sheet::WriteZipFile({{"xl/workbook.xml", "<workbook/>"}}, folder.File("run.xlsx"));
  });
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
  ExpectRefusedForTheZipLibrary([&] { sheet::ReadZipFile(folder.File("run.xlsx")); });
}

}  // namespace
}  // namespace grovix
