/*
 * Checks the chart sheets that a finished workbook carries and what each chart holds. The fixture
 * writes nine unthinned ages whose density and hazard scores rise with the age index. It then
 * finishes the run and reads the saved file back. The tests check the order of the sheets, the raw
 * chart parts inside the saved zip, and each chart's series, axes, titles and shapes. For the
 * hazard charts, the expected bands come from RiskBandShapes, fed with the saved chart's own plot
 * geometry and value-axis scale, so the band positions follow whatever scale the chart was saved
 * with.
 */
#include "reports/workbook_charts.h"

#include <cmath>

#include "reports/spreadsheet/zip_archive.h"
#include "reports/workbook_risk_bands.h"
#include "tests/reports/workbook_fixture.h"

namespace grovix::testing {
namespace {

// Reads back the chart sheets of a whole run rather than calling the chart writer directly.
class ChartSheets : public WorkbookFixture {
 protected:
  // Nine unthinned ages with rising hazard scores, then the charts, the legend and the save.
  sheet::Workbook& NineAgesFinished() {
    // Start must come before any rows are written, because it sets up the workbook that SummaryRow
    // and Finish use.
    Start();
    StandArray stands;
    for (std::int16_t i = 0; i <= 8; ++i) {
      // Ages run from 10 to 50 in steps of 5, each with classes 5 to 6, so index 0 is age 10 and
      // index 8 is age 50.
      stands[i] = SampleStand("N", static_cast<std::int16_t>(10 + 5 * i), 5, 6);
      stands[i].ARScore = 20 + 15 * i;  // 20 to 140
      stands[i].MSScore = 50 + 25 * i;  // 50 to 250
      // SDI runs from 100 to 180, which gives the SDI chart's first point (10, 100).
      stands[i].SDI = 100 + 10 * i;
      // Each index adds one before/after summary row, and the charts take those rows as their
      // source, so there is one point per age.
      output.SummaryRow(SummaryRows::BeforeAfter, stands, i);
    }
    // Finished runs Finish and then reopens OutputFile, so the tests see the saved file, not the
    // live workbook.
    return Finished();
  }
  static std::vector<std::string> SheetNames(sheet::Workbook& book) {
    std::vector<std::string> names;
    // Sheet positions are 1-based and run up to SheetCount.
    for (int n = 1; n <= book.SheetCount(); ++n) {
      names.push_back(book.Sheets(n).Name());
    }
    return names;
  }
};

TEST_F(ChartSheets, FourStandChartsBetweenTheTableSheets) {
  // Only the Texas model is selected, and the expected list below holds no hazard chart, so the
  // chart sheets are just the four stand charts.
  ctx().params.SPB.TX = true;  // the Texas model gets no chart
  sheet::Workbook& book = NineAgesFinished();
  EXPECT_EQ(SheetNames(book),
            (std::vector<std::string>{"Full Tables", "TPA graph", "QMD graph", "BA graph",
                                      "SDI graph", "Summary Tables"}));
  // Each chart is saved as a scatter chart with lines and markers.
  int charts = 0;
  // Reads the saved file as a zip to see each part's raw XML, which the read-back object model
  // does not expose.
  for (const auto& [name, part] : sheet::ReadZipFile(ctx().params.OutputFile)) {
    // rfind starting at position 0 only matches at the start, so this is a prefix test on the part
    // name.
    if (name.rfind("xl/charts/chart", 0) == 0) {
      ++charts;
      EXPECT_NE(part.find("<c:scatterStyle val=\"lineMarker\""), std::string::npos) << name;
    }
  }
  // One part for each of the TPA, QMD, BA and SDI charts.
  EXPECT_EQ(charts, 4);
  const sheet::Chart& sdi = book.Sheets("SDI graph").AsChart();
  EXPECT_FALSE(sdi.HasLegend());
  EXPECT_TRUE(sdi.HasTitle());
  EXPECT_EQ(sdi.ChartTitle().Text(), "Stand Density Index");
  ASSERT_EQ(sdi.SeriesCount(), 1);
  const sheet::Series& series = sdi.SeriesCollection(1);
  ASSERT_TRUE(series.XValues().has_value());
  // Rows 7 to 23 are the source; headings and the empty row 8 carry no points.
  EXPECT_GE(series.XValues()->firstRow, 7);
  // Column 3 holds the age in the summary rows; the y column tells the charts apart: 4 for TPA, 6
  // for QMD, 7 for SDI, 8 for AR and 10 for MS.
  EXPECT_EQ(series.XValues()->firstColumn, 3);
  EXPECT_EQ(series.YValues().firstColumn, 7);
  EXPECT_LE(series.YValues().lastRow, 23);
  // Nine points, one per written age.
  EXPECT_EQ(series.Points().size(), 9u);
  EXPECT_EQ(series.Points().front(), (sheet::ChartPoint{10, 100}));
  const sheet::Axis& value = sdi.Axes(sheet::kAxisValue);
  EXPECT_TRUE(value.HasTitle());
  EXPECT_EQ(value.AxisTitle().Caption(), "Stand Density Index");
  EXPECT_EQ(value.TickLabels().NumberFormat(), "000");
  EXPECT_EQ(sdi.Axes(sheet::kAxisCategory).AxisTitle().Caption(), "Age (years)");
  // Only the hazard charts carry band shapes, so a stand chart has none.
  EXPECT_EQ(sdi.Shapes().Count(), 0);
  // A stand chart keeps its plot fill, while a hazard chart hides it (see ExpectBands) so that the
  // bands show through.
  EXPECT_TRUE(sdi.PlotArea().Fill().Visible());

  const sheet::Chart& qmd = book.Sheets("QMD graph").AsChart();
  EXPECT_EQ(qmd.ChartTitle().Text(), "Quadratic Mean Diameter");
  EXPECT_EQ(qmd.Axes(sheet::kAxisValue).AxisTitle().Caption(), "Quadratic Mean Diameter (inches)");
  EXPECT_EQ(qmd.Axes(sheet::kAxisValue).TickLabels().NumberFormat(), "00.0");
  EXPECT_EQ(qmd.SeriesCollection(1).YValues().firstColumn, 6);
  EXPECT_EQ(book.Sheets("BA graph").AsChart().Axes(sheet::kAxisValue).AxisTitle().Caption(),
            "Basal Area (sq. ft. per acre)");
  EXPECT_EQ(book.Sheets("TPA graph").AsChart().SeriesCollection(1).YValues().firstColumn, 4);
}

// The bands a chart should carry for the scale it was saved with.
void ExpectBands(const sheet::Chart& chart, RiskChart risk, const std::vector<std::string>& names) {
  // Rebuilds the geometry that RiskBandShapes takes from the saved chart: the inside rectangle of
  // the plot and the value-axis limits. This lets the expected bands match the scale the chart was
  // actually saved with.
  const sheet::PlotArea& plot = chart.PlotArea();
  PlotGeometry geometry;
  geometry.InsideLeft = static_cast<float>(plot.InsideLeft());
  geometry.InsideTop = static_cast<float>(plot.InsideTop());
  geometry.InsideWidth = static_cast<float>(plot.InsideWidth());
  geometry.InsideHeight = static_cast<float>(plot.InsideHeight());
  geometry.MaximumScale = static_cast<float>(chart.Axes(sheet::kAxisValue).MaximumScale());
  geometry.MinimumScale = static_cast<float>(chart.Axes(sheet::kAxisValue).MinimumScale());
  const auto bands = RiskBandShapes(risk, geometry);
  // Both counts are asserted first, because the loop below indexes names and bands by shape
  // position.
  ASSERT_EQ(chart.Shapes().Count(), static_cast<int>(names.size()));
  ASSERT_EQ(bands.size(), names.size());
  // Shapes are numbered from 1 and bands from 0, hence the n - 1.
  for (int n = 1; n <= chart.Shapes().Count(); ++n) {
    const sheet::Shape& shape = chart.Shapes().Item(n);
    const RiskBandShape& band = bands[static_cast<std::size_t>(n - 1)];
    SCOPED_TRACE(shape.Name());
    EXPECT_EQ(shape.Name(), names[static_cast<std::size_t>(n - 1)]);
    EXPECT_NEAR(shape.Fill().Transparency(), 0.85, 1e-6);
    EXPECT_EQ(shape.Fill().ForeColor().SchemeColor(), band.SchemeColor);
    EXPECT_EQ(shape.Line().ForeColor().SchemeColor(), band.SchemeColor);
    EXPECT_NEAR(shape.Line().Weight(), 0.1, 1e-6);
    // A band stores its left, right, top and bottom edges, while a shape has a position and a
    // size, so width and height are compared as edge differences.
    EXPECT_NEAR(shape.Left(), band.Left, 0.01);
    EXPECT_NEAR(shape.Width(), band.Right - band.Left, 0.01);
    EXPECT_NEAR(shape.Top(), band.Top, 0.01);
    EXPECT_NEAR(shape.Height(), band.Bottom - band.Top, 0.01);
  }
  const sheet::Series& score = chart.SeriesCollection(1);
  EXPECT_EQ(score.Name(), "SPB Risk for this stand");
  // The score series is drawn as a thick line in colour index 1 on top of the bands.
  EXPECT_EQ(score.Border().Color(), 1);
  EXPECT_DOUBLE_EQ(score.Border().WidthPoints(), 2.25);  // weight 3
  EXPECT_FALSE(chart.PlotArea().Fill().Visible());
  EXPECT_EQ(chart.Axes(sheet::kAxisValue).AxisTitle().Caption(), "Rating");
}

TEST_F(ChartSheets, HazardChartsCarryTheirRiskBands) {
  // Turns on all three models; only Arkansas and Mississippi get a chart sheet, placed before the
  // stand charts.
  SelectModels(ctx().params, true);
  sheet::Workbook& book = NineAgesFinished();
  EXPECT_EQ(SheetNames(book),
            (std::vector<std::string>{"Full Tables", "MS SPB", "AR SPB", "TPA graph", "QMD graph",
                                      "BA graph", "SDI graph", "Summary Tables"}));
  const sheet::Chart& ar = book.Sheets("AR SPB").AsChart();
  EXPECT_EQ(ar.ChartTitle().Text(), "Arkansas SPB Rating");
  EXPECT_EQ(ar.SeriesCollection(1).YValues().firstColumn, 8);
  // The last age index, 8, gives age 10 + 5 × 8 = 50 and ARScore 20 + 15 × 8 = 140.
  EXPECT_EQ(ar.SeriesCollection(1).Points().back(), (sheet::ChartPoint{50, 140}));
  // The value axis must reach above the highest score, 140. ASSERT stops the test here, because
  // the band checks depend on the scale.
  ASSERT_GT(ar.Axes(sheet::kAxisValue).MaximumScale(), 140);
  ExpectBands(ar, RiskChart::Arkansas, {"Low Risk", "Medium Risk", "High Risk"});

  const sheet::Chart& ms = book.Sheets("MS SPB").AsChart();
  EXPECT_EQ(ms.ChartTitle().Text(), "Mississippi Hazard B Rating");
  EXPECT_EQ(ms.SeriesCollection(1).YValues().firstColumn, 10);
  // The highest MS score is 50 + 25 × 8 = 250.
  ASSERT_GT(ms.Axes(sheet::kAxisValue).MaximumScale(), 250);
  // The Mississippi bands are listed from the top of the scale down, and there are five of them
  // against Arkansas's three.
  ExpectBands(ms, RiskChart::Mississippi,
              {"Very High Risk", "High Risk", "Medium Risk", "Low Risk", "Very Low Risk"});
}

}  // namespace
}  // namespace grovix::testing
