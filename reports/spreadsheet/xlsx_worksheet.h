#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "reports/spreadsheet/cell_style.h"

namespace grovix::sheet {

class Worksheet;
class StyleTable;

// The texts of every worksheet of a workbook, each kept once.
class SharedStrings {
 public:
  // The number of a text, added when new; each call counts one reference.
  int IndexOf(const std::string& text);
  // One more reference to a text already numbered.
  void CountReference();
  bool Empty() const { return items_.empty(); }
  std::string Serialize() const;
  static std::vector<std::string> Parse(const std::string& content, const std::string& path);

 private:
  std::vector<std::string> items_;
  std::unordered_map<std::string, int> index_;
  int references_ = 0;
};

// Column width in the file's unit (characters plus the cell padding) and back.
double FileColumnWidth(double characters);
double ColumnWidthCharacters(double fileWidth);

// The worksheet part of one worksheet (its formulas evaluated beforehand).
std::string SerializeWorksheet(const Worksheet& sheet, StyleTable& styles, SharedStrings& strings,
                               bool selected);

// Fills a worksheet from its part.
void ParseWorksheet(Worksheet& sheet, const std::string& content,
                    const std::vector<CellStyle>& styles, const std::vector<std::string>& strings,
                    const std::string& path);

}  // namespace grovix::sheet
