#include "reports/spreadsheet/xlsx_worksheet.h"

#include <cmath>
#include <pugixml.hpp>

#include "reports/spreadsheet/number_text.h"
#include "reports/spreadsheet/worksheet.h"
#include "reports/spreadsheet/xlsx_styles.h"
#include "reports/spreadsheet/xml_parts.h"

namespace grovix::sheet {

namespace {

// Width of a digit of the default font and the padding around a cell's text, in pixels.
constexpr double kDigitPixels = 7.0;
constexpr double kPaddingPixels = 5.0;

std::string CellName(int row, int column) {
  return AreaAddress(Area{row, column, row, column});
}

void WriteSheetViews(pugi::xml_node root, const Worksheet& sheet, bool selected) {
  pugi::xml_node view = root.append_child("sheetViews").append_child("sheetView");
  if (selected) {
    view.append_attribute("tabSelected") = 1;
  }
  view.append_attribute("workbookViewId") = 0;
  pugi::xml_node selection = view.append_child("selection");
  const Area& area = sheet.Selection();
  selection.append_attribute("activeCell") = CellName(area.firstRow, area.firstColumn).c_str();
  selection.append_attribute("sqref") = AreaAddress(area).c_str();
}

void WriteColumns(pugi::xml_node root, const Worksheet& sheet) {
  const auto& widths = sheet.ColumnWidths();
  if (widths.empty()) {
    return;
  }
  pugi::xml_node cols = root.append_child("cols");
  for (auto it = widths.begin(); it != widths.end();) {
    auto last = it;
    auto next = std::next(it);
    while (next != widths.end() && next->first == last->first + 1 && next->second == it->second) {
      last = next++;
    }
    pugi::xml_node col = cols.append_child("col");
    col.append_attribute("min") = it->first;
    col.append_attribute("max") = last->first;
    xml::SetNumber(col.append_attribute("width"), FileColumnWidth(it->second));
    col.append_attribute("customWidth") = 1;
    it = next;
  }
}

void WriteCell(pugi::xml_node row, int rowNumber, int column, const Cell& cell, StyleTable& styles,
               SharedStrings& strings) {
  pugi::xml_node c = row.append_child("c");
  c.append_attribute("r") = CellName(rowNumber, column).c_str();
  int style = styles.IndexOf(cell.style);
  if (style != 0) {
    c.append_attribute("s") = style;
  }
  if (!cell.formula.empty()) {
    if (cell.value.IsText()) {
      c.append_attribute("t") = "str";
    }
    c.append_child("f").text().set(cell.formula.c_str());
    c.append_child("v").text().set(cell.value.IsText() ? xml::EncodeText(cell.value.Text()).c_str()
                                                       : NumberText(cell.value.Number()).c_str());
  } else if (cell.value.IsNumber()) {
    c.append_child("v").text().set(NumberText(cell.value.Number()).c_str());
  } else if (cell.value.IsText()) {
    c.append_attribute("t") = "s";
    c.append_child("v").text().set(strings.IndexOf(cell.value.Text()));
  }
}

void WriteSheetData(pugi::xml_node root, const Worksheet& sheet, StyleTable& styles,
                    SharedStrings& strings) {
  pugi::xml_node data = root.append_child("sheetData");
  pugi::xml_node row;
  int rowNumber = 0;
  for (const auto& [key, cell] : sheet.AllCells()) {
    int cellRow = Worksheet::KeyRow(key);
    if (cellRow != rowNumber) {
      rowNumber = cellRow;
      row = data.append_child("row");
      row.append_attribute("r") = rowNumber;
    }
    WriteCell(row, rowNumber, Worksheet::KeyColumn(key), cell, styles, strings);
  }
}

Area UsedArea(const Worksheet& sheet) {
  const auto& cells = sheet.AllCells();
  if (cells.empty()) {
    return Area{};
  }
  Area used{Worksheet::KeyRow(cells.begin()->first), kMaxColumn,
            Worksheet::KeyRow(cells.rbegin()->first), 1};
  for (const auto& [key, cell] : cells) {
    used.firstColumn = std::min(used.firstColumn, Worksheet::KeyColumn(key));
    used.lastColumn = std::max(used.lastColumn, Worksheet::KeyColumn(key));
  }
  return used;
}

// One cell of a row: its style, its formula and its value by the cell's type.
void ParseCell(Cell& cell, pugi::xml_node c, const std::vector<CellStyle>& styles,
               const std::vector<std::string>& strings) {
  std::size_t style = c.attribute("s").as_uint();
  if (style < styles.size()) {
    cell.style = styles[style];
  }
  std::string type = c.attribute("t").value();
  std::string value = c.child("v").text().get();
  cell.formula = c.child("f").text().get();
  if (type == "s") {
    std::size_t index = c.child("v").text().as_uint();
    cell.value = index < strings.size() ? CellValue(strings[index]) : CellValue();
  } else if (type == "str") {
    cell.value = CellValue(xml::DecodeText(value));
  } else if (type == "inlineStr") {
    cell.value = CellValue(xml::DecodeText(c.child("is").child("t").text().get()));
  } else if (auto number = xml::NumberOf(value.c_str())) {
    cell.value = CellValue(*number);
  }
}

}  // namespace

int SharedStrings::IndexOf(const std::string& text) {
  ++references_;
  auto [it, added] = index_.emplace(text, static_cast<int>(items_.size()));
  if (added) {
    items_.push_back(text);
  }
  return it->second;
}

std::string SharedStrings::Serialize() const {
  pugi::xml_document document;
  pugi::xml_node root = document.append_child("sst");
  root.append_attribute("xmlns") = xml::kMainNs;
  root.append_attribute("count") = references_;
  root.append_attribute("uniqueCount") = items_.size();
  for (const std::string& text : items_) {
    xml::SetPreservedText(root.append_child("si").append_child("t"), text);
  }
  return xml::Serialize(document);
}

std::vector<std::string> SharedStrings::Parse(const std::string& content, const std::string& path) {
  pugi::xml_document document;
  xml::Parse(document, content, path, "shared strings");
  std::vector<std::string> strings;
  for (pugi::xml_node si : document.child("sst").children("si")) {
    std::string text = si.child("t").text().get();
    for (pugi::xml_node run : si.children("r")) {
      text += run.child("t").text().get();
    }
    strings.push_back(xml::DecodeText(text));
  }
  return strings;
}

double FileColumnWidth(double characters) {
  return std::trunc((characters * kDigitPixels + kPaddingPixels) / kDigitPixels * 256.0) / 256.0;
}

double ColumnWidthCharacters(double fileWidth) {
  double characters = fileWidth - kPaddingPixels / kDigitPixels;
  return std::max(0.0, std::round(characters * 100.0) / 100.0);
}

std::string SerializeWorksheet(const Worksheet& sheet, StyleTable& styles, SharedStrings& strings,
                               bool selected) {
  pugi::xml_document document;
  pugi::xml_node root = document.append_child("worksheet");
  root.append_attribute("xmlns") = xml::kMainNs;
  root.append_attribute("xmlns:r") = xml::kRelNs;
  root.append_child("dimension").append_attribute("ref") = AreaAddress(UsedArea(sheet)).c_str();
  WriteSheetViews(root, sheet, selected);
  xml::SetNumber(root.append_child("sheetFormatPr").append_attribute("defaultRowHeight"), 15);
  WriteColumns(root, sheet);
  WriteSheetData(root, sheet, styles, strings);
  if (!sheet.MergedAreas().empty()) {
    pugi::xml_node merges = root.append_child("mergeCells");
    merges.append_attribute("count") = sheet.MergedAreas().size();
    for (const Area& area : sheet.MergedAreas()) {
      merges.append_child("mergeCell").append_attribute("ref") = AreaAddress(area).c_str();
    }
  }
  pugi::xml_node margins = root.append_child("pageMargins");
  for (auto [name, inches] :
       {std::pair{"left", 0.7}, std::pair{"right", 0.7}, std::pair{"top", 0.75},
        std::pair{"bottom", 0.75}, std::pair{"header", 0.3}, std::pair{"footer", 0.3}}) {
    xml::SetNumber(margins.append_attribute(name), inches);
  }
  return xml::Serialize(document);
}

void ParseWorksheet(Worksheet& sheet, const std::string& content,
                    const std::vector<CellStyle>& styles, const std::vector<std::string>& strings,
                    const std::string& path) {
  pugi::xml_document document;
  xml::Parse(document, content, path, "worksheet " + sheet.Name());
  pugi::xml_node root = document.child("worksheet");
  for (pugi::xml_node col : root.child("cols").children("col")) {
    double width = ColumnWidthCharacters(xml::NumberOr(col.attribute("width"), 0));
    for (int column = col.attribute("min").as_int(); column <= col.attribute("max").as_int();
         ++column) {
      sheet.SetColumnWidthAt(column, width);
    }
  }
  for (pugi::xml_node row : root.child("sheetData").children("row")) {
    for (pugi::xml_node c : row.children("c")) {
      auto area = ParseArea(c.attribute("r").value());
      if (!area) {
        continue;
      }
      ParseCell(sheet.CellAt(area->firstRow, area->firstColumn), c, styles, strings);
    }
  }
  for (pugi::xml_node merge : root.child("mergeCells").children("mergeCell")) {
    if (auto area = ParseArea(merge.attribute("ref").value())) {
      sheet.AddMergedArea(*area);
    }
  }
  pugi::xml_node selection = root.child("sheetViews").child("sheetView").child("selection");
  if (auto area = ParseArea(selection.attribute("sqref").value())) {
    sheet.SetSelection(*area);
  }
}

}  // namespace grovix::sheet
