#pragma once

#include <string>

#include "reports/spreadsheet/spreadsheet.h"

namespace grovix::sheet::testing {

// A workbook shaped like a run's: "Full Tables" with a merged heading, class rows, a totals row
// of SUM formulas and coloured rows; "Summary Tables" with ages in column C, stand density index
// in G and an Arkansas score in H from row 9; an "SDI graph" and an "AR SPB" chart sheet, the
// latter with its risk bands over the plot area.
Workbook& BuildSampleWorkbook(Application& app);

// Adds a band rectangle between two scores across the plot area, as the chart writer draws it.
Shape& AddBand(Chart& chart, double upper, double lower, const std::string& name, int scheme);

}  // namespace grovix::sheet::testing
