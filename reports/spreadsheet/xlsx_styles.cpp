/*
 * Writes and reads the styles part of a workbook. While writing, StyleTable::IndexOf gives each
 * distinct CellStyle one cell format and interns its number format, font, fill and border in
 * separate tables that hand out indexes in order of first use. Serialize then writes those tables
 * as numFmts, fonts, fills, borders and cellXfs, so each cell format points at the others by
 * index. Parse goes the other way and rebuilds one CellStyle per cellXfs entry from the parts it
 * points at, falling back to defaults for any index out of range.
 */
#include "reports/spreadsheet/xlsx_styles.h"

#include <algorithm>
#include <pugixml.hpp>

#include "reports/spreadsheet/xml_parts.h"

namespace grovix::sheet {

namespace {

// Number formats every viewer knows by id; custom codes are numbered from 164.
struct BuiltinFormat {
  int id;
  const char* code;
};
// Used in both directions: a code found here is written under its fixed id, and on reading these
// ids seed the id-to-code map.
constexpr BuiltinFormat kBuiltinFormats[] = {{0, "General"}, {1, "0"},         {2, "0.00"},
                                             {3, "#,##0"},   {4, "#,##0.00"},  {9, "0%"},
                                             {10, "0.00%"},  {11, "0.00E+00"}, {49, "@"}};
// The first distinct custom code gets 164, the next 165, and so on.
constexpr int kFirstCustomFormat = 164;

// Border line styles by weight.
struct WeightStyle {
  std::int16_t weight;
  const char* style;
};
// An edge whose weight matches no entry is written with no style, and an unknown style reads back
// as weight 0.
constexpr WeightStyle kBorderStyles[] = {{kWeightHairline, "hair"},
                                         {kWeightThin, "thin"},
                                         {kWeightMedium, "medium"},
                                         {kWeightThick, "thick"}};

// Palette colour index n is the indexed colour n + 7 of the file.
constexpr int kPaletteToIndexed = 7;
// Key of the reserved gray125 fill in the table of fills.
constexpr std::int16_t kGrayFill = -1;
// Indexed colour of "automatic" (the system's window text colour).
constexpr int kAutomaticColor = 64;

// A horizontal alignment missing from kAlignments is written with no horizontal attribute.
struct AlignmentName {
  std::int16_t alignment;
  const char* name;
};
constexpr AlignmentName kAlignments[] = {
    {kAlignCenter, "center"}, {kAlignLeft, "left"}, {kAlignRight, "right"}};

// Border edges in the order the file keeps them, as indexes of CellStyle::borders.
constexpr std::pair<const char*, std::size_t> kEdgeOrder[] = {
    {"left", 0}, {"right", 3}, {"top", 1}, {"bottom", 2}};

// The colour is always automatic and the font name always the default, so bold, italic and size
// are all that tell fonts apart, matching the key of fonts_.
void WriteFont(pugi::xml_node fonts, bool bold, bool italic, double size) {
  pugi::xml_node font = fonts.append_child("font");
  if (bold) {
    font.append_child("b");
  }
  if (italic) {
    font.append_child("i");
  }
  xml::AddValueChild(font, "sz", size);
  font.append_child("color").append_attribute("indexed") = kAutomaticColor;
  xml::AddValueChild(font, "name", kDefaultFontName);
  xml::AddValueChild(font, "family", 2.0);
}

// A palette colour goes to fgColor shifted by kPaletteToIndexed, so palette 3 is written as
// indexed 10; the reserved fills pass 0 and get no colours.
void WriteFill(pugi::xml_node fills, const char* pattern, int colorIndex) {
  pugi::xml_node patternFill = fills.append_child("fill").append_child("patternFill");
  patternFill.append_attribute("patternType") = pattern;
  if (colorIndex > 0) {
    patternFill.append_child("fgColor").append_attribute("indexed") =
        colorIndex + kPaletteToIndexed;
    patternFill.append_child("bgColor").append_attribute("indexed") = kAutomaticColor;
  }
}

// Every edge element is written even when empty, in the file's left, right, top, bottom order,
// while CellStyle::borders keeps them as left, top, bottom, right.
void WriteBorder(pugi::xml_node borders, const std::array<std::int16_t, 4>& edges) {
  pugi::xml_node border = borders.append_child("border");
  for (const auto& [name, slot] : kEdgeOrder) {
    pugi::xml_node edge = border.append_child(name);
    for (const auto& known : kBorderStyles) {
      // A matching weight gets its line style and the automatic colour.
      if (known.weight == edges[slot]) {
        edge.append_attribute("style") = known.style;
        edge.append_child("color").append_attribute("indexed") = kAutomaticColor;
      }
    }
  }
  border.append_child("diagonal");
}

// Applies every part of a cell format and writes its alignment.
void WriteAlignment(pugi::xml_node xf, const CellStyle& style) {
  for (const char* name :
       {"applyNumberFormat", "applyFont", "applyFill", "applyBorder", "applyAlignment"}) {
    xf.append_attribute(name) = 1;
  }
  pugi::xml_node alignment = xf.append_child("alignment");
  for (const auto& known : kAlignments) {
    if (known.alignment == style.horizontalAlignment) {
      alignment.append_attribute("horizontal") = known.name;
    }
  }
  if (style.wrapText) {
    alignment.append_attribute("wrapText") = 1;
  }
}

// The keys of a table of shared parts in the order of their indexes.
template <typename Table>
std::vector<typename Table::key_type> KeysInOrder(const Table& table) {
  std::vector<typename Table::key_type> keys(table.size());
  for (const auto& [key, index] : table) {
    keys[static_cast<std::size_t>(index)] = key;
  }
  return keys;
}

// A key that tells styles apart, to find a style again quickly: the number format code, then
// the bytes of every other field.
std::string StyleKey(const CellStyle& style) {
  std::string key = style.numberFormat;
  key += '\0';
  auto append = [&key](const auto& field) {
    key.append(reinterpret_cast<const char*>(&field), sizeof field);
  };
  append(style.horizontalAlignment);
  append(style.wrapText);
  append(style.bold);
  append(style.italic);
  append(style.fontSize);
  append(style.borders);
  append(style.colorIndex);
  return key;
}

}  // namespace

// Interning the default CellStyle first gives it cell format 0, which WriteCellFormats writes
// without alignment or apply flags.
StyleTable::StyleTable() {
  // Fills 0 and 1 are the reserved "none" and "gray125".
  fills_.emplace(kColorIndexNone, 0);
  // The gray125 fill has no colour index of its own, so the negative kGrayFill key holds its slot.
  fills_.emplace(kGrayFill, 1);
  IndexOf(CellStyle{});
}

template <typename Key>
int StyleTable::Intern(std::map<Key, int>& table, const Key& key) {
  // A new key gets the next index and a known key keeps its old one: the third distinct font gets
  // 2.
  auto [it, added] = table.emplace(key, static_cast<int>(table.size()));
  return it->second;
}

// Built-in codes match by exact text; any other code gets a custom id on first use, so "0.000"
// seen first becomes 164 and keeps it.
int StyleTable::NumberFormatId(const std::string& code) {
  for (const auto& builtin : kBuiltinFormats) {
    if (code == builtin.code) {
      return builtin.id;
    }
  }
  auto [it, added] =
      customFormats_.emplace(code, kFirstCustomFormat + static_cast<int>(customFormats_.size()));
  return it->second;
}

// A new style is appended to styles_ and formats_ at the same position, which is the index stored
// in styleIndex_; a repeated style costs only the key lookup.
int StyleTable::IndexOf(const CellStyle& style) {
  auto [found, added] = styleIndex_.emplace(StyleKey(style), static_cast<int>(styles_.size()));
  if (!added) {
    return found->second;
  }
  styles_.push_back(style);
  formats_.push_back(Format{NumberFormatId(style.numberFormat),
                            Intern(fonts_, {{style.bold, style.italic}, style.fontSize}),
                            Intern(fills_, style.colorIndex), Intern(borders_, style.borders)});
  return static_cast<int>(styles_.size() - 1);
}

// Nothing is written when every code is built in. customFormats_ iterates by code, not by id, so
// if "0.000" got 164 and "#,##0.0" got 165, the map visits 165 first, and sorting restores 164,
// 165.
void StyleTable::WriteNumberFormats(pugi::xml_node root) const {
  if (customFormats_.empty()) {
    return;
  }
  pugi::xml_node numFmts = root.append_child("numFmts");
  numFmts.append_attribute("count") = customFormats_.size();
  std::vector<std::pair<int, std::string>> byId;
  for (const auto& [code, id] : customFormats_) {
    byId.emplace_back(id, code);
  }
  std::sort(byId.begin(), byId.end());
  for (const auto& [id, code] : byId) {
    pugi::xml_node numFmt = numFmts.append_child("numFmt");
    numFmt.append_attribute("numFmtId") = id;
    numFmt.append_attribute("formatCode") = code.c_str();
  }
}

// Fonts, fills and borders are written in index order, so an element's position in the file equals
// the fontId, fillId or borderId the cell formats carry. One all-zero base format follows, which
// every cell format names as xfId 0.
void StyleTable::WriteParts(pugi::xml_node root) const {
  pugi::xml_node fonts = root.append_child("fonts");
  fonts.append_attribute("count") = fonts_.size();
  for (const auto& key : KeysInOrder(fonts_)) {
    WriteFont(fonts, key.first.first, key.first.second, key.second);
  }
  pugi::xml_node fills = root.append_child("fills");
  fills.append_attribute("count") = fills_.size();
  for (std::int16_t colorIndex : KeysInOrder(fills_)) {
    if (colorIndex == kColorIndexNone) {
      WriteFill(fills, "none", 0);
    } else if (colorIndex == kGrayFill) {
      WriteFill(fills, "gray125", 0);
    } else {
      WriteFill(fills, "solid", colorIndex);
    }
  }
  pugi::xml_node borders = root.append_child("borders");
  borders.append_attribute("count") = borders_.size();
  for (const auto& edges : KeysInOrder(borders_)) {
    WriteBorder(borders, edges);
  }
  pugi::xml_node styleXfs = root.append_child("cellStyleXfs");
  styleXfs.append_attribute("count") = 1;
  pugi::xml_node normal = styleXfs.append_child("xf");
  for (const char* name : {"numFmtId", "fontId", "fillId", "borderId"}) {
    normal.append_attribute(name) = 0;
  }
}

// Cell format i is written at position i, which is the s index cells carry.
void StyleTable::WriteCellFormats(pugi::xml_node root) const {
  pugi::xml_node cellXfs = root.append_child("cellXfs");
  cellXfs.append_attribute("count") = formats_.size();
  for (std::size_t i = 0; i < formats_.size(); ++i) {
    const Format& format = formats_[i];
    pugi::xml_node xf = cellXfs.append_child("xf");
    xf.append_attribute("numFmtId") = format.numberFormat;
    xf.append_attribute("fontId") = format.font;
    xf.append_attribute("fillId") = format.fill;
    xf.append_attribute("borderId") = format.border;
    xf.append_attribute("xfId") = 0;
    if (i > 0) {
      WriteAlignment(xf, styles_[i]);
    }
  }
}

// Elements go out in the order the styles schema requires: numFmts, fonts, fills, borders,
// cellStyleXfs, cellXfs, cellStyles, dxfs and tableStyles.
std::string StyleTable::Serialize() const {
  pugi::xml_document document;
  pugi::xml_node root = document.append_child("styleSheet");
  root.append_attribute("xmlns") = xml::kMainNs;
  WriteNumberFormats(root);
  WriteParts(root);
  WriteCellFormats(root);
  pugi::xml_node cellStyles = root.append_child("cellStyles");
  cellStyles.append_attribute("count") = 1;
  pugi::xml_node cellStyle = cellStyles.append_child("cellStyle");
  cellStyle.append_attribute("name") = "Normal";
  cellStyle.append_attribute("xfId") = 0;
  cellStyle.append_attribute("builtinId") = 0;
  root.append_child("dxfs").append_attribute("count") = 0;
  root.append_child("tableStyles").append_attribute("count") = 0;
  return xml::Serialize(document);
}

namespace {

// The built-in codes are seeded first, so a file entry with the same id replaces one.
std::map<int, std::string> ParseNumberFormats(pugi::xml_node root) {
  std::map<int, std::string> codes;
  for (const auto& builtin : kBuiltinFormats) {
    codes[builtin.id] = builtin.code;
  }
  for (pugi::xml_node numFmt : root.child("numFmts").children("numFmt")) {
    codes[numFmt.attribute("numFmtId").as_int()] = numFmt.attribute("formatCode").value();
  }
  return codes;
}

// Fonts as styles holding only their font.
std::vector<CellStyle> ParseFonts(pugi::xml_node root) {
  std::vector<CellStyle> fonts;
  for (pugi::xml_node node : root.child("fonts").children("font")) {
    CellStyle font;
    font.bold = static_cast<bool>(node.child("b"));
    font.italic = static_cast<bool>(node.child("i"));
    font.fontSize = xml::NumberOr(node.child("sz").attribute("val"), kDefaultFontSize);
    fonts.push_back(font);
  }
  return fonts;
}

// Only a solid fill with an indexed foreground becomes a palette colour (indexed 10 gives 3);
// none, gray125 and any other fill read as kColorIndexNone, while every fill keeps its position so
// fillId still indexes the list.
std::vector<std::int16_t> ParseFills(pugi::xml_node root) {
  std::vector<std::int16_t> fills;
  for (pugi::xml_node node : root.child("fills").children("fill")) {
    pugi::xml_node pattern = node.child("patternFill");
    pugi::xml_attribute indexed = pattern.child("fgColor").attribute("indexed");
    bool solid = std::string(pattern.attribute("patternType").value()) == "solid";
    fills.push_back(solid && indexed
                        ? static_cast<std::int16_t>(indexed.as_int() - kPaletteToIndexed)
                        : kColorIndexNone);
  }
  return fills;
}

// Edges start at 0 and take the weight of the first known style whose name matches.
std::vector<std::array<std::int16_t, 4>> ParseBorders(pugi::xml_node root) {
  std::vector<std::array<std::int16_t, 4>> borders;
  for (pugi::xml_node node : root.child("borders").children("border")) {
    std::array<std::int16_t, 4> edges{};
    for (const auto& [name, slot] : kEdgeOrder) {
      std::string style = node.child(name).attribute("style").value();
      for (const auto& known : kBorderStyles) {
        if (style == known.style) {
          edges[slot] = known.weight;
        }
      }
    }
    borders.push_back(edges);
  }
  return borders;
}

// An unknown or missing horizontal value leaves the style's alignment as it was; wrapText is false
// unless the attribute is true.
void ParseAlignment(pugi::xml_node alignment, CellStyle& style) {
  std::string horizontal = alignment.attribute("horizontal").value();
  for (const auto& known : kAlignments) {
    if (horizontal == known.name) {
      style.horizontalAlignment = known.alignment;
    }
  }
  style.wrapText = alignment.attribute("wrapText").as_bool();
}

}  // namespace

// Entry i of the result is cellXfs entry i, which is the s index a cell carries in ParseWorksheet.
// An unknown numFmtId reads as General, and a font or border index out of range leaves the default
// font or border.
std::vector<CellStyle> StyleTable::Parse(const std::string& content, const std::string& path) {
  pugi::xml_document document;
  xml::Parse(document, content, path, "styles");
  pugi::xml_node root = document.child("styleSheet");
  auto codes = ParseNumberFormats(root);
  auto fonts = ParseFonts(root);
  auto fills = ParseFills(root);
  auto borders = ParseBorders(root);
  std::vector<CellStyle> styles;
  for (pugi::xml_node xf : root.child("cellXfs").children("xf")) {
    CellStyle style;
    auto code = codes.find(xf.attribute("numFmtId").as_int());
    style.numberFormat = code == codes.end() ? "General" : code->second;
    std::size_t font = xf.attribute("fontId").as_uint();
    if (font < fonts.size()) {
      style.bold = fonts[font].bold;
      style.italic = fonts[font].italic;
      style.fontSize = fonts[font].fontSize;
    }
    std::size_t fill = xf.attribute("fillId").as_uint();
    style.colorIndex = fill < fills.size() ? fills[fill] : kColorIndexNone;
    std::size_t border = xf.attribute("borderId").as_uint();
    if (border < borders.size()) {
      style.borders = borders[border];
    }
    ParseAlignment(xf.child("alignment"), style);
    styles.push_back(style);
  }
  return styles;
}

}  // namespace grovix::sheet
