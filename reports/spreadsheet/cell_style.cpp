#include "reports/spreadsheet/cell_style.h"

namespace grovix::sheet {

std::string NormalizeNumberFormat(const std::string& format) {
  std::string code;
  code.reserve(format.size());
  bool quoted = false;
  bool bracketed = false;
  for (std::size_t i = 0; i < format.size(); ++i) {
    char ch = format[i];
    if (quoted) {
      quoted = ch != '"';
    } else if (bracketed) {
      bracketed = ch != ']';
    } else if (ch == '"') {
      quoted = true;
    } else if (ch == '[') {
      bracketed = true;
    } else if (ch == '\\' || ch == '_' || ch == '*') {
      // The next character is a literal, a spacing or a fill character: keep it as it is.
      code += ch;
      if (i + 1 < format.size()) {
        code += format[++i];
      }
      continue;
    } else if (ch >= '1' && ch <= '9') {
      ch = '0';
    }
    code += ch;
  }
  return code;
}

}  // namespace grovix::sheet
