#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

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

// The cells of the selected outputs for one row, in group order (cubic feet, board feet, green
// and dry weights, cords), each ending with one blank. `member(k)` gives the value of class
// member k (4 = CuFtIB0 ... 33 = DryMerch8OB): a class's own value or the stand total.
std::string OutputCells(const RunParameters& params, const std::function<double(int)>& member);

}  // namespace grovix
