// The program loads the zip library at its first workbook, not when it starts: a workbook's
// package written and read back through the program's zip functions.
#include <gtest/gtest.h>
#include <link.h>

#include <filesystem>
#include <string>

#include "reports/spreadsheet/zip_archive.h"
#include "tests/support/test_desktop.h"

namespace grovix {
namespace {

// Whether a library whose file name begins with the given name is loaded in this process.
bool Loaded(const std::string& name) {
  struct Search {
    std::string name;
    bool found = false;
  } search{name};
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* data) {
        auto* s = static_cast<Search*>(data);
        const std::string file = std::filesystem::path(info->dlpi_name).filename().string();
        s->found = s->found || file.rfind(s->name, 0) == 0;
        return 0;
      },
      &search);
  return search.found;
}

TEST(ZipOnDemand, TheZipLibraryComesWithTheFirstWorkbookAndWritesAndReadsIt) {
  EXPECT_FALSE(Loaded("libzip.so"));
  EXPECT_FALSE(Loaded("libcrypto.so"));

  testing::TempFolder folder;
  const std::string path = folder.File("run.xlsx");
  const sheet::PackageParts parts{{"[Content_Types].xml", "<Types/>"},
                                  {"xl/workbook.xml", std::string(5000, 'w') + "<workbook/>"},
                                  {"xl/worksheets/sheet1.xml", "<worksheet/>"}};
  sheet::WriteZipFile(parts, path);
  EXPECT_TRUE(Loaded("libzip.so"));
  EXPECT_EQ(sheet::ReadZipFile(path), parts);

  // The library's own reasons still reach the user.
  try {
    sheet::ReadZipFile(folder.File("missing.xlsx"));
    FAIL() << "a missing workbook was read";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("No such file"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace grovix
