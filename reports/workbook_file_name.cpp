/*
 * Decides from a path's extension alone whether the report is written as a workbook.
 */
#include "reports/workbook_file_name.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace grovix {

bool IsWorkbookFileName(const std::string& path) {
  std::string_view extension = path;
  // With no dot, the whole path is tested. For example, "report.xls " trims to XLS and matches,
  // while "report.xlsm" does not.
  if (const std::size_t dot = extension.rfind('.'); dot != std::string_view::npos) {
    extension.remove_prefix(dot + 1);
  }
  while (!extension.empty() && extension.front() == ' ') {
    extension.remove_prefix(1);
  }
  while (!extension.empty() && extension.back() == ' ') {
    extension.remove_suffix(1);
  }
  std::string upper(extension);
  // Each char goes to toupper as an unsigned char, so no negative value is passed.
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
  return upper == "XLSX" || upper == "XLS";
}

}  // namespace grovix
