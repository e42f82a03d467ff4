#include "reports/workbook_setup.h"

#include "engine/run/desktop.h"
#include "engine/run/program_context.h"
#include "engine/run/progress_log.h"
#include "engine/services/checked_math.h"
#include "engine/services/display_mask.h"
#include "reports/spreadsheet/number_text.h"
#include "reports/spreadsheet/xlsx_file.h"
#include "reports/version_line.h"
#include "reports/workbook_cells.h"
#include "reports/workbook_summary.h"

namespace grovix {

namespace {

// Colour index of the header rows of "Full Tables", across columns 1 to 26.
constexpr std::int16_t kHeaderColor = 44;
constexpr std::int16_t kHeaderColorLastColumn = 26;
// The removed-component rows start this far below the first summary data row.
constexpr std::int16_t kRemovedRowsOffset = 18;
constexpr double kColumnWidth = 10;

void FailSetup(ProgramContext& ctx, bool& Failed) {
  const RuntimeError error = CurrentError();
  WriteLog(ctx, "Error in creating Excel Spreadsheet:  " + std::to_string(error.Number()));
  ctx.desktop.dialogs->ShowMessage(
      {.text = "ExcelSetup  " + error.Description() + ".  " + std::to_string(error.Number())});
  Failed = true;
}

// Takes the workbook's file for path: the early check that the file can be made there, before any
// table is computed, and the hold on the name for the whole run. Nothing is written there yet.
void TakeWorkbookFile(WorkbookState& wb, const std::string& path) {
  wb.OutputPath = path;
  if (const FileOutcome taken = wb.OutputFile.Begin(path); !taken) {
    sheet::RefuseFile(path, taken.reason);
  }
}

// The finished workbook takes the place of the file at its path.
void SaveWorkbookFile(WorkbookState& wb) {
  const std::string bytes = sheet::WorkbookFileBytes(*wb.ExcelBook, wb.OutputPath);
  wb.OutputFile.Write(bytes);
  if (const FileOutcome saved = wb.OutputFile.Commit(); !saved) {
    sheet::RefuseFile(wb.OutputPath, saved.reason);
  }
}

// The thinning history of a stand thinned before the run, on row r.
void ThinningHistoryRow(const ProgramContext& ctx, WorkbookState& wb, const std::string& SheetName,
                        std::int16_t r) {
  const RunParameters& p = ctx.params;
  CellWrite(ctx, wb, r, 1, "Times thinned:  " + FormatRight(p.TimesPrevThin, "##"), true, "",
            kAlignLeft, SheetName);
  CellWrite(ctx, wb, r, 4, "Age at last thinning:  " + FormatRight(p.AgeThinned, "##"), true, "",
            kAlignLeft, SheetName);
  if (p.ThinBA > 0) {
    CellWrite(ctx, wb, r, 7, "Basal area after last thinning:  " + FormatRight(p.ThinBA, "###.#"),
              true, "", kAlignLeft, SheetName);
  }
  if (p.ThinTS > 0) {
    CellWrite(ctx, wb, r, p.ThinBA > 0 ? 11 : 7,
              "Residual trees after last thinning:  " + FormatRight(p.ThinTS, "####"), true, "",
              kAlignLeft, SheetName);
  }
}

// The current stand on row s: surviving trees, basal area and trees planted, each when given.
void CurrentStandRow(const ProgramContext& ctx, WorkbookState& wb, const std::string& SheetName,
                     std::int16_t s) {
  const RunParameters& p = ctx.params;
  std::int16_t c = 2;
  if (p.TS > 0) {
    CellWrite(ctx, wb, s, c, "Surviving trees:  " + FormatRight(p.TS, "####"), true, "", kAlignLeft,
              SheetName);
    c = 6;
  }
  if (p.BA > 0) {
    CellWrite(ctx, wb, s, c, "Current basal area:  " + FormatRight(p.BA, "###.#"), true, "",
              kAlignCenter, SheetName);
    c = Add16(c, 3);
  }
  if (p.TP > 0) {
    CellWrite(ctx, wb, s, c, "Trees planted:  " + FormatRight(p.TP, "####"), true, "", kAlignCenter,
              SheetName);
  }
}

}  // namespace

void ExcelSheetHeader(const ProgramContext& ctx, WorkbookState& wb, const std::string& SheetName,
                      std::int16_t& Row) {
  const RunParameters& p = ctx.params;
  const std::int16_t r = Row;
  sheet::CellRange first = WorksheetNamed(wb, SheetName).Cells(r, 1);
  first.Font().SetBold(true);
  first.Font().SetSize(kCellFontSize);
  first.SetValue(VersionLine(*ctx.desktop.clock));

  CellWrite(ctx, wb, r + 1, 1,
            "SI (Base Age " + sheet::NumberText(p.BaseAge) + ")= " + FormatRight(p.SI, "##0"), true,
            "", kAlignLeft, SheetName);
  CellWrite(ctx, wb, r + 1, 6,
            p.StandIsThinned ? "Previously Thinned Stand" : "Previously Unthinned Stand", true, "",
            kAlignCenter, SheetName);
  std::int16_t s = Add16(r, 2);
  if (p.StandIsThinned) {
    ThinningHistoryRow(ctx, wb, SheetName, s);
    s = Add16(s, 1);
  }
  CurrentStandRow(ctx, wb, SheetName, s);
  Row = Add16(s, 2);
}

void ExcelSetup(ProgramContext& ctx, WorkbookState& wb, std::int16_t& FullRow,
                std::int16_t& SummaryRow, std::int16_t& RemovedRow, bool& Failed) {
  WriteLog(ctx, "ExcelSetup begun.");
  Failed = false;
  wb.ErrorReported = false;
  const std::string& OutputFile = ctx.params.OutputFile;
  try {
    wb.ExcelApp = std::make_unique<sheet::Application>();
    WriteLog(ctx, "ExcelSetup:  Excel application created.");
    wb.ExcelBook = &wb.ExcelApp->Workbooks().Add();
    WriteLog(ctx, "ExcelSetup:  Excel workbook added.");
    TakeWorkbookFile(wb, OutputFile);
    WriteLog(ctx, "ExcelSetup:  Excel workbook will be saved with name " + OutputFile);
    wb.FullSheet = &wb.ExcelBook->Worksheets(1);
    wb.SummarySheet = &wb.ExcelBook->Worksheets(2);
    FullRow = 1;
    SummaryRow = 1;

    sheet::Sheet& full = wb.ExcelBook->Sheets("Sheet1");
    full.SetName(kFullSheetName);
    full.Select();
    full.AsWorksheet().Range("A1").Select();
    sheet::Sheet& summary = wb.ExcelBook->Sheets("Sheet2");
    summary.Select();
    summary.SetName(kSummarySheetName);
    WriteLog(ctx, "ExcelSetup Spreadsheet pages given names.");

    ExcelSheetHeader(ctx, wb, kFullSheetName, FullRow);
    FillColor(WorksheetNamed(wb, kFullSheetName), 1, 1, FullRow - 1, kHeaderColorLastColumn,
              kHeaderColor);
    ExcelSheetHeader(ctx, wb, kSummarySheetName, SummaryRow);
    ExcelSummaryChartHeader(ctx, wb, SummaryRow);
    RemovedRow = Add16(SummaryRow, kRemovedRowsOffset);
    WriteLog(ctx, "ExcelSetup completed.");
  } catch (const ProgramEndUnwind&) {
    throw;
  } catch (...) {
    if (wb.ErrorReported) {
      throw;  // already reported by a writer; the program is ending
    }
    FailSetup(ctx, Failed);
  }
}

void ExcelFinishWorkbook(WorkbookState& wb, std::int16_t& RemovedRow) {
  const std::int16_t R = RemovedRow;
  WorksheetNamed(wb, kSummarySheetName).Select();
  const std::string legend[5] = {"Thinning Codes:", std::string(kCodeNoThin) + kLegendNoThin,
                                 std::string(kCodeBeforeThin) + kLegendBeforeThin,
                                 std::string(kCodeAfterThin) + kLegendAfterThin,
                                 std::string(kCodeRemoved) + kLegendRemoved};
  sheet::Worksheet& summary = WorksheetNamed(wb, kSummarySheetName);
  for (int n = 0; n < 5; ++n) {
    sheet::CellRange cell = summary.Cells(R + 1 + n, 2);
    cell.SetValue(legend[n]);
    cell.Font().SetItalic(true);
  }
  RemovedRow = Add16(R, 6);

  summary.Activate();
  summary.Range(summary.Cells(1, 1), summary.Cells(100, 100)).SetColumnWidth(kColumnWidth);
  sheet::Worksheet& full = WorksheetNamed(wb, kFullSheetName);
  full.Activate();
  full.Range(full.Cells(1, 1), full.Cells(1000, 100)).SetColumnWidth(kColumnWidth);
  // The wrapped column headings in their final widths: their rows grow to hold every line.
  summary.FitRowsToWrappedText();
  full.FitRowsToWrappedText();
  SaveWorkbookFile(wb);
  full.Activate();
  full.Range("a1").Select();
  ExcelCloseWorkbook(wb);
}

void ExcelCloseWorkbook(WorkbookState& wb) {
  if (wb.ExcelBook != nullptr && wb.ExcelBook->IsOpen()) {
    wb.ExcelBook->Close();
  }
  wb.OutputFile.Abandon();  // a workbook not saved leaves the file at its path as it was
  wb.ExcelBook = nullptr;
  wb.FullSheet = nullptr;
  wb.SummarySheet = nullptr;
}

}  // namespace grovix
