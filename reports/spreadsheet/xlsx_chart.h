#pragma once

#include <string>

namespace grovix::sheet {

class Chart;
class Workbook;

// The chart part of a chart sheet: the scatter chart with its explicit value-axis scale and
// plot-area layout; userShapesId names the relationship of its shapes part ("" without shapes).
std::string SerializeChart(const Chart& chart, const std::string& userShapesId);
// The shapes drawn over the chart, anchored by their share of the chart area.
std::string SerializeUserShapes(const Chart& chart);
// The drawing of a chart sheet: one frame over the whole sheet holding the chart chartId names.
std::string SerializeChartFrame(const std::string& chartId);
// The chart sheet part; drawingId names the relationship of its drawing.
std::string SerializeChartsheet(bool selected, const std::string& drawingId);

// Fills a chart from its chart part (series refer to worksheets of book by name) and from the
// part of its shapes.
void ParseChart(Chart& chart, Workbook& book, const std::string& content, const std::string& path);
void ParseUserShapes(Chart& chart, const std::string& content, const std::string& path);

}  // namespace grovix::sheet
