/*
 * Writes the "Summary Tables" sheet. ExcelSummaryChartHeader writes three rows of headings: the
 * six base columns from column 2, the selected outputs from column 8, then the selected hazard
 * models. ExcelSummaryChart writes one data row per stand, and its Put and Skip calls must step
 * through the columns in the same order as those headings. The header takes the sheet through
 * HeldSheet(wb.SummarySheet), so the set-up must already have stored that pointer. Both calls run
 * under WithErrorReport.
 */
#include "reports/workbook_summary.h"

#include "engine/run/program_context.h"
#include "engine/services/checked_math.h"
#include "reports/workbook_cells.h"
#include "reports/workbook_columns.h"
#include "reports/workbook_headings.h"

namespace grovix {

namespace {

// The six base headings fill columns 2 to 7 (2 + n for n = 0 to 5), so the outputs start at column
// 8.
constexpr std::int16_t kFirstOutputColumn = 8;

// Number formats of the summary cells.
constexpr const char* kWhole = "0";
constexpr const char* kThreeDecimals = "0.000";
// Texas loss projections: four decimals, so 0.007 spots per acre shows as 0.0070.
constexpr const char* kTexasLossFormat = "0.0001";

// Heading n goes in column 2 + n, in the same order in which ExcelSummaryChart puts the row's
// first six cells.
const char* const kBaseHeadings[6] = {"Thin Code",
                                      "Age (years)",
                                      "Stems per Acre",
                                      "Basal Area (sqft./ac.)",
                                      "Quadratic Mean DBH (inches)",
                                      "Stand Density Index"};

// Headings of the selected hazard models from column c; returns the column after them.
std::int16_t HazardHeadings(WorkbookState& wb, sheet::Worksheet& sheet, const HazardOptions& spb,
                            std::int16_t R, std::int16_t c) {
  const std::string name = kSummarySheetName;
  const std::int16_t first = c;
  // Each of these models takes two columns: its name is merged across c and c + 1 on row R + 1,
  // with Score and Class below it on row R + 2.
  auto scoreAndClass = [&](const char* model) {
    HeadingWrite(wb, sheet, name, R + 1, R + 1, c, c + 1, model, true, true);
    HeadingWrite(wb, sheet, name, R + 2, R + 2, c, c, "Score", false, true);
    HeadingWrite(wb, sheet, name, R + 2, R + 2, c + 1, c + 1, "Class", true, false);
    c = Add16(c, 2);
  };
  if (spb.AR) {
    scoreAndClass("AR Hazard");
  }
  if (spb.MS) {
    scoreAndClass("MS Hazard B");
  }
  // Texas takes three columns (class, spots and trees), so c moves on by 3.
  if (spb.TX) {
    HeadingWrite(wb, sheet, name, R + 1, R + 1, c, c + 2, "TX Hazard", true, true);
    HeadingWrite(wb, sheet, name, R + 2, R + 2, c, c, "Class", false, true);
    HeadingWrite(wb, sheet, name, R + 2, R + 2, c + 1, c + 1, "Spots/ac.", false, false);
    HeadingWrite(wb, sheet, name, R + 2, R + 2, c + 2, c + 2, "Trees/ac.", true, false);
    c = Add16(c, 3);
  }
  // The group heading is written only when at least one model was selected. For example, AR and TX
  // from column 20 leave c at 25, and the heading spans columns 20 to 24.
  if (c > first) {
    HeadingWrite(wb, sheet, name, R, R, first, c - 1, "SPB Hazard Models", true, true);
  }
  return c;
}

// Writes the cells of one summary row from column 2 on, each looked up afresh by sheet name.
class SummaryRowCells {
 public:
  SummaryRowCells(WorkbookState& wb, std::int16_t row) : wb_(wb), row_(row) {}

  std::int16_t Column() const { return c_; }
  // Writes at the current column and then moves one column right, so the order of Put and Skip
  // calls is the row's layout. It returns the cell so the caller can style it further.
  sheet::CellRange Put(const sheet::CellValue& value, const char* format) {
    sheet::CellRange cell = WorksheetNamed(wb_, kSummarySheetName).Cells(row_, c_);
    cell.SetValue(value);
    if (format != nullptr) {
      cell.SetNumberFormat(format);
    }
    Skip();
    return cell;
  }
  void Skip() { c_ = Add16(c_, 1); }

 private:
  WorkbookState& wb_;
  std::int16_t row_;
  std::int16_t c_ = 2;
};

// Follows the heading order AR, MS, TX. The AR and MS score columns are recorded in wb before
// those scores are written.
void HazardCells(WorkbookState& wb, SummaryRowCells& cells, const HazardOptions& spb,
                 const StandRecord& S) {
  if (spb.AR) {
    wb.SummaryARColumn = cells.Column();
    cells.Put(S.ARScore, kWhole);
    cells.Put(S.ARRating.Str(), nullptr);
  }
  if (spb.MS) {
    wb.SummaryMSColumn = cells.Column();
    cells.Put(S.MSScore, kWhole);
    cells.Put(S.MSRating.Str(), nullptr);
  }
  if (spb.TX) {
    cells.Put(S.TXRating.Str(), kWhole);
    cells.Put(S.TXSpots, kTexasLossFormat);
    cells.Put(S.TXTrees, kTexasLossFormat);
  }
}

}  // namespace

void ExcelSummaryChartHeader(const ProgramContext& ctx, WorkbookState& wb,
                             std::int16_t& SummaryRow) {
  WithErrorReport(ctx, wb, "ExcelSummaryChartHeader", [&] {
    const std::int16_t R = SummaryRow;
    WorksheetNamed(wb, kSummarySheetName).Select();
    sheet::Worksheet& sheet = HeldSheet(wb.SummarySheet);
    for (std::int16_t n = 0; n < 6; ++n) {
      HeadingWrite(wb, sheet, kSummarySheetName, R, R + 2, 2 + n, 2 + n, kBaseHeadings[n], true,
                   true);
    }
    const std::int16_t c = WriteOutputHeadings(wb, sheet, kSummarySheetName, ctx.params, R,
                                               kFirstOutputColumn, kSummaryTableWords);
    HazardHeadings(wb, sheet, ctx.params.SPB, R, c);
    // Rows R to R + 2 hold the headings, so data starts at R + 4.
    SummaryRow = Add16(R, 4);
  });
}

void ExcelSummaryChart(const ProgramContext& ctx, WorkbookState& wb, std::int16_t& Row,
                       const StandArray& Stands, std::int16_t I) {
  WithErrorReport(ctx, wb, "ExcelSummaryChart", [&] {
    const std::int16_t r = Row;
    const StandRecord& S = Stands[I];
    // A removed component gets no SDI and no hazard cells.
    const bool removed = S.ThinCode == kCodeRemoved;
    WorksheetNamed(wb, kSummarySheetName).Select();
    SummaryRowCells cells(wb, r);
    cells.Put(S.ThinCode.Str(), nullptr).SetHorizontalAlignment(kAlignCenter);
    cells.Put(S.Age, kWhole);
    cells.Put(S.TPA, kWhole);
    cells.Put(S.BA, kWhole);
    cells.Put(S.QMD, kThreeDecimals);
    // The skip leaves the SDI cell blank, so the output totals still sit under their headings.
    if (removed) {
      cells.Skip();
    } else {
      cells.Put(S.SDI, kThreeDecimals);
    }
    // Puts each selected output's stand total in the order that SelectedOutputColumns gives.
    for (const OutputColumn& column : SelectedOutputColumns(ctx.params)) {
      cells.Put(S.Totals[column.member], column.format);
    }
    if (!removed) {
      HazardCells(wb, cells, ctx.params.SPB, S);
    }
    // Row moves on only once the whole row is written; an error leaves Row unchanged.
    Row = Add16(r, 1);
  });
}

}  // namespace grovix
