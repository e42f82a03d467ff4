#include "engine/services/display_mask.h"
#include "reports/text_columns.h"
#include "reports/text_report.h"

namespace grovix {

void TextReportOutput::TextSummaryChartHeader() {
  WriteLine("");
  WriteLine(std::string(30, ' ') + "Summary Chart");
  WriteLine("");
  TextTableHeader(-1);
}

// One row per record: code, age (7 characters under the 8 of the heading), trees per acre,
// basal area, quadratic mean diameter, stand density index ("-" for a removed component), the
// selected stand totals, one blank, and the selected hazard ratings except for a removed
// component.
void TextReportOutput::TextSummaryChart(const StandArray& Stands, std::int16_t I) {
  const StandRecord& R = Stands[I];
  const bool removed = R.ThinCode == kCodeRemoved;
  std::string row = FormatRight(R.ThinCode.Str(), "   & ") + FormatRight(R.Age, "   ### ") +
                    FormatRight(R.TPA, "     #### ") + FormatRight(R.BA, "    ##0.0 ") +
                    FormatRight(R.QMD, "   #0.000 ");
  row += removed ? CenterText("-", 10) : FormatRight(R.SDI, "    ##0.0 ");
  AppendOutputCells(row, OutputColumns(ctx_.params), [&R](int k) { return R.Totals[k]; });
  row += " ";
  const HazardOptions& spb = ctx_.params.SPB;
  if (!removed) {
    if (spb.AR) {
      row += " " + FormatRight(R.ARScore, "  ###0 ") + R.ARRating.Str();
    }
    if (spb.MS) {
      row += " " + FormatRight(R.MSScore, "  ###0 ") + R.MSRating.Str() + " ";
    }
    if (spb.TX) {
      row += " " + R.TXRating.Str() + FormatRight(R.TXSpots, "    0.000 ") +
             FormatRight(R.TXTrees, "     0.000 ");
    }
  }
  WriteLine(row);
}

}  // namespace grovix
