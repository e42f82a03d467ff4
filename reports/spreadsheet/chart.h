#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "reports/spreadsheet/cell_address.h"
#include "reports/spreadsheet/chart_shapes.h"
#include "reports/spreadsheet/sheet.h"

namespace grovix::sheet {

class CellRange;
class Worksheet;

// Chart type: scatter with lines and markers (the only type the component draws).
inline constexpr int kChartXYScatterLines = 74;
// Axis types and group.
inline constexpr int kAxisCategory = 1;
inline constexpr int kAxisValue = 2;
inline constexpr int kPrimaryGroup = 1;
// How source data becomes series.
inline constexpr int kPlotByRows = 1;
inline constexpr int kPlotByColumns = 2;

// Size of a chart sheet's chart area and its fixed plot-area layout (the inside of the plot
// area, where the axes stand), in points.
inline constexpr double kChartWidth = 720.0;
inline constexpr double kChartHeight = 540.0;
inline constexpr double kPlotInsideLeft = 79.2;
inline constexpr double kPlotInsideTop = 64.8;
inline constexpr double kPlotInsideWidth = 612.0;
inline constexpr double kPlotInsideHeight = 388.8;

// A chart title or an axis title.
class Title {
 public:
  void SetText(const std::string& text) { text_ = text; }
  const std::string& Text() const { return text_; }
  void SetCaption(const std::string& text) { text_ = text; }
  const std::string& Caption() const { return text_; }

 private:
  std::string text_;
};

class TickLabels {
 public:
  void SetNumberFormat(const std::string& format);
  const std::string& NumberFormat() const { return numberFormat_; }

 private:
  std::string numberFormat_ = "General";
};

class Chart;

// An axis of the chart's primary group. Its scale is the component's own: round limits that
// include the plotted values (AutomaticScale), written explicitly into a saved chart, so every
// viewer plots on exactly the scale MaximumScale and MinimumScale answer.
class Axis {
 public:
  Axis(Chart& chart, int type) : chart_(&chart), type_(type) {}
  int Type() const { return type_; }
  void SetHasTitle(bool hasTitle) { hasTitle_ = hasTitle; }
  bool HasTitle() const { return hasTitle_; }
  Title& AxisTitle() { return title_; }
  const Title& AxisTitle() const { return title_; }
  ::grovix::sheet::TickLabels& TickLabels() { return tickLabels_; }
  const ::grovix::sheet::TickLabels& TickLabels() const { return tickLabels_; }
  // Limits and major unit of the scale over the values this axis plots (y for the value axis,
  // x for the category axis); they follow the data as it changes.
  double MaximumScale() const;
  double MinimumScale() const;
  double MajorUnit() const;

 private:
  Chart* chart_;
  int type_;
  bool hasTitle_ = false;
  Title title_;
  ::grovix::sheet::TickLabels tickLabels_;
};

// Line of a series: colour as a colour value (red + 256 green + 65536 blue) and weight.
class SeriesBorder {
 public:
  void SetColor(long color);
  long Color() const { return color_; }
  // kWeightHairline 1, kWeightThin 2, 3, kWeightThick 4 or kWeightMedium; others are refused.
  void SetWeight(int weight);
  // The line width the weight stands for, in points.
  double WidthPoints() const;

 private:
  long color_ = 0x804000;
  int weight_ = 2;
};

// A series: x values and y values as rectangles of one column on a worksheet.
class Series {
 public:
  Series(Worksheet* sheet, std::optional<Area> xValues, Area yValues)
      : sheet_(sheet), xValues_(xValues), yValues_(yValues) {}

  void SetName(const std::string& name) { name_ = name; }
  const std::string& Name() const { return name_; }
  SeriesBorder& Border() { return border_; }
  const SeriesBorder& Border() const { return border_; }

  Worksheet* SourceSheet() const { return sheet_; }
  const std::optional<Area>& XValues() const { return xValues_; }
  const Area& YValues() const { return yValues_; }
  // The plotted points: rows whose y cell holds a number (x is the row's position from 1 when the
  // series has no x values, and the x cell must hold a number too).
  std::vector<ChartPoint> Points() const;

 private:
  Worksheet* sheet_;
  std::optional<Area> xValues_;
  Area yValues_;
  std::string name_;
  SeriesBorder border_;
};

class PlotAreaFill {
 public:
  void SetVisible(bool visible) { visible_ = visible; }
  bool Visible() const { return visible_; }

 private:
  bool visible_ = true;
};

// The plot area; its inside (the rectangle the axes enclose) has the fixed layout above.
class PlotArea {
 public:
  PlotAreaFill& Fill() { return fill_; }
  const PlotAreaFill& Fill() const { return fill_; }
  double InsideLeft() const { return kPlotInsideLeft; }
  double InsideTop() const { return kPlotInsideTop; }
  double InsideWidth() const { return kPlotInsideWidth; }
  double InsideHeight() const { return kPlotInsideHeight; }

 private:
  PlotAreaFill fill_;
};

// A chart sheet and its chart.
class Chart : public Sheet {
 public:
  Chart(Workbook& book, std::string name);
  Kind SheetKind() const override { return Kind::Chart; }

  // Only kChartXYScatterLines is drawn; any other type is refused.
  void SetChartType(int type);
  void SetHasLegend(bool hasLegend) { hasLegend_ = hasLegend; }
  bool HasLegend() const { return hasLegend_; }

  // Replaces the series by those of a range of one worksheet of the same workbook. By columns
  // (the only way offered): with two or more columns the first gives the x values and each
  // other a series; a single column is one series without x values. Rows at the top and the
  // bottom of the range whose cells hold no numbers (headings, empty rows) are left out.
  void SetSourceData(const CellRange& source, int plotBy = kPlotByColumns);

  void SetHasTitle(bool hasTitle) { hasTitle_ = hasTitle; }
  bool HasTitle() const { return hasTitle_; }
  Title& ChartTitle() { return title_; }
  const Title& ChartTitle() const { return title_; }

  // kAxisCategory or kAxisValue of the primary group; others are refused.
  Axis& Axes(int type, int group = kPrimaryGroup);
  const Axis& Axes(int type, int group = kPrimaryGroup) const;

  ::grovix::sheet::PlotArea& PlotArea() { return plotArea_; }
  const ::grovix::sheet::PlotArea& PlotArea() const { return plotArea_; }

  // Series by position from 1; an index without a series is refused.
  Series& SeriesCollection(int index);
  const Series& SeriesCollection(int index) const;
  int SeriesCount() const { return static_cast<int>(series_.size()); }
  // Adds a series (the file reader uses this).
  Series& AddSeries(Worksheet* sheet, std::optional<Area> xValues, Area yValues);

  ChartShapes& Shapes() { return shapes_; }
  const ChartShapes& Shapes() const { return shapes_; }

 private:
  bool hasLegend_ = true;
  bool hasTitle_ = false;
  Title title_;
  Axis categoryAxis_;
  Axis valueAxis_;
  ::grovix::sheet::PlotArea plotArea_;
  std::vector<std::unique_ptr<Series>> series_;
  ChartShapes shapes_;
};

}  // namespace grovix::sheet
