/*
 * Implements a chart sheet whose series read their points straight from worksheet cells each time
 * they are asked. The axes derive their scale from those points, so both follow later edits to the
 * data. SetSourceData turns a range into series column by column, trimming rows without numbers at
 * each end. The setters refuse values the component cannot draw. Series are owned through
 * unique_ptr, so a reference from SeriesCollection or AddSeries stays valid while more series are
 * added, until the vector is cleared.
 */
#include "reports/spreadsheet/chart.h"

#include "reports/spreadsheet/axis_scale.h"
#include "reports/spreadsheet/cell_range.h"
#include "reports/spreadsheet/cell_style.h"
#include "reports/spreadsheet/sheet_errors.h"
#include "reports/spreadsheet/sheet_workbook.h"
#include "reports/spreadsheet/worksheet.h"

namespace grovix::sheet {

namespace {

// Series border weights and the line widths they draw, in points.
struct WeightWidth {
  int weight;
  double points;
};
// Weight 3 has no named constant but is still accepted; SetWeight and WidthPoints both search this
// table.
constexpr WeightWidth kSeriesWeights[] = {{kWeightHairline, 0.25},
                                          {kWeightThin, 0.75},
                                          {3, 2.25},
                                          {kWeightThick, 3.0},
                                          {kWeightMedium, 1.5}};

// A column of a source range: its column and rows.
struct SourceColumn {
  int column;
  int firstRow;
  int lastRow;
};

// Gathers the points of every series, taking y for the value axis and x for any other type, and
// recomputes them on each call.
std::vector<double> AxisValues(const Chart& chart, int type) {
  std::vector<double> values;
  for (int i = 1; i <= chart.SeriesCount(); ++i) {
    for (const ChartPoint& point : chart.SeriesCollection(i).Points()) {
      values.push_back(type == kAxisValue ? point.y : point.x);
    }
  }
  return values;
}

bool IsNumberAt(const Worksheet& sheet, int row, int column) {
  return sheet.ValueAt(row, column).IsNumber();
}

// First and last row offset of a series: rows at the top and the bottom without a point (a
// number in the y cell and, with x values, in the x cell) are left out; all rows when none has one.
std::pair<int, int> PlottedRows(const Worksheet& sheet, const std::optional<SourceColumn>& x,
                                const SourceColumn& y) {
  // A row offset counts as a point when its y cell holds a number and, if there is an x column,
  // the x cell at the same offset holds one too.
  auto plottable = [&](int offset) {
    return IsNumberAt(sheet, y.firstRow + offset, y.column) &&
           (!x || IsNumberAt(sheet, x->firstRow + offset, x->column));
  };
  int rows = y.lastRow - y.firstRow + 1;
  int top = 0;
  int bottom = rows - 1;
  // Example: five rows holding a heading, three numbers and an empty cell give top 1 and bottom 3.
  // The bottom loop stops at top, which is known to be plottable, so bottom never passes it.
  while (top < rows && !plottable(top)) {
    ++top;
  }
  while (bottom > top && !plottable(bottom)) {
    --bottom;
  }
  // top reaches rows only when the first loop found no plottable row.
  if (top == rows) {
    return {0, rows - 1};
  }
  return {top, bottom};
}

}  // namespace

void TickLabels::SetNumberFormat(const std::string& format) {
  // An empty format becomes "General", and digits 1 to 9 outside quotes and brackets turn into 0,
  // so "0.0001" is kept as "0.0000".
  numberFormat_ = NormalizeNumberFormat(format.empty() ? "General" : format);
}

// Each of these three getters recomputes the points and the scale from the sheet on every call.
double Axis::MaximumScale() const {
  return AutomaticScale(AxisValues(*chart_, type_)).maximum;
}

double Axis::MinimumScale() const {
  return AutomaticScale(AxisValues(*chart_, type_)).minimum;
}

double Axis::MajorUnit() const {
  return AutomaticScale(AxisValues(*chart_, type_)).majorUnit;
}

void SeriesBorder::SetColor(long color) {
  // The upper limit 0xFFFFFF is the largest value red + 256 green + 65536 blue can reach.
  if (color < 0 || color > 0xFFFFFF) {
    Refuse("A colour value must lie between 0 and 16777215");
  }
  color_ = color;
}

void SeriesBorder::SetWeight(int weight) {
  for (const auto& known : kSeriesWeights) {
    if (known.weight == weight) {
      weight_ = weight;
      return;
    }
  }
  Refuse("Unknown line weight " + std::to_string(weight));
}

double SeriesBorder::WidthPoints() const {
  for (const auto& known : kSeriesWeights) {
    if (known.weight == weight_) {
      return known.points;
    }
  }
  // Any weight not in kSeriesWeights reads as 0.75, the width of kWeightThin.
  return 0.75;
}

std::vector<ChartPoint> Series::Points() const {
  std::vector<ChartPoint> points;
  // Walks the y column and skips rows without a number in y, so there can be fewer points than
  // rows.
  for (int row = yValues_.firstRow; row <= yValues_.lastRow; ++row) {
    int offset = row - yValues_.firstRow;
    CellValue y = sheet_->ValueAt(row, yValues_.firstColumn);
    if (!y.IsNumber()) {
      continue;
    }
    if (!xValues_) {
      // Without x values, the row's position from 1 becomes x: the third row of the range gives x
      // = 3.
      points.push_back(ChartPoint{static_cast<double>(offset + 1), y.Number()});
      continue;
    }
    // The x cell is the one at the same offset from the x area's first row.
    CellValue x = sheet_->ValueAt(xValues_->firstRow + offset, xValues_->firstColumn);
    if (x.IsNumber()) {
      points.push_back(ChartPoint{x.Number(), y.Number()});
    }
  }
  return points;
}

Chart::Chart(Workbook& book, std::string name)
    : Sheet(book, std::move(name)),
      categoryAxis_(*this, kAxisCategory),
      valueAxis_(*this, kAxisValue) {}

// Nothing is stored: 74 is the only accepted value, and any other type is refused.
void Chart::SetChartType(int type) {
  if (type != kChartXYScatterLines) {
    Refuse("Only scatter charts with lines and markers (type 74) are drawn");
  }
}

void Chart::SetSourceData(const CellRange& source, int plotBy) {
  if (plotBy != kPlotByColumns) {
    Refuse("Source data are plotted by columns only");
  }
  Worksheet& sheet = source.Parent();
  // Compares workbook addresses: the worksheet's parent must be this chart's own workbook.
  if (&sheet.Parent() != &Parent()) {
    Refuse("The source data of a chart must lie in its workbook");
  }
  std::vector<SourceColumn> columns;
  // Flattens every area into its columns, in order, each keeping its area's rows: A1:C10 gives A,
  // B and C, each with rows 1 to 10.
  for (const Area& area : source.Areas()) {
    for (int column = area.firstColumn; column <= area.lastColumn; ++column) {
      columns.push_back(SourceColumn{column, area.firstRow, area.lastRow});
    }
  }
  std::optional<SourceColumn> x;
  std::size_t first = 0;
  // With two or more columns, the first one supplies x for every series; a single column is
  // plotted against row position.
  if (columns.size() >= 2) {
    x = columns.front();
    first = 1;
  }
  // The old series are cleared only after the checks above; a source with no columns leaves the
  // chart without series.
  series_.clear();
  for (std::size_t i = first; i < columns.size(); ++i) {
    const SourceColumn& y = columns[i];
    // Each series trims its own rows, and the x area is cut by the same offsets so that x and y
    // stay paired row by row.
    auto [top, bottom] = PlottedRows(sheet, x, y);
    std::optional<Area> xArea;
    if (x) {
      xArea = Area{x->firstRow + top, x->column, x->firstRow + bottom, x->column};
    }
    AddSeries(&sheet, xArea, Area{y.firstRow + top, y.column, y.firstRow + bottom, y.column});
  }
}

Axis& Chart::Axes(int type, int group) {
  // Shares the const overload's check; the cast removes only the const that this overload added.
  return const_cast<Axis&>(static_cast<const Chart&>(*this).Axes(type, group));
}

const Axis& Chart::Axes(int type, int group) const {
  if (group != kPrimaryGroup || (type != kAxisCategory && type != kAxisValue)) {
    Refuse("The chart has no axis of type " + std::to_string(type) + " in group " +
           std::to_string(group));
  }
  return type == kAxisCategory ? categoryAxis_ : valueAxis_;
}

Series& Chart::SeriesCollection(int index) {
  return const_cast<Series&>(static_cast<const Chart&>(*this).SeriesCollection(index));
}

const Series& Chart::SeriesCollection(int index) const {
  // Indexes run from 1 to SeriesCount and are stored at index − 1.
  if (index < 1 || index > SeriesCount()) {
    Refuse("The chart has no series " + std::to_string(index));
  }
  return *series_[static_cast<std::size_t>(index - 1)];
}

Series& Chart::AddSeries(Worksheet* sheet, std::optional<Area> xValues, Area yValues) {
  series_.push_back(std::make_unique<Series>(sheet, xValues, yValues));
  return *series_.back();
}

}  // namespace grovix::sheet
