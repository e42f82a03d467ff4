/*
 * Reads chart parts back into a Chart, mirroring the writer in xlsx_chart.cpp. ParseChart takes
 * the title and legend presence, then the series, whose references are resolved to worksheets of
 * the workbook by sheet name; then the axes, which are told apart by their position; then the
 * plot-area fill. ParseUserShapes turns each relative anchor back into a closed rectangle in chart
 * points. A chart that is not a scatter chart, or a series whose Y reference names no worksheet,
 * is refused through RefuseFile.
 */
#include <cmath>
#include <pugixml.hpp>

#include "reports/spreadsheet/chart.h"
#include "reports/spreadsheet/palette.h"
#include "reports/spreadsheet/sheet_errors.h"
#include "reports/spreadsheet/sheet_workbook.h"
#include "reports/spreadsheet/worksheet.h"
#include "reports/spreadsheet/xlsx_chart.h"
#include "reports/spreadsheet/xml_parts.h"

namespace grovix::sheet {

namespace {

// Series line widths in points and the border weights that draw them.
constexpr std::pair<double, int> kWidthWeights[] = {{0.25, kWeightHairline},
                                                    {0.75, kWeightThin},
                                                    {1.5, kWeightMedium},
                                                    {2.25, 3},
                                                    {3.0, kWeightThick}};

// Joins every run of every paragraph with no separator between them, then decodes the result once.
std::string RichText(pugi::xml_node tx) {
  std::string text;
  for (pugi::xml_node p : tx.child("c:rich").children("a:p")) {
    for (pugi::xml_node run : p.children("a:r")) {
      text += run.child("a:t").text().get();
    }
  }
  return xml::DecodeText(text);
}

// "'Summary Tables'!$C$9:$C$23" as a worksheet of book and its area.
std::pair<Worksheet*, std::optional<Area>> ParseReference(Workbook& book, const std::string& text) {
  // Uses the last '!', so an exclamation mark inside a quoted sheet name does not split the
  // reference.
  std::size_t bang = text.rfind('!');
  if (bang == std::string::npos) {
    return {nullptr, std::nullopt};
  }
  std::string name = text.substr(0, bang);
  if (name.size() >= 2 && name.front() == '\'' && name.back() == '\'') {
    std::string unquoted;
    // Undoes doubled quotes: "'Q1''s Data'" gives "Q1's Data". The check i + 2 < size keeps the
    // closing quote from being read as the second half of a pair.
    for (std::size_t i = 1; i + 1 < name.size(); ++i) {
      unquoted += name[i];
      if (name[i] == '\'' && i + 2 < name.size() && name[i + 1] == '\'') {
        ++i;
      }
    }
    name = unquoted;
  }
  // Only worksheets are matched. The area may still come back empty if ParseArea rejects the text
  // after the '!'.
  for (int i = 1; i <= book.SheetCount(); ++i) {
    Sheet& sheet = book.Sheets(i);
    if (sheet.SheetKind() == Sheet::Kind::Worksheet && SameSheetName(sheet.Name(), name)) {
      return {&sheet.AsWorksheet(), ParseArea(text.substr(bang + 1))};
    }
  }
  return {nullptr, std::nullopt};
}

// Returns the weight whose known width is nearest. Because the comparison is strict, a tie keeps
// the earlier entry. For example, 1.0 pt is 0.25 from 0.75 and 0.5 from 1.5, so it gives
// kWeightThin; 1.125 pt is equally far from both and also gives kWeightThin.
int WeightOfWidth(double points) {
  int weight = kWeightThin;
  double best = 1e9;
  for (const auto& [width, known] : kWidthWeights) {
    if (std::abs(width - points) < best) {
      best = std::abs(width - points);
      weight = known;
    }
  }
  return weight;
}

void ParseSeries(Chart& chart, Workbook& book, pugi::xml_node ser, const std::string& path) {
  auto [ySheet, yArea] =
      ParseReference(book, ser.child("c:yVal").child("c:numRef").child("c:f").text().get());
  if (!ySheet || !yArea) {
    RefuseFile(path, "a chart series refers to no worksheet of the workbook");
  }
  auto [xSheet, xArea] =
      ParseReference(book, ser.child("c:xVal").child("c:numRef").child("c:f").text().get());
  // X values are kept only when they lie on the same worksheet as the Y values; otherwise the
  // series is plotted without them.
  Series& series = chart.AddSeries(ySheet, xSheet == ySheet ? xArea : std::nullopt, *yArea);
  series.SetName(xml::DecodeText(ser.child("c:tx").child("c:v").text().get()));
  pugi::xml_node ln = ser.child("c:spPr").child("a:ln");
  if (ln) {
    series.Border().SetWeight(
        WeightOfWidth(xml::NumberOr(ln.attribute("w"), 9525) / xml::kEmuPerPoint));
    auto color = ColorValueOf(ln.child("a:solidFill").child("a:srgbClr").attribute("val").value());
    if (color) {
      series.Border().SetColor(*color);
    }
  }
}

void ParseAxis(Chart& chart, pugi::xml_node valAx) {
  // Matches the writer: position "l" is the value axis, and any other position is the category
  // axis.
  bool isValue = std::string(valAx.child("c:axPos").attribute("val").value()) == "l";
  Axis& axis = chart.Axes(isValue ? kAxisValue : kAxisCategory);
  pugi::xml_node title = valAx.child("c:title");
  axis.SetHasTitle(static_cast<bool>(title));
  if (title) {
    axis.AxisTitle().SetCaption(RichText(title.child("c:tx")));
  }
  pugi::xml_attribute format = valAx.child("c:numFmt").attribute("formatCode");
  if (format) {
    axis.TickLabels().SetNumberFormat(format.value());
  }
}

// Falls back to 0 when the colour is missing or IndexedColorOf finds no index for it.
int SchemeOf(pugi::xml_node solidFill) {
  auto index = IndexedColorOf(solidFill.child("a:srgbClr").attribute("val").value());
  return index ? *index : 0;
}

}  // namespace

void ParseChart(Chart& chart, Workbook& book, const std::string& content, const std::string& path) {
  pugi::xml_document document;
  xml::Parse(document, content, path, "chart " + chart.Name());
  pugi::xml_node chartNode = document.child("c:chartSpace").child("c:chart");
  pugi::xml_node title = chartNode.child("c:title");
  chart.SetHasTitle(static_cast<bool>(title));
  if (title) {
    chart.ChartTitle().SetText(RichText(title.child("c:tx")));
  }
  chart.SetHasLegend(static_cast<bool>(chartNode.child("c:legend")));
  pugi::xml_node plotArea = chartNode.child("c:plotArea");
  pugi::xml_node scatter = plotArea.child("c:scatterChart");
  if (!scatter) {
    RefuseFile(path, "the chart " + chart.Name() + " is no scatter chart");
  }
  for (pugi::xml_node ser : scatter.children("c:ser")) {
    ParseSeries(chart, book, ser, path);
  }
  for (pugi::xml_node valAx : plotArea.children("c:valAx")) {
    ParseAxis(chart, valAx);
  }
  // The fill counts as visible unless a:noFill is present.
  chart.PlotArea().Fill().SetVisible(!plotArea.child("c:spPr").child("a:noFill"));
}

void ParseUserShapes(Chart& chart, const std::string& content, const std::string& path) {
  pugi::xml_document document;
  xml::Parse(document, content, path, "shapes of chart " + chart.Name());
  for (pugi::xml_node anchor : document.child("c:userShapes").children("cdr:relSizeAnchor")) {
    auto point = [&](const char* marker) {
      pugi::xml_node node = anchor.child(marker);
      // Marker shares are scaled back to points, and a missing or unreadable coordinate becomes 0.
      return ChartPoint{xml::NumberOf(node.child("cdr:x").text().get()).value_or(0) * kChartWidth,
                        xml::NumberOf(node.child("cdr:y").text().get()).value_or(0) * kChartHeight};
    };
    ChartPoint from = point("cdr:from");
    ChartPoint to = point("cdr:to");
    // The outline is stored as five points, with the first repeated at the end to close the
    // rectangle.
    Shape& shape =
        chart.Shapes().Add({from, ChartPoint{to.x, from.y}, to, ChartPoint{from.x, to.y}, from});
    pugi::xml_node sp = anchor.child("cdr:sp");
    shape.SetName(sp.child("cdr:nvSpPr").child("cdr:cNvPr").attribute("name").value());
    pugi::xml_node spPr = sp.child("cdr:spPr");
    pugi::xml_node fill = spPr.child("a:solidFill");
    shape.Fill().ForeColor().SetSchemeColor(SchemeOf(fill));
    // A missing alpha is read as 100000, which gives a transparency of 0. An alpha of 70000 gives
    // round(30000) / 100000 = 0.3.
    double alpha = xml::NumberOr(fill.child("a:srgbClr").child("a:alpha").attribute("val"), 100000);
    shape.Fill().SetTransparency(std::round(100000.0 - alpha) / 100000.0);
    pugi::xml_node ln = spPr.child("a:ln");
    shape.Line().ForeColor().SetSchemeColor(SchemeOf(ln.child("a:solidFill")));
    shape.Line().SetWeight(xml::NumberOr(ln.attribute("w"), 9525) / xml::kEmuPerPoint);
  }
}

}  // namespace grovix::sheet
