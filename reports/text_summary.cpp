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
  row_ = FormatRight(R.ThinCode.Str(), "   & ");
  AppendFormatRight(row_, R.Age, kAgeMask);
  AppendFormatRight(row_, R.TPA, kTreesMask);
  AppendFormatRight(row_, R.BA, kAreaMask);
  AppendFormatRight(row_, R.QMD, kDiameterMask);
  if (removed) {
    row_ += CenterText("-", 10);
  } else {
    AppendFormatRight(row_, R.SDI, kDensityMask);
  }
  AppendOutputCells(row_, OutputColumns(ctx_.params), [&R](int k) { return R.Totals[k]; });
  row_ += ' ';
  const HazardOptions& spb = ctx_.params.SPB;
  if (!removed) {
    if (spb.AR) {
      row_ += ' ';
      AppendFormatRight(row_, R.ARScore, kScoreMask);
      row_ += R.ARRating.Str();
    }
    if (spb.MS) {
      row_ += ' ';
      AppendFormatRight(row_, R.MSScore, kScoreMask);
      row_ += R.MSRating.Str();
      row_ += ' ';
    }
    if (spb.TX) {
      row_ += ' ';
      row_ += R.TXRating.Str();
      AppendFormatRight(row_, R.TXSpots, kSpotsMask);
      AppendFormatRight(row_, R.TXTrees, kBeetleTreesMask);
    }
  }
  WriteLine(row_);
}

}  // namespace grovix
