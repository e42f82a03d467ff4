/*
 * Keeps a worksheet's cells in rows sorted by row number, with each row's cells sorted by column.
 * Texts, number formats and font sizes are interned into tables in the store, so a cell holds only
 * small numbers. RowAt and At share one pattern: answer the cached or last entry at once, append
 * when the key lies past the end, and otherwise binary-search and insert. Find uses the same
 * searches but never inserts. Pack and StyleOf convert between a full CellStyle and the interned
 * PackedStyle, while SetValue, ValueOf and FormulaOf do the same for values and formulas.
 */
#include "reports/spreadsheet/cell_store.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include "reports/spreadsheet/sheet_errors.h"

namespace grovix::sheet {

namespace {

// Border weights by code; code 0 is no line.
constexpr std::int16_t kBorderWeights[] = {kWeightNone, kWeightHairline, kWeightThin, kWeightMedium,
                                           kWeightThick};

}  // namespace

// Linear search over the five weights, where the index found is the code. kWeightMedium (-4138)
// gives 3, while a weight outside the table, such as 3, gives 0 and is therefore stored as no
// line.
std::uint8_t BorderCode(std::int16_t weight) {
  for (std::uint8_t code = 0; code < std::size(kBorderWeights); ++code) {
    if (kBorderWeights[code] == weight) {
      return code;
    }
  }
  return 0;
}

// Codes past the table's end read as kWeightNone instead of indexing out of range.
std::int16_t BorderWeight(std::uint8_t code) {
  return code < std::size(kBorderWeights) ? kBorderWeights[code] : kWeightNone;
}

// Xors each field into a 64-bit running value and multiplies after each one, so the order of
// fields changes the result. It mixes every field that operator== compares, so equal styles hash
// equally.
std::size_t PackedStyleHash::operator()(const PackedStyle& style) const {
  std::uint64_t h = 0xCBF29CE484222325ULL;
  auto mix = [&h](std::uint64_t field) { h = (h ^ field) * 0x100000001B3ULL; };
  mix(style.numberFormat);
  mix(style.fontSize);
  // The 16-bit casts keep signed values to 16 bits before widening: kAlignCenter (-4108) is mixed
  // as 61428 rather than as a sign-extended 64-bit value.
  mix(static_cast<std::uint16_t>(style.horizontalAlignment));
  mix(static_cast<std::uint16_t>(style.colorIndex));
  for (std::uint8_t edge : style.borders) {
    mix(edge);
  }
  mix(style.flags);
  return static_cast<std::size_t>(h);
}

// Interning "General" and kDefaultFontSize first gives each of them number 0, which is what a
// default PackedStyle's numberFormat and fontSize refer to, so these two calls must stay first.
CellStore::CellStore() {
  FormatNumber("General");
  FontSizeNumber(kDefaultFontSize);
}

static_assert(sizeof(StoredCell) == 32);

// Two binary searches bound the cells already present in [firstColumn, lastColumn], and the rest
// count as missing. Columns 1 to 5 in a row holding 2 and 4 give 5 − 2 = 3, so the row reserves
// room for 3 more. RowAt creates the row when it is absent.
void CellStore::ReserveInRow(int row, int firstColumn, int lastColumn) {
  std::vector<StoredCell>& cells = RowAt(row).cells;
  auto byColumn = [](const StoredCell& kept, int wanted) { return kept.column < wanted; };
  auto first = std::lower_bound(cells.begin(), cells.end(), firstColumn, byColumn);
  auto last = std::lower_bound(first, cells.end(), lastColumn + 1, byColumn);
  const std::size_t missing = static_cast<std::size_t>(lastColumn - firstColumn + 1) -
                              static_cast<std::size_t>(last - first);
  if (cells.capacity() < cells.size() + missing) {
    cells.reserve(cells.size() + missing);
  }
}

CellRow& CellStore::RowAt(int row) {
  // Fast path: the row used last, which a writer filling one row keeps returning to.
  if (lastRow_ < rows_.size() && rows_[lastRow_].row == row) {
    return rows_[lastRow_];
  }
  auto it = rows_.end();
  // A row past the last one is appended, which keeps rows_ sorted without a search.
  if (rows_.empty() || rows_.back().row < row) {
    // A table repeats its width row after row: a new last row gets room for as many cells as
    // the row above it holds.
    const std::size_t width = rows_.empty() ? 0 : rows_.back().cells.size();
    rows_.push_back(CellRow{row, {}});
    it = rows_.end() - 1;
    it->cells.reserve(width);
  } else {
    // Here rows_ is non-empty and its last row is at least row, so lower_bound stops at an element
    // and it->row can be read. Inserting shifts the later rows in memory.
    it = std::lower_bound(rows_.begin(), rows_.end(), row,
                          [](const CellRow& kept, int wanted) { return kept.row < wanted; });
    if (it->row != row) {
      it = rows_.insert(it, CellRow{row, {}});
    }
  }
  // Caches the position, which is recomputed here because an insert may have moved rows.
  lastRow_ = static_cast<std::size_t>(it - rows_.begin());
  return *it;
}

StoredCell& CellStore::At(int row, int column) {
  std::vector<StoredCell>& cells = RowAt(row).cells;
  // Appending past the last column keeps cells sorted, which is the usual case for a writer going
  // left to right.
  if (cells.empty() || cells.back().column < column) {
    cells.emplace_back().column = static_cast<std::uint16_t>(column);
    return cells.back();
  }
  if (cells.back().column == column) {
    return cells.back();  // the cell written last, formatted next
  }
  // The last column exceeds column here, so the search never returns end.
  auto it =
      std::lower_bound(cells.begin(), cells.end(), column,
                       [](const StoredCell& kept, int wanted) { return kept.column < wanted; });
  if (it->column != column) {
    it = cells.insert(it, StoredCell{});
    it->column = static_cast<std::uint16_t>(column);
  }
  return *it;
}

// Never adds a row or a cell; only the mutable cache lastRow_ changes, to the row found.
const StoredCell* CellStore::Find(int row, int column) const {
  auto rowIt = rows_.end();
  if (lastRow_ < rows_.size() && rows_[lastRow_].row == row) {
    rowIt = rows_.begin() + static_cast<std::ptrdiff_t>(lastRow_);
  } else {
    rowIt = std::lower_bound(rows_.begin(), rows_.end(), row,
                             [](const CellRow& kept, int wanted) { return kept.row < wanted; });
    if (rowIt == rows_.end() || rowIt->row != row) {
      return nullptr;
    }
    lastRow_ = static_cast<std::size_t>(rowIt - rows_.begin());
  }
  const std::vector<StoredCell>& cells = rowIt->cells;
  auto it =
      std::lower_bound(cells.begin(), cells.end(), column,
                       [](const StoredCell& kept, int wanted) { return kept.column < wanted; });
  // An empty row, or a column past the last one, gives end, which is answered as nullptr.
  return it == cells.end() || it->column != column ? nullptr : &*it;
}

std::uint32_t CellStore::TextNumber(const std::string& text) {
  // emplace inserts only a new text, numbered by the current size of texts_, and otherwise returns
  // the existing entry. For example, "a", "b", "a" get 0, 1, 0, and texts_[n] holds text number n.
  auto [it, added] = textNumbers_.emplace(text, static_cast<std::uint32_t>(texts_.size()));
  if (added) {
    texts_.push_back(text);
  }
  return it->second;
}

std::uint16_t CellStore::FormatNumber(const std::string& code) {
  auto found = formatNumbers_.find(code);
  if (found != formatNumbers_.end()) {
    return found->second;
  }
  // Refused once numbers 0 to 65535 are all taken, since the next number would not fit in 16 bits.
  if (formats_.size() > std::numeric_limits<std::uint16_t>::max()) {
    Refuse("A worksheet cannot hold more number formats");
  }
  auto number = static_cast<std::uint16_t>(formats_.size());
  formats_.push_back(code);
  formatNumbers_.emplace(code, number);
  return number;
}

std::uint16_t CellStore::FontSizeNumber(double points) {
  // Compares doubles exactly: 11.0 reuses number 0, while 10.5 gets a new number.
  for (std::size_t n = 0; n < fontSizes_.size(); ++n) {
    if (fontSizes_[n] == points) {
      return static_cast<std::uint16_t>(n);
    }
  }
  if (fontSizes_.size() > std::numeric_limits<std::uint16_t>::max()) {
    Refuse("A worksheet cannot hold more font sizes");
  }
  fontSizes_.push_back(points);
  return static_cast<std::uint16_t>(fontSizes_.size() - 1);
}

CellValue CellStore::ValueOf(const StoredCell& cell) const {
  switch (cell.kind) {
    case CellKind::Number:
      return CellValue(cell.number);
    case CellKind::Text:
      return CellValue(Text(cell.text));
    default:
      return CellValue();
  }
}

void CellStore::SetValue(StoredCell& cell, const CellValue& value) {
  // A plain value drops any formula the cell had.
  cell.formula = 0;
  if (value.IsNumber()) {
    cell.kind = CellKind::Number;
    cell.number = value.Number();
  } else if (value.IsText()) {
    cell.kind = CellKind::Text;
    cell.text = TextNumber(value.Text());
  } else {
    cell.kind = CellKind::Empty;
  }
}

const std::string& CellStore::FormulaOf(const StoredCell& cell) const {
  static const std::string kNone;
  // formula holds one more than the text number so that 0 can mean none; a cell without a formula
  // gets a shared empty string.
  return cell.HasFormula() ? Text(cell.formula - 1) : kNone;
}

// The reverse of Pack: the numbers index this store's tables, so the style must have been packed
// by this store.
CellStyle CellStore::StyleOf(const PackedStyle& style) const {
  CellStyle full;
  full.numberFormat = Format(style.numberFormat);
  full.horizontalAlignment = style.horizontalAlignment;
  full.wrapText = style.Has(PackedStyle::kWrapText);
  full.bold = style.Has(PackedStyle::kBold);
  full.italic = style.Has(PackedStyle::kItalic);
  full.fontSize = FontSize(style.fontSize);
  for (std::size_t edge = 0; edge < full.borders.size(); ++edge) {
    full.borders[edge] = BorderWeight(style.borders[edge]);
  }
  full.colorIndex = style.colorIndex;
  return full;
}

// Interns the format and font size, adding them to the tables when new, which is why Pack is
// non-const. Border weights go through BorderCode, so a weight outside its table comes back from
// StyleOf as kWeightNone.
PackedStyle CellStore::Pack(const CellStyle& style) {
  PackedStyle packed;
  packed.numberFormat = FormatNumber(style.numberFormat);
  packed.horizontalAlignment = style.horizontalAlignment;
  packed.Set(PackedStyle::kWrapText, style.wrapText);
  packed.Set(PackedStyle::kBold, style.bold);
  packed.Set(PackedStyle::kItalic, style.italic);
  packed.fontSize = FontSizeNumber(style.fontSize);
  for (std::size_t edge = 0; edge < style.borders.size(); ++edge) {
    packed.borders[edge] = BorderCode(style.borders[edge]);
  }
  packed.colorIndex = style.colorIndex;
  return packed;
}

}  // namespace grovix::sheet
