/*
 * Builds a sample workbook through the spreadsheet object model. It makes two filled worksheets,
 * then two scatter charts that read the summary sheet, and the second chart is overlaid with three
 * translucent band shapes. BuildSampleWorkbook sets the order: both sheets are renamed and filled
 * first, and the summary sheet is selected before each AddChart. Each new chart is renamed as
 * book.Sheets(2) right after it is added. AddBand converts scores with the value axis's current
 * scale, so it is called only after the chart has its source data.
 */
#include "sample_workbook.h"

namespace grovix::sheet::testing {

namespace {

void FillFullTables(Worksheet& full) {
  full.Cells(1, 1).SetValue("Grovix  Version 1.0.11");
  full.Cells(1, 1).Font().SetBold(true);
  full.Cells(1, 1).Font().SetSize(12);
  // Rows 1 to 4 are coloured across columns A to Z; row 1 also carries the bold version title.
  full.Range(full.Cells(1, 1), full.Cells(4, 26)).Interior().SetColorIndex(44);
  // B11 holds a two-line heading. Its text is set before the B9:B11 block is merged, so the merged
  // cell shows it.
  CellRange heading = full.Cells(11, 2);
  heading.SetWrapText(true);
  heading.Font().SetItalic(true);
  heading.SetHorizontalAlignment(kAlignCenter);
  heading.SetValue("DBH Class\n(inches)");
  CellRange block = full.Range(full.Cells(9, 2), full.Cells(11, 2));
  // Each of the four outer edges of B9:B11 gets a medium border before the merge.
  for (std::int16_t edge : {kEdgeLeft, kEdgeTop, kEdgeBottom, kEdgeRight}) {
    block.Borders(edge).SetWeight(kWeightMedium);
  }
  block.Merge();
  // Rows 12 to 14 get class 6, 7, 8 in B and 10.25, 20.5, 30.75 in C, shown as "0.0". Column AA
  // gets the row number itself, so AA15 sums to 12+13+14 = 39.
  for (int row = 12; row <= 14; ++row) {
    full.Cells(row, 2).SetValue(row - 6);
    full.Cells(row, 3).SetValue(10.25 * (row - 11));
    full.Cells(row, 3).SetNumberFormat("0.0");
    full.Cells(row, 27).SetValue(row);
  }
  // The totals row sums C12:C14, 61.5, in the same "0.0" format as the cells it adds.
  full.Cells(15, 3).SetValue("=sum(C12:C14)");
  full.Cells(15, 3).SetNumberFormat("0.0");
  full.Cells(15, 27).SetValue("=sum(AA12:AA14)");
  // The leading blanks of these texts are kept as written.
  full.Cells(16, 2).SetValue("   Low");
  full.Cells(17, 2).SetValue("The AR Hazard Score is   42 which is interpreted as Medium.");
  full.Range(full.Cells(18, 1), full.Cells(18, 11)).Interior().SetColorIndex(1);
  // One call sets width 10 on the first 100 columns of rows 1 to 1000.
  full.Range(full.Cells(1, 1), full.Cells(1000, 100)).SetColumnWidth(10);
}

// Fills summary rows 9 to 13. B holds a centred "N", C holds ages 10 to 30 in steps of 5, and G
// holds stand density indices in "0.000". H holds Arkansas scores and J a constant 0.007 in
// "0.0001". Row 7 holds the headings of C and G.
void FillSummaryTables(Worksheet& summary) {
  summary.Cells(7, 3).SetValue("Age (years)");
  summary.Cells(7, 7).SetValue("Stand Density Index");
  const double sdi[] = {120.5, 180.25, 240, 275.125, 300};
  const double ar[] = {12, 35, 64, 96, 131};
  for (int i = 0; i < 5; ++i) {
    int row = 9 + i;
    summary.Cells(row, 2).SetValue("N");
    summary.Cells(row, 2).SetHorizontalAlignment(kAlignCenter);
    summary.Cells(row, 3).SetValue(10 + 5 * i);
    summary.Cells(row, 7).SetValue(sdi[i]);
    summary.Cells(row, 7).SetNumberFormat("0.000");
    summary.Cells(row, 8).SetValue(ar[i]);
    summary.Cells(row, 10).SetValue(0.007);
    summary.Cells(row, 10).SetNumberFormat("0.0001");
  }
}

// Plots C7:C23 as x against the given y range, by columns. The ranges include heading row 7 and
// rows 14 to 23, which are left empty. Value tick labels use the "000" format.
void SetUpChart(Application& app, Chart& chart, Worksheet& summary, const char* y,
                const char* title, const char* axisTitle) {
  chart.SetChartType(kChartXYScatterLines);
  chart.SetHasLegend(false);
  chart.SetSourceData(app.Union(summary.Range("C7:C23"), summary.Range(y)), kPlotByColumns);
  chart.SetHasTitle(true);
  chart.ChartTitle().SetText(title);
  Axis& value = chart.Axes(kAxisValue, kPrimaryGroup);
  value.SetHasTitle(true);
  value.AxisTitle().SetCaption(axisTitle);
  value.TickLabels().SetNumberFormat("000");
  Axis& category = chart.Axes(kAxisCategory, kPrimaryGroup);
  category.SetHasTitle(true);
  category.AxisTitle().SetCaption("Age (years)");
}

}  // namespace

// Maps a score v to a vertical point position: (max − v) · InsideHeight / (max − min) + InsideTop.
// With max 140, min 0, height 280 and top 10, v = 100 lands at 40·2 + 10 = 90. The outline runs
// along the lower edge, up, back and down to its start. This closes a rectangle across the plot
// area's full inside width.
Shape& AddBand(Chart& chart, double upper, double lower, const std::string& name, int scheme) {
  const PlotArea& plot = chart.PlotArea();
  Axis& value = chart.Axes(kAxisValue);
  float scale =
      static_cast<float>(plot.InsideHeight() / (value.MaximumScale() - value.MinimumScale()));
  auto y = [&](double v) {
    return static_cast<float>((value.MaximumScale() - v) * scale + plot.InsideTop());
  };
  float left = static_cast<float>(plot.InsideLeft());
  float right = static_cast<float>(plot.InsideLeft() + plot.InsideWidth());
  FreeformBuilder builder = chart.Shapes().BuildFreeform(kEditingAuto, left, y(lower));
  builder.AddNodes(kSegmentLine, kEditingAuto, right, y(lower));
  builder.AddNodes(kSegmentLine, kEditingAuto, right, y(upper));
  builder.AddNodes(kSegmentLine, kEditingAuto, left, y(upper));
  builder.AddNodes(kSegmentLine, kEditingAuto, left, y(lower));
  Shape& shape = builder.ConvertToShape();
  shape.Fill().SetTransparency(0.85);
  shape.Fill().ForeColor().SetSchemeColor(scheme);
  shape.Line().ForeColor().SetSchemeColor(scheme);
  shape.Line().SetWeight(0.1);
  shape.SetName(name);
  return shape;
}

Workbook& BuildSampleWorkbook(Application& app) {
  Workbook& book = app.Workbooks().Add();
  book.Sheets("Sheet1").SetName("Full Tables");
  book.Sheets("Sheet2").SetName("Summary Tables");
  Worksheet& full = book.Worksheets("Full Tables");
  Worksheet& summary = book.Worksheets("Summary Tables");
  FillFullTables(full);
  FillSummaryTables(summary);
  summary.Select();
  Chart& sdi = app.AddChart();
  book.Sheets(2).SetName("SDI graph");
  SetUpChart(app, sdi, summary, "G7:G23", "Stand Density Index", "Stand Density Index");
  Chart& ar = app.AddChart();
  book.Sheets(2).SetName("AR SPB");
  SetUpChart(app, ar, summary, "H7:H23", "Arkansas SPB Rating", "Rating");
  ar.PlotArea().Fill().SetVisible(false);
  // The bands are clamped to the axis range. With min 0 and max 140, Low spans 100–140, Medium
  // 1–100 and High 0–1.
  double max = ar.Axes(kAxisValue).MaximumScale();
  double min = ar.Axes(kAxisValue).MinimumScale();
  AddBand(ar, max, std::max(100.0, min), "Low Risk", 3);
  AddBand(ar, std::min(100.0, max), std::max(1.0, min), "Medium Risk", 5);
  AddBand(ar, std::min(1.0, max), min, "High Risk", 2);
  // Series 1 is the plotted score line; it is named and drawn in colour 1 at weight 3, over the
  // bands.
  Series& series = ar.SeriesCollection(1);
  series.SetName("SPB Risk for this stand");
  series.Border().SetColor(1);
  series.Border().SetWeight(3);
  return book;
}

}  // namespace grovix::sheet::testing
