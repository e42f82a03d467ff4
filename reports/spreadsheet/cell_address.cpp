/*
 * Converts between A1-style addresses and Area rectangles. ParseCell reads one cell from the front
 * of a string_view: an optional "$", column letters, an optional "$", then row digits. ParseArea
 * joins one or two cells and puts the corners in order. ColumnLetters and AreaAddress write
 * addresses back without "$" signs.
 */
#include "reports/spreadsheet/cell_address.h"

#include <algorithm>
#include <cctype>

namespace grovix::sheet {

namespace {

// Reads "$C$7" from the front of text; advances text past it.
std::optional<std::pair<int, int>> ParseCell(std::string_view& text) {
  std::size_t pos = 0;
  if (pos < text.size() && text[pos] == '$') {
    ++pos;
  }
  long column = 0;
  std::size_t letters = 0;
  while (pos < text.size() && std::isalpha(static_cast<unsigned char>(text[pos]))) {
    // Letters count in base 26 with no zero digit: "C" is 3, "AA" is 1 × 26 + 1 = 27, and "XFD" is
    // 24 × 676 + 6 × 26 + 4 = 16384.
    column = column * 26 + (std::toupper(static_cast<unsigned char>(text[pos])) - 'A' + 1);
    ++pos;
    // A fourth letter ends the parse. Three letters reach at most 18278 ("ZZZ"), which the
    // kMaxColumn check below refuses.
    if (++letters > 3) {
      return std::nullopt;
    }
  }
  if (letters == 0) {
    return std::nullopt;
  }
  if (pos < text.size() && text[pos] == '$') {
    ++pos;
  }
  long row = 0;
  std::size_t digits = 0;
  while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) {
    row = row * 10 + (text[pos] - '0');
    ++pos;
    // An eighth digit ends the parse before row can grow further. Seven digits reach at most
    // 9999999, which the kMaxRow check refuses.
    if (++digits > 7) {
      return std::nullopt;
    }
  }
  if (digits == 0 || row < 1 || row > kMaxRow || column > kMaxColumn) {
    return std::nullopt;
  }
  // The view moves forward only when a cell was read, so a failure leaves the caller's text as it
  // was.
  text.remove_prefix(pos);
  return std::make_pair(static_cast<int>(row), static_cast<int>(column));
}

}  // namespace

bool Area::Overlaps(const Area& other) const {
  return firstRow <= other.lastRow && other.firstRow <= lastRow &&
         firstColumn <= other.lastColumn && other.firstColumn <= lastColumn;
}

std::string ColumnLetters(int column) {
  std::string letters;
  while (column > 0) {
    // Subtracting 1 before each step makes 26 give "Z" with nothing carried. 27 gives rest 0 ('A')
    // and leaves 1, which gives another 'A', so "AA".
    int rest = (column - 1) % 26;
    letters.insert(letters.begin(), static_cast<char>('A' + rest));
    column = (column - 1) / 26;
  }
  return letters;
}

std::string AreaAddress(const Area& area) {
  std::string first = ColumnLetters(area.firstColumn) + std::to_string(area.firstRow);
  if (area.firstRow == area.lastRow && area.firstColumn == area.lastColumn) {
    return first;
  }
  return first + ":" + ColumnLetters(area.lastColumn) + std::to_string(area.lastRow);
}

std::optional<Area> ParseArea(std::string_view address) {
  auto first = ParseCell(address);
  if (!first) {
    return std::nullopt;
  }
  auto second = first;
  if (!address.empty() && address.front() == ':') {
    address.remove_prefix(1);
    second = ParseCell(address);
    if (!second) {
      return std::nullopt;
    }
  }
  // Anything left over, such as a trailing space or a third part, makes the address invalid.
  if (!address.empty()) {
    return std::nullopt;
  }
  // The corners are ordered on each axis, so "C23:A7" gives rows 7 to 23 and columns 1 to 3.
  return Area{std::min(first->first, second->first), std::min(first->second, second->second),
              std::max(first->first, second->first), std::max(first->second, second->second)};
}

}  // namespace grovix::sheet
