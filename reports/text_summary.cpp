#include "engine/display_mask.h"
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
  static constexpr DisplayMask kAgeMask("   ### ");
  static constexpr DisplayMask kTreesMask("     #### ");
  static constexpr DisplayMask kAreaMask("    ##0.0 ");
  static constexpr DisplayMask kDiameterMask("   #0.000 ");
  static constexpr DisplayMask kDensityMask("    ##0.0 ");
  static constexpr DisplayMask kScoreMask("  ###0 ");
  static constexpr DisplayMask kSpotsMask("    0.000 ");
  static constexpr DisplayMask kBeetleTreesMask("     0.000 ");
  const StandRecord& R = Stands[I];
  const bool removed = R.ThinCode == kCodeRemoved;
  TextRow row(row_);
  row.Text(FormatRight(R.ThinCode.Str(), "   & "));
  row.Cell(R.Age, kAgeMask);
  row.Cell(R.TPA, kTreesMask);
  row.Cell(R.BA, kAreaMask);
  row.Cell(R.QMD, kDiameterMask);
  if (removed) {
    row.Text(CenterText("-", 10));
  } else {
    row.Cell(R.SDI, kDensityMask);
  }
  AppendOutputCells(row, Columns(), [&R](int k) { return R.Totals[k]; });
  row.Blanks(1);
  const HazardOptions& spb = ctx_.params.SPB;
  if (!removed) {
    if (spb.AR) {
      row.Blanks(1);
      row.Cell(R.ARScore, kScoreMask);
      row.Text(R.ARRating.Str());
    }
    if (spb.MS) {
      row.Blanks(1);
      row.Cell(R.MSScore, kScoreMask);
      row.Text(R.MSRating.Str());
      row.Blanks(1);
    }
    if (spb.TX) {
      row.Blanks(1);
      row.Text(R.TXRating.Str());
      row.Cell(R.TXSpots, kSpotsMask);
      row.Cell(R.TXTrees, kBeetleTreesMask);
    }
  }
  WriteLine(row.View());
}

}  // namespace grovix
