#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/run/run_parameters.h"
#include "engine/services/display_mask.h"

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

// One cell of a selected output in a row of the text report: the class member it shows (4 =
// CuFtIB0 ... 33 = DryMerch8OB; a class's own value or the stand total) and its mask, whose last
// character is a blank.
struct TextOutputColumn {
  int member;
  std::string_view mask;
};

// The output cells of every row, in group order: cubic feet (outside bark first), board feet,
// green and dry weights, cords.
std::vector<TextOutputColumn> OutputColumns(const RunParameters& params);

// Appends the output cells of one row to `row`; member(k) gives the value of class member k.
template <typename Member>
void AppendOutputCells(std::string& row, const std::vector<TextOutputColumn>& columns,
                       const Member& member) {
  for (const TextOutputColumn& column : columns) {
    row += FormatRight(member(column.member), column.mask);
  }
}

}  // namespace grovix
