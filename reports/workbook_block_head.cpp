/*
 * Writes the head of one age block on the "Full Tables" sheet and moves FullRow past it: an age
 * row with the block title, trigger and target rows for unthinned and before-thinning records,
 * stand attributes with the Weibull parameters, and a three-row heading of base and selected
 * output columns. WriteBlockHead places each row relative to the row it was given. For a
 * before-thinning block starting at row 10, the attributes begin at row 14, the heading fills rows
 * 19 to 21, and FullRow ends at 22.
 */
#include "reports/workbook_block_head.h"

#include <optional>
#include <string>

#include "engine/run/program_context.h"
#include "engine/services/checked_math.h"
#include "engine/services/display_mask.h"
#include "reports/workbook_cells.h"
#include "reports/workbook_headings.h"

namespace grovix {

namespace {

// Columns 2 to 5 hold the base headings, so the output headings start at column 6.
constexpr std::int16_t kFirstOutputColumn = 6;

void Label(const ProgramContext& ctx, WorkbookState& wb, std::int16_t row, std::int16_t col,
           const std::string& text, std::int16_t align) {
  CellWrite(ctx, wb, row, col, text, true, "", align, kFullSheetName);
}

void Value(const ProgramContext& ctx, WorkbookState& wb, std::int16_t row, std::int16_t col,
           const sheet::CellValue& value, const std::string& format, std::int16_t align) {
  CellWrite(ctx, wb, row, col, value, false, format, align, kFullSheetName);
}

// Title of a block by its thinning code; none for an unknown code.
std::optional<std::string> BlockTitle(const std::string& code) {
  if (code == kCodeBeforeThin) {
    return "Before Thinning Information";
  }
  if (code == kCodeAfterThin) {
    return "After Thinning Information";
  }
  if (code == kCodeRemoved) {
    return "Component Removed from Thinning";
  }
  if (code == kCodeNoThin) {
    return "No Thinning This Year";
  }
  return std::nullopt;
}

// What sets off a thinning at this age; nothing for an unknown trigger kind.
std::optional<std::string> TriggerText(const RunParameters& p, std::int16_t I) {
  const double trigger = p.ThinTrigger[I];
  // The negated test treats zero, negative values and NaN alike as no thinning.
  if (!(trigger > 0)) {
    return "No thinning requested";
  }
  // For the hazard triggers the trigger value is taken through CInt as the class passed to
  // HazardClassWord.
  auto hazard = [&](const char* model) {
    return model + std::string(HazardClassWord(p.ThinTriggerMethod, CInt(trigger)));
  };
  switch (p.ThinTriggerMethod) {
    case kTriggerBasalArea:
      return "Basal Area (sqft/acre) > " + FormatRight(trigger, "###.#");
    case kTriggerTreesPerAcre:
      return "Trees per acre > " + FormatRight(trigger, "####.#");
    case kTriggerDensityIndex:
      return "Stand Density Index > " + FormatRight(trigger, "###.#");
    case kTriggerArkansas:
      return hazard("Arkansas SPB Hazard Rating at least ");
    case kTriggerTexas:
      return hazard("Texas SPB Hazard Rating at least ");
    case kTriggerMississippi:
      return hazard("Mississippi B SPB Hazard Rating at least ");
    default:
      // Returning nothing leaves the trigger value cell empty while the label is still written.
      return std::nullopt;
  }
}

// The density a thinning at this age leaves; nothing for an unknown target kind.
std::optional<std::string> TargetText(const RunParameters& p, std::int16_t I) {
  const double target = p.ThinTarget[I];
  switch (p.ThinMethod) {
    case kTargetBasalArea:
      return "Basal Area (sqft/acre) = " + FormatRight(target, "###.#");
    case kTargetTreesPerAcre:
      return "Trees per Acre =  " + FormatRight(target, "####.#");
    case kTargetDensityIndex:
      return "Stand Density Index = " + FormatRight(target, "###.#");
    default:
      return std::nullopt;
  }
}

// Trigger and target rows r0 + 1 and r0 + 2 of a before-thinning or unthinned block.
void ThinningRows(const ProgramContext& ctx, WorkbookState& wb, std::int16_t r0, std::int16_t I,
                  std::int16_t& FullRow) {
  Label(ctx, wb, r0 + 1, 1, "Thinning Trigger:  ", kAlignLeft);
  if (auto trigger = TriggerText(ctx.params, I)) {
    Value(ctx, wb, r0 + 1, 3, *trigger, "", kAlignLeft);
  }
  // FullRow moves to the target row even when the trigger is not set, so that row is left empty.
  FullRow = Add16(r0, 2);
  // The target row is written only for a set trigger.
  if (ctx.params.ThinTrigger[I] > 0) {
    Label(ctx, wb, r0 + 2, 1, "Thinning Target:  ", kAlignLeft);
    if (auto target = TargetText(ctx.params, I)) {
      Value(ctx, wb, r0 + 2, 3, *target, "", kAlignLeft);
    }
  }
}

// Stand attributes from row d: dominant height and mean diameter always, the rest and the
// Weibull parameters except for a removed component.
void AttributeRows(const ProgramContext& ctx, WorkbookState& wb, std::int16_t d,
                   const StandRecord& S, bool removed) {
  auto attribute = [&](std::int16_t row, const char* label, double value, const char* format) {
    Label(ctx, wb, row, 3, label, kAlignRight);
    Value(ctx, wb, row, 4, value, format, kAlignCenter);
  };
  attribute(d, "Dominant Height=", S.HD, "0.0");
  attribute(d + 1, "Quadratic Mean DBH=", S.QMD, "0.000");
  // A removed component stops after two attributes, which leaves only a three-row gap before its
  // heading.
  if (removed) {
    return;
  }
  attribute(d + 2, "93rd Percentile=", S.D93, "0.000");
  attribute(d + 3, "Stand Density Index=", S.SDI, "0.0");
  // The Weibull label shares the first attribute row; A, B and C fill the three rows below it in
  // columns 8 and 9.
  Label(ctx, wb, d, 9, "Weibull Parameters", kAlignCenter);
  const char* names[3] = {"A=", "B=", "C="};
  const double values[3] = {S.Weibull.A, S.Weibull.B, S.Weibull.C};
  for (int n = 0; n < 3; ++n) {
    const auto row = static_cast<std::int16_t>(d + 1 + n);
    Label(ctx, wb, row, 8, names[n], kAlignCenter);
    Value(ctx, wb, row, 9, values[n], "0.000", kAlignCenter);
  }
}

// The three heading rows from R: the base columns 2 to 5 and the selected outputs, with a
// medium top and bottom edge along the whole heading area.
void HeadingRows(const ProgramContext& ctx, WorkbookState& wb, std::int16_t R) {
  sheet::Worksheet& sheet = HeldSheet(wb.FullSheet);
  const char* base[4] = {"DBH Class (inches)", "Stems per acre", "Basal Area (sqft./ac.)",
                         "Average Height (feet)"};
  for (std::int16_t n = 0; n < 4; ++n) {
    // Each base heading spans rows R to R+2 within its single column.
    HeadingWrite(wb, sheet, kFullSheetName, R, R + 2, 2 + n, 2 + n, base[n], true, true);
  }
  // The return value is used as the first column past the output headings, so the edges run from
  // column 2 to c-1.
  const std::int16_t c = WriteOutputHeadings(wb, sheet, kFullSheetName, ctx.params, R,
                                             kFirstOutputColumn, kFullTableWords);
  MediumEdge(sheet.Range(sheet.Cells(R, 2), sheet.Cells(R, c - 1)), sheet::kEdgeTop);
  MediumEdge(sheet.Range(sheet.Cells(R + 2, 2), sheet.Cells(R + 2, c - 1)), sheet::kEdgeBottom);
}

}  // namespace

void WriteBlockHead(const ProgramContext& ctx, WorkbookState& wb, std::int16_t& FullRow,
                    const StandRecord& S, std::int16_t I) {
  const std::int16_t r0 = FullRow;
  const std::string code = S.ThinCode.Str();
  Label(ctx, wb, r0, 1, "Age=", kAlignCenter);
  Value(ctx, wb, r0, 3, S.Age, "", kAlignCenter);
  if (auto title = BlockTitle(code)) {
    Label(ctx, wb, r0, 6, *title, kAlignCenter);
  }
  // Without thinning rows, FullRow goes from r0+1 to r0+3 after the two-row gap; with them, it
  // goes from r0+2 to r0+4.
  FullRow = Add16(r0, 1);
  if (code == kCodeNoThin || code == kCodeBeforeThin) {
    ThinningRows(ctx, wb, r0, I, FullRow);
  }
  FullRow = Add16(FullRow, 2);
  const std::int16_t d = FullRow;
  const bool removed = code == kCodeRemoved;
  AttributeRows(ctx, wb, d, S, removed);
  // The attributes fill four rows and leave one blank row, or two rows and one blank row for a
  // removed component, before the heading.
  const std::int16_t R = Add16(d, removed ? 3 : 5);
  HeadingRows(ctx, wb, R);
  // FullRow ends on the first row after the three heading rows.
  FullRow = Add16(R, 3);
}

}  // namespace grovix
