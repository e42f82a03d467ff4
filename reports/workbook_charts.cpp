/*
 * Builds the chart sheets from rows 7 to 23 of the summary sheet. Each ChartLayout gives a sheet
 * name, x and y ranges, titles and a tick format, and AddChart turns one layout into an XY scatter
 * chart with lines. The four stand charts read fixed columns. The two hazard charts take their y
 * column from WorkbookState (SummaryARColumn and SummaryMSColumn) and carry a RiskChart; for
 * these, AddChart hides the plot fill, has DrawRiskBands lay translucent rectangles from
 * RiskBandShapes over the plot area, and restyles the score series. ExcelGraphs needs an open
 * application and workbook.
 */
#include "reports/workbook_charts.h"

#include <cstdint>
#include <optional>
#include <string>

#include "engine/run/program_context.h"
#include "reports/workbook_risk_bands.h"

namespace grovix {

namespace {

// Summary rows every chart plots, whatever rows the summary filled.
constexpr int kFirstPlottedRow = 7;
// The score range for a hazard chart covers these rows, the same rows as the fixed "C7:C23" x
// ranges, so each score lines up with its age.
constexpr int kLastPlottedRow = 23;

// Look of a band and of the hazard score line.
constexpr double kBandTransparency = 0.85;
// Band outlines use a hairline weight in the band's own colour, while the score line is colour
// index 1 at weight 3.
constexpr double kBandLineWeight = 0.1;
constexpr long kScoreLineColor = 1;
constexpr int kScoreLineWeight = 3;

// A null yRange makes AddChart plot the scoreColumn it is given over rows 7 to 23. A set risk adds
// the bands and the styled score series.
struct ChartLayout {
  const char* sheetName;
  const char* xRange;
  const char* yRange;  // nullptr: the column of a hazard score
  const char* title;
  const char* valueTitle;
  const char* tickFormat;
  std::optional<RiskChart> risk;
};

// The stand charts all plot against column C and differ in their y column (D trees per acre, E
// basal area, F quadratic mean diameter, G density index) and in their tick format.
constexpr ChartLayout kStandCharts[4] = {
    {"SDI graph", "C7:C23", "G7:G23", "Stand Density Index", "Stand Density Index", "000", {}},
    {"BA graph", "C7:C23", "E7:E23", "Basal Area", "Basal Area (sq. ft. per acre)", "000", {}},
    {"QMD graph",
     "C7:C23",
     "F7:F23",
     "Quadratic Mean Diameter",
     "Quadratic Mean Diameter (inches)",
     "00.0",
     {}},
    {"TPA graph", "C7:C23", "D7:D23", "Trees per Acre", "Trees per Acre", "000", {}},
};
// The hazard layouts leave yRange null, so the score column is read from WorkbookState when the
// chart is made.
constexpr ChartLayout kArkansasChart = {
    "AR SPB", "c7:c23", nullptr, "Arkansas SPB Rating", "Rating", "000", RiskChart::Arkansas};
constexpr ChartLayout kMississippiChart = {"MS SPB",
                                           "c7:c23",
                                           nullptr,
                                           "Mississippi Hazard B Rating",
                                           "Rating",
                                           "000",
                                           RiskChart::Mississippi};

// The translucent risk bands across the plot area, in drawing order.
void DrawRiskBands(sheet::Chart& chart, RiskChart risk) {
  // The band positions depend on the plot area's inside box and on the value axis scale. AddChart
  // calls this only after the data, titles and axes are set, so the geometry read here is that of
  // the finished chart.
  const sheet::Axis& value = chart.Axes(sheet::kAxisValue, sheet::kPrimaryGroup);
  const sheet::PlotArea& plot = chart.PlotArea();
  PlotGeometry geometry;
  geometry.InsideHeight = static_cast<float>(plot.InsideHeight());
  geometry.InsideLeft = static_cast<float>(plot.InsideLeft());
  geometry.InsideWidth = static_cast<float>(plot.InsideWidth());
  geometry.InsideTop = static_cast<float>(plot.InsideTop());
  geometry.MaximumScale = static_cast<float>(value.MaximumScale());
  geometry.MinimumScale = static_cast<float>(value.MinimumScale());
  // Each band is a closed freeform drawn from bottom-left to bottom-right, top-right, top-left and
  // back to bottom-left, then turned into a shape.
  for (const RiskBandShape& band : RiskBandShapes(risk, geometry)) {
    sheet::FreeformBuilder freeform =
        chart.Shapes().BuildFreeform(sheet::kEditingAuto, band.Left, band.Bottom);
    freeform.AddNodes(sheet::kSegmentLine, sheet::kEditingAuto, band.Right, band.Bottom);
    freeform.AddNodes(sheet::kSegmentLine, sheet::kEditingAuto, band.Right, band.Top);
    freeform.AddNodes(sheet::kSegmentLine, sheet::kEditingAuto, band.Left, band.Top);
    freeform.AddNodes(sheet::kSegmentLine, sheet::kEditingAuto, band.Left, band.Bottom);
    sheet::Shape& shape = freeform.ConvertToShape();
    // Fill and outline share the band's scheme colour; the fill is 85% transparent, so whatever
    // lies under a band shows through it. Each shape takes its band's name.
    shape.Fill().SetTransparency(kBandTransparency);
    shape.Fill().ForeColor().SetSchemeColor(band.SchemeColor);
    shape.Line().ForeColor().SetSchemeColor(band.SchemeColor);
    shape.Line().SetWeight(kBandLineWeight);
    shape.SetName(band.Name);
  }
}

void AddChart(WorkbookState& wb, const ChartLayout& layout, std::int16_t scoreColumn) {
  // The new chart is taken as sheet 2 of the workbook and renamed there; the next chart then takes
  // sheet 2 in its turn.
  sheet::Chart& chart = wb.ExcelApp->AddChart();
  wb.ExcelBook->Sheets(2).SetName(layout.sheetName);

  sheet::Worksheet& summary = HeldSheet(wb.SummarySheet);
  const sheet::CellRange x = summary.Range(layout.xRange);
  // For the stand charts, scoreColumn is passed as 0 and goes unread, because each of them has its
  // own yRange.
  const sheet::CellRange y = layout.yRange != nullptr
                                 ? summary.Range(layout.yRange)
                                 : summary.Range(summary.Cells(kFirstPlottedRow, scoreColumn),
                                                 summary.Cells(kLastPlottedRow, scoreColumn));
  chart.SetChartType(sheet::kChartXYScatterLines);
  chart.SetHasLegend(false);
  // x and y are joined with Union and plotted by columns, so the y column becomes the series drawn
  // against the ages in column C.
  chart.SetSourceData(wb.ExcelApp->Union(x, y), sheet::kPlotByColumns);
  chart.SetHasTitle(true);
  chart.ChartTitle().SetText(layout.title);
  // Hazard charts get no plot-area fill, which leaves the bands as the only background.
  if (layout.risk) {
    chart.PlotArea().Fill().SetVisible(false);
  }
  sheet::Axis& value = chart.Axes(sheet::kAxisValue, sheet::kPrimaryGroup);
  value.SetHasTitle(true);
  value.AxisTitle().SetCaption(layout.valueTitle);
  value.TickLabels().SetNumberFormat(layout.tickFormat);
  sheet::Axis& category = chart.Axes(sheet::kAxisCategory, sheet::kPrimaryGroup);
  category.SetHasTitle(true);
  category.AxisTitle().SetCaption("Age (years)");

  // The bands are drawn first; then series 1, the hazard score, is renamed and given the heavy
  // black-index line.
  if (layout.risk) {
    DrawRiskBands(chart, *layout.risk);
    sheet::Series& score = chart.SeriesCollection(1);
    score.SetName("SPB Risk for this stand");
    score.Border().SetColor(kScoreLineColor);
    score.Border().SetWeight(kScoreLineWeight);
  }
}

}  // namespace

void ExcelGraphs(const ProgramContext& ctx, WorkbookState& wb) {
  // Refuse is called when either the application or the workbook pointer is null, before any chart
  // is added.
  if (wb.ExcelApp == nullptr || wb.ExcelBook == nullptr) {
    sheet::Refuse("No workbook is open");
  }
  // The four stand charts are made on every run.
  for (const ChartLayout& layout : kStandCharts) {
    AddChart(wb, layout, 0);
  }
  // Each hazard chart is added only when its model is selected in the run parameters.
  if (ctx.params.SPB.AR) {
    AddChart(wb, kArkansasChart, wb.SummaryARColumn);
  }
  if (ctx.params.SPB.MS) {
    AddChart(wb, kMississippiChart, wb.SummaryMSColumn);
  }
}

}  // namespace grovix
