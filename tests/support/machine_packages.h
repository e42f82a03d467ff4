#pragma once

#include <optional>
#include <string>

namespace grovix::testing {

// What a few tests need from the machine besides the build: LibreOffice to open a saved workbook
// as a user would, and a locale that writes a decimal comma. scripts/install-deps.sh test installs
// both.

// The reason to skip a test that needs `what`, which this machine lacks. In continuous
// integration (CI set), where the test packages are installed, the lack is a failure as well: no
// test skips there.
std::string NotInstalled(const std::string& what);

// The LibreOffice program on the search path, if one is installed.
std::optional<std::string> FindOffice();

// Converts file headless with LibreOffice through filter ("pdf", "csv:...") into outFolder, with
// outFolder/profile as its user profile, so that conversions running at once (ctest -j) share no
// profile; what LibreOffice says goes to outFolder/office.log. Whether it ended well.
bool ConvertWithOffice(const std::string& office, const std::string& file,
                       const std::string& filter, const std::string& outFolder);

// While in scope, the C library reads and writes numbers (LC_NUMERIC) as a locale whose decimal
// separator is a comma, if one is installed; as before afterwards.
class CommaLocale {
 public:
  CommaLocale();
  ~CommaLocale();
  CommaLocale(const CommaLocale&) = delete;
  CommaLocale& operator=(const CommaLocale&) = delete;

  // The locale's name; empty when none is installed, and numbers stay as they were.
  const std::string& Name() const { return name_; }

 private:
  std::string previous_;
  std::string name_;
};

}  // namespace grovix::testing
