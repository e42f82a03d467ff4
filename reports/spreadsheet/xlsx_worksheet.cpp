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

void WriteSheetViews(xml::XmlWriter& out, const Worksheet& sheet, bool selected) {
  out.Start("sheetViews");
  out.EndStart();
  out.Start("sheetView");
  if (selected) {
    out.Attribute("tabSelected", 1);
  }
  out.Attribute("workbookViewId", 0);
  out.EndStart();
  const Area& area = sheet.Selection();
  out.Start("selection");
  out.Attribute("activeCell", CellName(area.firstRow, area.firstColumn));
  out.Attribute("sqref", AreaAddress(area));
  out.EndEmpty();
  out.End("sheetView");
  out.End("sheetViews");
}

void WriteColumns(xml::XmlWriter& out, const Worksheet& sheet) {
  const auto& widths = sheet.ColumnWidths();
  if (widths.empty()) {
    return;
  }
  out.Start("cols");
  out.EndStart();
  for (auto it = widths.begin(); it != widths.end();) {
    auto last = it;
    auto next = std::next(it);
    while (next != widths.end() && next->first == last->first + 1 && next->second == it->second) {
      last = next++;
    }
    out.Start("col");
    out.Attribute("min", it->first);
    out.Attribute("max", last->first);
    out.NumberAttribute("width", FileColumnWidth(it->second));
    out.Attribute("customWidth", 1);
    out.EndEmpty();
    it = next;
  }
  out.End("cols");
}

void WriteCell(xml::XmlWriter& out, int rowNumber, int column, const Cell& cell,
               StyleTable& styles, SharedStrings& strings) {
  out.Start("c");
  out.Attribute("r", CellName(rowNumber, column));
  int style = styles.IndexOf(cell.style);
  if (style != 0) {
    out.Attribute("s", style);
  }
  if (!cell.formula.empty()) {
    if (cell.value.IsText()) {
      out.Attribute("t", "str");
    }
    out.EndStart();
    out.TextElement("f", cell.formula);
    out.TextElement("v", cell.value.IsText() ? xml::EncodeText(cell.value.Text())
                                             : NumberText(cell.value.Number()));
    out.End("c");
  } else if (cell.value.IsNumber()) {
    out.EndStart();
    out.TextElement("v", NumberText(cell.value.Number()));
    out.End("c");
  } else if (cell.value.IsText()) {
    out.Attribute("t", "s");
    out.EndStart();
    out.TextElement("v", std::to_string(strings.IndexOf(cell.value.Text())));
    out.End("c");
  } else {
    out.EndEmpty();
  }
}

void WriteSheetData(xml::XmlWriter& out, const Worksheet& sheet, StyleTable& styles,
                    SharedStrings& strings) {
  const auto& cells = sheet.AllCells();
  if (cells.empty()) {
    out.Start("sheetData");
    out.EndEmpty();
    return;
  }
  out.Start("sheetData");
  out.EndStart();
  int rowNumber = 0;
  for (const auto& [key, cell] : cells) {
    int cellRow = Worksheet::KeyRow(key);
    if (cellRow != rowNumber) {
      if (rowNumber != 0) {
        out.End("row");
      }
      rowNumber = cellRow;
      out.Start("row");
      out.Attribute("r", rowNumber);
      out.EndStart();
    }
    WriteCell(out, rowNumber, Worksheet::KeyColumn(key), cell, styles, strings);
  }
  out.End("row");
  out.End("sheetData");
}

void WriteMergedAreas(xml::XmlWriter& out, const Worksheet& sheet) {
  const auto& merges = sheet.MergedAreas();
  if (merges.empty()) {
    return;
  }
  out.Start("mergeCells");
  out.Attribute("count", static_cast<long long>(merges.size()));
  out.EndStart();
  for (const Area& area : merges) {
    out.Start("mergeCell");
    out.Attribute("ref", AreaAddress(area));
    out.EndEmpty();
  }
  out.End("mergeCells");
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
  std::string text;
  xml::XmlWriter out(text);
  out.Start("worksheet");
  out.Attribute("xmlns", xml::kMainNs);
  out.Attribute("xmlns:r", xml::kRelNs);
  out.EndStart();
  out.Start("dimension");
  out.Attribute("ref", AreaAddress(UsedArea(sheet)));
  out.EndEmpty();
  WriteSheetViews(out, sheet, selected);
  out.Start("sheetFormatPr");
  out.NumberAttribute("defaultRowHeight", 15);
  out.EndEmpty();
  WriteColumns(out, sheet);
  WriteSheetData(out, sheet, styles, strings);
  WriteMergedAreas(out, sheet);
  out.Start("pageMargins");
  for (auto [name, inches] :
       {std::pair{"left", 0.7}, std::pair{"right", 0.7}, std::pair{"top", 0.75},
        std::pair{"bottom", 0.75}, std::pair{"header", 0.3}, std::pair{"footer", 0.3}}) {
    out.NumberAttribute(name, inches);
  }
  out.EndEmpty();
  out.End("worksheet");
  return text;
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
