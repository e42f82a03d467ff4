/*
 * Writes one age block of the "Full Tables" sheet, passing FullRow through every step so that each
 * begins where the previous one ended. The steps are linked by shared state. ExcelStandStock
 * records StockFirstRow and StockLastRow in WorkbookState for the sums in ExcelChartTotals.
 * NewExcelChart sets BlockStart and ExcelChartTotals sets LastCol, and ExcelShadeAgeBlock needs
 * both. A block is therefore written as head, class rows, totals, hazard sentences and then
 * shading.
 */
#include "reports/workbook_full_tables.h"

#include <string>

#include "engine/run/program_context.h"
#include "engine/services/checked_math.h"
#include "engine/services/display_mask.h"
#include "reports/workbook_block_head.h"
#include "reports/workbook_cells.h"
#include "reports/workbook_columns.h"

namespace grovix {

namespace {

// Alternating palette indexes set neighbouring age blocks apart.
constexpr std::int16_t kOddAgeColor = 34;
constexpr std::int16_t kEvenAgeColor = 35;
constexpr std::int16_t kSeparatorColor = 1;
// Shading reaches at least this column, even when the table is narrower.
constexpr std::int16_t kNarrowestShading = 11;  // blocks are shaded at least to column 11

// Strips leading and trailing blanks; for example, "  Low " gives "Low", and an empty or all-blank
// text gives "".
std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) {
    return "";
  }
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Removes trailing blanks only and keeps any leading ones; an all-blank text gives "".
std::string RightTrimmed(const std::string& text) {
  const auto last = text.find_last_not_of(' ');
  return last == std::string::npos ? "" : text.substr(0, last + 1);
}

// Writes plain, left-aligned text on Full Tables with no number format.
void Sentence(const ProgramContext& ctx, WorkbookState& wb, std::int16_t row, std::int16_t col,
              const std::string& text) {
  CellWrite(ctx, wb, row, col, text, false, "", kAlignLeft, kFullSheetName);
}

}  // namespace

void NewExcelChart(const ProgramContext& ctx, WorkbookState& wb, std::int16_t& FullRow,
                   std::int16_t& BlockStart, const StandArray& Stands, std::int16_t I) {
  WithErrorReport(ctx, wb, "NewExcelChart", [&] {
    // BlockStart is recorded before the head is written, so the later shading starts at the
    // block's first row.
    BlockStart = FullRow;
    WorksheetNamed(wb, kFullSheetName).Select();
    WriteBlockHead(ctx, wb, FullRow, Stands[I], I);
  });
}

void ExcelStandStock(const ProgramContext& ctx, WorkbookState& wb, std::int16_t& FullRow,
                     const StandArray& Stands, std::int16_t I) {
  WithErrorReport(ctx, wb, "ExcelStandStock", [&] {
    const StandRecord& S = Stands[I];
    const auto columns = SelectedOutputColumns(ctx.params);
    // StockFirstRow is the first class row. After the loop, StockLastRow is the row before
    // FullRow, so with no occupied classes (MinClass greater than MaxClass) it ends one row above
    // StockFirstRow, and TotalCellWrite turns that case into zeros.
    wb.StockFirstRow = FullRow;
    for (std::int16_t j = S.MinClass; j <= S.MaxClass; ++j) {
      WorksheetNamed(wb, kFullSheetName).Select();
      const DiameterClass& tree = S.DiameterClass[j];
      // Each row starts at column 2 with class, trees per acre, basal area and height, then the
      // selected outputs in SelectedOutputColumns order, each cell with side edges only.
      std::int16_t c = 2;
      auto cell = [&](const sheet::CellValue& value, const char* format) {
        TableCellWrite(wb, FullRow, c, value, format, false, true, kFullSheetName);
      };
      cell(j, "0");
      cell(tree.TPA, "0.0");
      cell(tree.BasalArea, "0.00");
      cell(tree.Height, "0.0");
      for (const OutputColumn& column : columns) {
        cell(tree.Member(column.member), column.format);
      }
      // One row per class: classes 8 to 12 starting at row 20 fill rows 20 to 24, and FullRow ends
      // at 25.
      FullRow = Add16(FullRow, 1);
    }
    wb.StockLastRow = Sub16(FullRow, 1);
  });
}

void ExcelChartTotals(const ProgramContext& ctx, WorkbookState& wb, std::int16_t& FullRow,
                      std::int16_t& LastCol) {
  WithErrorReport(ctx, wb, "ExcelChartTotals", [&] {
    const std::int16_t T = FullRow;
    const std::int16_t first = wb.StockFirstRow;
    const std::int16_t last = wb.StockLastRow;
    // LastCol starts at 2 and every writer advances it, so the columns match the class rows: the
    // label, a trees-per-acre sum, a basal-area sum, a blank under height, then one sum per
    // selected output.
    LastCol = 2;
    TableCellWrite(wb, T, LastCol, "Total", "0", true, true, kFullSheetName);
    TotalCellWrite(wb, T, LastCol, first, last, "0.0", true);
    TotalCellWrite(wb, T, LastCol, first, last, "0.00", true);
    TableCellWrite(wb, T, LastCol, " ", "0.0", true, true, kFullSheetName);
    for (const OutputColumn& column : SelectedOutputColumns(ctx.params)) {
      TotalCellWrite(wb, T, LastCol, first, last, column.format, true);
    }
  });
}

void ExcelHazardResults(const ProgramContext& ctx, WorkbookState& wb, std::int16_t& FullRow,
                        const StandArray& Stands, std::int16_t I) {
  const StandRecord& S = Stands[I];
  const HazardOptions& spb = ctx.params.SPB;
  // Nothing is written, and FullRow is left unchanged, for a removed component or when no hazard
  // model is selected.
  if (S.ThinCode == kCodeRemoved || !(spb.AR || spb.TX || spb.MS)) {
    return;
  }
  // A blank row comes before the bold title, and another follows it.
  FullRow = Add16(FullRow, 2);
  CellWrite(ctx, wb, FullRow, 2, "Southern Pine Beetle Hazard Rating Results:", true, "",
            kAlignLeft, kFullSheetName);
  FullRow = Add16(FullRow, 2);
  // The sentences go in the order AR, MS, TX, one row each, except TX, which takes two rows
  // because its loss projection continues in column 3 on the next row.
  if (spb.AR) {
    Sentence(ctx, wb, FullRow, 2,
             "The AR Hazard Score is " + FormatMask(S.ARScore, "###0") +
                 " which is interpreted as " + Trimmed(S.ARRating.Str()) + ".");
    FullRow = Add16(FullRow, 1);
  }
  if (spb.MS) {
    Sentence(ctx, wb, FullRow, 2,
             "The MS Hazard B score is " + FormatMask(S.MSScore, "###0") +
                 " which is interpreted as " + Trimmed(S.MSRating.Str()) + ".");
    FullRow = Add16(FullRow, 1);
  }
  if (spb.TX) {
    Sentence(ctx, wb, FullRow, 2,
             "The TX Hazard for a" + RightTrimmed(spb.LandformText) + " site is " +
                 Trimmed(S.TXRating.Str()) + ".  This means the the 5-year loss projection is " +
                 FormatMask(S.TXSpots, "0.000") + " spots/acre ");
    Sentence(ctx, wb, FullRow + 1, 3,
             "or " + FormatMask(S.TXTrees, "0.000") + " trees/acre with live beetles.");
    FullRow = Add16(FullRow, 2);
  }
}

void ExcelShadeAgeBlock(WorkbookState& wb, std::int16_t I, std::int16_t BlockStart,
                        std::int16_t& FullRow, std::int16_t LastCol) {
  sheet::Worksheet& sheet = HeldSheet(wb.FullSheet);
  FullRow = Add16(FullRow, 2);
  // For example, LastCol 9 shades to column 11, while LastCol 14 shades to column 14.
  const std::int16_t w = LastCol >= kNarrowestShading ? LastCol : kNarrowestShading;
  // The background runs from BlockStart to two rows below the incoming FullRow. The next row is a
  // dark separator, and FullRow ends just past it; for example, FullRow 30 shades up to row 32,
  // separates row 33 and returns 34.
  FillColor(sheet, BlockStart, 1, FullRow, w, I % 2 != 0 ? kOddAgeColor : kEvenAgeColor);
  FullRow = Add16(FullRow, 1);
  FillColor(sheet, FullRow, 1, FullRow, w, kSeparatorColor);
  FullRow = Add16(FullRow, 1);
}

}  // namespace grovix
