#pragma once

#include <pugixml.hpp>

#include <map>
#include <string>
#include <vector>

#include "reports/spreadsheet/cell_style.h"

namespace grovix::sheet {

// The shared cell formats of a workbook: each distinct CellStyle becomes one cell format, built
// of shared number formats, fonts, fills and borders.
class StyleTable {
 public:
  StyleTable();
  // The cell-format index of a style, adding it when new (0 is the unformatted cell).
  int IndexOf(const CellStyle& style);
  std::string Serialize() const;

  // The styles of a styles part, by cell-format index.
  static std::vector<CellStyle> Parse(const std::string& content, const std::string& path);

 private:
  struct Format {
    int numberFormat;
    int font;
    int fill;
    int border;
  };
  int NumberFormatId(const std::string& code);
  void WriteNumberFormats(pugi::xml_node root) const;
  void WriteParts(pugi::xml_node root) const;
  void WriteCellFormats(pugi::xml_node root) const;
  template <typename Key>
  static int Intern(std::map<Key, int>& table, const Key& key);

  std::vector<CellStyle> styles_;
  std::map<std::string, int> styleIndex_;
  std::vector<Format> formats_;
  std::map<std::string, int> customFormats_;
  std::map<std::pair<std::pair<bool, bool>, double>, int> fonts_;
  std::map<std::int16_t, int> fills_;
  std::map<std::array<std::int16_t, 4>, int> borders_;
};

}  // namespace grovix::sheet
