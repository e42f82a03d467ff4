/*
 * Writes a worksheet part as text, reads one back and keeps the workbook's shared-string table.
 * SerializeWorksheet emits elements in the order the worksheet schema expects (dimension, sheet
 * views, columns, cell data, merges, margins) through an XmlWriter appending to one reserved
 * string. Cell data goes through SheetDataWriter, which turns each packed style into a StyleTable
 * index and each text into a SharedStrings index and caches both, so a repeated style or text
 * costs one lookup in the shared tables. ParseWorksheet reverses this against the style list and
 * the string list already parsed from the workbook. Column widths are converted between characters
 * and the file's unit by FileColumnWidth and ColumnWidthCharacters.
 */
#include "reports/spreadsheet/xlsx_worksheet.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <iterator>
#include <pugixml.hpp>
#include <unordered_map>

#include "reports/spreadsheet/number_text.h"
#include "reports/spreadsheet/worksheet.h"
#include "reports/spreadsheet/xlsx_styles.h"
#include "reports/spreadsheet/xml_parts.h"

namespace grovix::sheet {

namespace {

// Width of a digit of the default font and the padding around a cell's text, in pixels.
constexpr double kDigitPixels = 7.0;
constexpr double kPaddingPixels = 5.0;

// A one-row, one-column area, so AreaAddress gives a single cell reference.
std::string CellName(int row, int column) {
  return AreaAddress(Area{row, column, row, column});
}

// The active cell is the top-left cell of the selection.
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

// Consecutive columns with equal widths share one col element: equal widths at columns 2, 3 and 4
// plus one at column 6 give min 2 max 4 and min 6 max 6.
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
    // A run grows while the next column is adjacent and its width equals the run's first width.
    while (next != widths.end() && next->first == last->first + 1 && next->second == it->second) {
      last = next++;
    }
    out.Start("col");
    out.Attribute("min", it->first);
    out.Attribute("max", last->first);
    // Widths are kept in characters and converted to the file's unit here.
    out.NumberAttribute("width", FileColumnWidth(it->second));
    out.Attribute("customWidth", 1);
    out.EndEmpty();
    it = next;
  }
  out.End("cols");
}

// The cells of a worksheet's rows as the file keeps them. Each distinct style and text of the
// sheet is looked up in the workbook's tables once; later cells reuse the answer.
class SheetDataWriter {
 public:
  // Holds references only, so the writer must not outlive the output, the store or the two shared
  // tables.
  SheetDataWriter(xml::XmlWriter& out, const CellStore& store, StyleTable& styles,
                  SharedStrings& strings)
      : out_(out), store_(store), styles_(styles), strings_(strings) {}

  // A row with its cells; a row given a height carries it.
  void Row(int number, const std::vector<StoredCell>& cells, const double* height) {
    // The row number text is built once and reused in every cell reference of the row; 16
    // characters hold any int.
    char digits[16];
    auto end = std::to_chars(digits, digits + sizeof(digits), number).ptr;
    rowDigits_.assign(digits, end);
    out_.Start("row");
    out_.Attribute("r", rowDigits_);
    if (height) {
      out_.NumberAttribute("ht", *height);
      out_.Attribute("customHeight", 1);
    }
    // A row kept only for its height is written as an empty element.
    if (cells.empty()) {
      out_.EndEmpty();
      return;
    }
    out_.EndStart();
    for (const StoredCell& cell : cells) {
      Cell(cell);
    }
    out_.End("row");
  }

 private:
  // Markup of one cell gathered before it goes out in one piece: references, numbers and fixed
  // words, nothing to escape.
  class Markup {
   public:
    void Add(std::string_view text) {
      std::memcpy(end_, text.data(), text.size());
      end_ += text.size();
    }
    void Add(int number) { end_ = std::to_chars(end_, std::end(chars_), number).ptr; }
    void AddNumber(double number) { end_ = WriteNumberText(number, end_); }
    std::string_view Text() const {
      return std::string_view(chars_, static_cast<std::size_t>(end_ - chars_));
    }

   private:
    char chars_[64 + kNumberTextSize];
    char* end_ = chars_;
  };

  // A formula cell goes through XmlWriter because its formula and text need escaping; any other
  // cell goes out as one raw piece. A plain text cell gets t="s" and a shared-string index. A cell
  // with neither number nor text is written empty and keeps only its style. Style 0 is the default
  // format, so it is left out.
  void Cell(const StoredCell& cell) {
    Markup markup;
    markup.Add("<c r=\"");
    markup.Add(ColumnLetters(cell.column));
    markup.Add(rowDigits_);
    markup.Add("\"");
    int style = StyleIndex(cell.style);
    if (style != 0) {
      markup.Add(" s=\"");
      markup.Add(style);
      markup.Add("\"");
    }
    if (cell.HasFormula()) {
      // A formula with a text result is marked "str" so its value is read back as text.
      markup.Add(cell.kind == CellKind::Text ? " t=\"str\">" : ">");
      out_.Raw(markup.Text());
      out_.TextElement("f", store_.FormulaOf(cell));
      // EncodeText pairs with the DecodeText in ParseCell's "str" branch.
      out_.TextElement("v", cell.kind == CellKind::Text ? xml::EncodeText(store_.Text(cell.text))
                                                        : NumberText(cell.number));
      out_.End("c");
      return;
    }
    if (cell.kind == CellKind::Number) {
      markup.Add("><v>");
      markup.AddNumber(cell.number);
      markup.Add("</v></c>");
    } else if (cell.kind == CellKind::Text) {
      markup.Add(" t=\"s\"><v>");
      markup.Add(SharedIndex(cell.text));
      markup.Add("</v></c>");
    } else {
      markup.Add("/>");
    }
    out_.Raw(markup.Text());
  }

  // A run of cells with the same style skips the map through lastStyle_, a pointer to the key in
  // the map; pointers to unordered_map elements stay valid when it rehashes. A new style is
  // expanded by StyleOf and interned in the shared StyleTable.
  int StyleIndex(const PackedStyle& style) {
    if (lastStyle_ && *lastStyle_ == style) {
      return lastIndex_;
    }
    auto [it, added] = styleIndexes_.emplace(style, 0);
    if (added) {
      it->second = styles_.IndexOf(store_.StyleOf(style));
    }
    lastStyle_ = &it->first;
    lastIndex_ = it->second;
    return lastIndex_;
  }

  // sharedIndexes_ is indexed by the store's text id, with -1 for a text not yet seen on this
  // sheet. The first use calls IndexOf, which counts the reference itself, and later uses only
  // count, so the table's count equals the number of text cells.
  int SharedIndex(std::uint32_t text) {
    if (sharedIndexes_.size() <= text) {
      sharedIndexes_.resize(text + 1u, -1);
    }
    int& index = sharedIndexes_[text];
    if (index < 0) {
      index = strings_.IndexOf(store_.Text(text));
    } else {
      strings_.CountReference();
    }
    return index;
  }

  xml::XmlWriter& out_;
  const CellStore& store_;
  StyleTable& styles_;
  SharedStrings& strings_;
  std::string rowDigits_;
  std::unordered_map<PackedStyle, int, PackedStyleHash> styleIndexes_;
  const PackedStyle* lastStyle_ = nullptr;
  int lastIndex_ = 0;
  // Per sheet, while strings_ is shared: a text met again on another sheet goes through IndexOf
  // once more and gets its existing index.
  std::vector<int> sharedIndexes_;
};

// Merges two ascending sequences, rows holding cells and rows with a height. Rows 2 and 5 with
// heights at 3 and 5 give row 2 with cells, row 3 empty with its height, and row 5 with both. A
// stored row with no cells and no height is skipped.
void WriteSheetData(xml::XmlWriter& out, const Worksheet& sheet, StyleTable& styles,
                    SharedStrings& strings) {
  const auto& rows = sheet.Store().Rows();
  const auto& heights = sheet.RowHeights();
  out.Start("sheetData");
  if (rows.empty() && heights.empty()) {
    out.EndEmpty();
    return;
  }
  out.EndStart();
  SheetDataWriter writer(out, sheet.Store(), styles, strings);
  // Rows with cells and rows with a height, merged in ascending rows.
  static const std::vector<StoredCell> kNoCells;
  auto row = rows.begin();
  auto height = heights.begin();
  while (row != rows.end() || height != heights.end()) {
    // The next row to write is the smaller of the two heads, or the only one left.
    const int number = row == rows.end()         ? height->first
                       : height == heights.end() ? row->row
                                                 : std::min(row->row, height->first);
    const bool hasCells = row != rows.end() && row->row == number && !row->cells.empty();
    const bool hasHeight = height != heights.end() && height->first == number;
    if (hasCells || hasHeight) {
      writer.Row(number, hasCells ? row->cells : kNoCells, hasHeight ? &height->second : nullptr);
    }
    // A stored row is passed over even when it was skipped for having no cells.
    if (row != rows.end() && row->row == number) {
      ++row;
    }
    if (hasHeight) {
      ++height;
    }
  }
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

// Starts inverted, so the first row with cells sets every bound. Cells of a row are read as sorted
// by column, since only front and back are looked at. Rows 3 (columns 2 to 5) and 7 (columns 1 to
// 4) give rows 3 to 7 and columns 1 to 5.
Area UsedArea(const Worksheet& sheet) {
  Area used{kMaxRow, kMaxColumn, 1, 1};
  bool any = false;
  for (const CellRow& row : sheet.Store().Rows()) {
    if (row.cells.empty()) {
      continue;
    }
    any = true;
    used.firstRow = std::min(used.firstRow, row.row);
    used.lastRow = std::max(used.lastRow, row.row);
    used.firstColumn = std::min<int>(used.firstColumn, row.cells.front().column);
    used.lastColumn = std::max<int>(used.lastColumn, row.cells.back().column);
  }
  // A sheet without cells gets a default Area.
  return any ? used : Area{};
}

// One cell of a row: its style, its formula and its value by the cell's type.
Cell ParseCell(pugi::xml_node c, const std::vector<CellStyle>& styles,
               const std::vector<std::string>& strings) {
  Cell cell;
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
  return cell;
}

}  // namespace

// Counts another use of a text that already has an index, keeping count equal to the number of
// references.
void SharedStrings::CountReference() {
  ++references_;
}

// Every call counts one reference; a text's index is its position at first appearance, and later
// calls return that same index.
int SharedStrings::IndexOf(const std::string& text) {
  ++references_;
  auto [it, added] = index_.emplace(text, static_cast<int>(items_.size()));
  if (added) {
    items_.push_back(text);
  }
  return it->second;
}

// count is the number of text references across all sheets, uniqueCount the number of distinct
// texts.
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

// Rich text is flattened: the plain t and the t of every run are concatenated and the run
// formatting is dropped.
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

// Adds the padding to the text width in pixels, converts back to characters and truncates to
// 1/256: 10 characters give (70 + 5) / 7 * 256 = 2742.86, truncated to 2742 and divided by 256,
// which is 10.7109375.
double FileColumnWidth(double characters) {
  return std::trunc((characters * kDigitPixels + kPaddingPixels) / kDigitPixels * 256.0) / 256.0;
}

// Removes the padding and rounds to hundredths: 10.7109375 - 0.714 gives 9.9967, which rounds to
// 10, so the example of FileColumnWidth round-trips. Widths under the padding give 0.
double ColumnWidthCharacters(double fileWidth) {
  double characters = fileWidth - kPaddingPixels / kDigitPixels;
  return std::max(0.0, std::round(characters * 100.0) / 100.0);
}

std::string SerializeWorksheet(const Worksheet& sheet, StyleTable& styles, SharedStrings& strings,
                               bool selected) {
  // Room for the whole part at once (a cell takes about 30 bytes), so that the text is never
  // copied while it grows; room it does not use is never touched.
  std::size_t cells = 0;
  for (const CellRow& row : sheet.Store().Rows()) {
    cells += row.cells.size() + 1;
  }
  std::string text;
  // 100 rows of 5 cells count 600, so 4096 + 48 * 600 bytes are reserved.
  text.reserve(4096 + 48 * (cells + sheet.MergedAreas().size()));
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
  // The default row height is fixed at 15.
  out.NumberAttribute("defaultRowHeight", 15);
  out.EndEmpty();
  WriteColumns(out, sheet);
  WriteSheetData(out, sheet, styles, strings);
  WriteMergedAreas(out, sheet);
  out.Start("pageMargins");
  // The page margins are fixed, in inches.
  for (auto [name, inches] :
       {std::pair{"left", 0.7}, std::pair{"right", 0.7}, std::pair{"top", 0.75},
        std::pair{"bottom", 0.75}, std::pair{"header", 0.3}, std::pair{"footer", 0.3}}) {
    out.NumberAttribute(name, inches);
  }
  out.EndEmpty();
  out.End("worksheet");
  return text;
}

// Reads columns, then rows and cells, then merges, then the selection. Only rows marked
// customHeight whose number lies in 1 to kMaxRow keep their height. A cell whose reference does
// not parse is skipped; otherwise it lands on the first cell of the parsed area.
void ParseWorksheet(Worksheet& sheet, const std::string& content,
                    const std::vector<CellStyle>& styles, const std::vector<std::string>& strings,
                    const std::string& path) {
  pugi::xml_document document;
  xml::Parse(document, content, path, "worksheet " + sheet.Name());
  pugi::xml_node root = document.child("worksheet");
  for (pugi::xml_node col : root.child("cols").children("col")) {
    double width = ColumnWidthCharacters(xml::NumberOr(col.attribute("width"), 0));
    // min and max are inclusive; a missing width reads as 0, which ColumnWidthCharacters raises to
    // 0 characters.
    for (int column = col.attribute("min").as_int(); column <= col.attribute("max").as_int();
         ++column) {
      sheet.SetColumnWidthAt(column, width);
    }
  }
  for (pugi::xml_node row : root.child("sheetData").children("row")) {
    const int number = row.attribute("r").as_int();
    if (row.attribute("customHeight").as_bool() && number >= 1 && number <= kMaxRow) {
      sheet.SetRowHeightAt(number, xml::NumberOr(row.attribute("ht"), kDefaultRowHeight));
    }
    for (pugi::xml_node c : row.children("c")) {
      auto area = ParseArea(c.attribute("r").value());
      if (!area) {
        continue;
      }
      sheet.SetCell(area->firstRow, area->firstColumn, ParseCell(c, styles, strings));
    }
  }
  for (pugi::xml_node merge : root.child("mergeCells").children("mergeCell")) {
    if (auto area = ParseArea(merge.attribute("ref").value())) {
      sheet.AddMergedArea(*area);
    }
  }
  // Only the selection's sqref is read; activeCell is not kept.
  pugi::xml_node selection = root.child("sheetViews").child("sheetView").child("selection");
  if (auto area = ParseArea(selection.attribute("sqref").value())) {
    sheet.SetSelection(*area);
  }
}

}  // namespace grovix::sheet
