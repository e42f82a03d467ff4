#pragma once

#include <cstdint>
#include <vector>

#include "engine/run/run_parameters.h"

namespace grovix {

// One table column of a selected output: the diameter-class member it shows (its stand total
// on the summary sheet) and the number format of its cells.
struct OutputColumn {
  std::int16_t k = 0;  // the output selection (DoVol index) it belongs to
  int member = 0;      // DiameterClass member number, 4 to 33
  const char* format = "0";
};

// The columns of the selected outputs in table order: cubic pairs, board feet, green weights,
// dry weights, then one cord column per selected cubic volume; in a pair the outside-bark
// column comes first.
std::vector<OutputColumn> SelectedOutputColumns(const RunParameters& params);

}  // namespace grovix
