#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display_mask.h"
#include "engine/run_parameters.h"

// Column model of the text report's two tables: the stand table of one record (one row per
// diameter class) and the summary chart (one row per record and age). A fixed block of base
// columns, then one group per selected output, and in the summary chart the selected
// beetle-hazard models.
namespace grovix {

// Width in characters of the table: 40 base columns (53 for the summary chart) plus every
// present group. At most 346 for the stand table and 424 for the summary chart.
std::int16_t TableLineWidth(const RunParameters& params, bool summary);

// The seven heading lines between the two rules (without line ends), cells written one after
// another, trailing blanks included.
std::vector<std::string> TableHeadingLines(const RunParameters& params, bool summary);

// One cell of a selected output in a row: the class member it shows (4 = CuFtIB0 ...
// 33 = DryMerch8OB; a class's own value or the stand total) and its mask, whose last character
// is a blank.
struct OutputColumn {
  int member;
  const DisplayMask* mask;
};

// The output cells of every row, in group order: cubic feet (outside bark first), board feet,
// green and dry weights, cords.
std::vector<OutputColumn> OutputColumns(const RunParameters& params);

// One row of a table built in place: every cell is written straight into the row's room, which
// grows when a row needs more and is kept from row to row. The decimal separator is looked up
// once, when the rows of a table begin.
class TextRow {
 public:
  explicit TextRow(std::string& room)
      : room_(room),
        separator_(DecimalSeparator()),
        point_(separator_.size() == 1 ? separator_[0] : '\0') {}

  // Begins the next row.
  void Clear() { length_ = 0; }
  // FormatRight(value, mask).
  [[gnu::always_inline]] void Cell(double value, const DisplayMask& mask) {
    char* const out = Room(mask.Text().size() + kCellSlack);
    char* end =
        mask.TableCell() && point_ != '\0' ? PutTableCell(out, value, mask, point_) : nullptr;
    if (end == nullptr) {
      end = PutFormatRight(out, value, mask, separator_);
    }
    length_ = static_cast<std::size_t>(end - room_.data());
  }
  void Text(std::string_view text) {
    char* const out = Room(text.size());
    text.copy(out, text.size());
    length_ += text.size();
  }
  void Blanks(std::size_t count) {
    char* const out = Room(count);
    std::fill_n(out, count, ' ');
    length_ += count;
  }
  std::string_view View() const { return std::string_view(room_.data(), length_); }

 private:
  // Room for `count` more characters after the row.
  char* Room(std::size_t count) {
    if (length_ + count > room_.size()) [[unlikely]] {
      Grow(count);
    }
    return room_.data() + length_;
  }
  void Grow(std::size_t count);

  std::string& room_;
  std::string_view separator_;
  char point_;  // the separator when it is one character, else none
  std::size_t length_ = 0;
};

// Writes the output cells of one row; member(k) gives the value of class member k.
template <typename Member>
void AppendOutputCells(TextRow& row, const std::vector<OutputColumn>& columns,
                       const Member& member) {
  for (const OutputColumn& column : columns) {
    row.Cell(member(column.member), *column.mask);
  }
}

}  // namespace grovix
