/*
 * Writes the chart parts of a chart sheet as XML strings built with pugixml: the chart itself, the
 * shapes drawn over it, the drawing frame that places the chart, and the chart sheet that points
 * at that drawing. Each serializer builds one pugi document and returns it through xml::Serialize,
 * so the callers supply only the relationship ids that tie the parts together: the chart sheet
 * names the drawing, the drawing names the chart, the chart names its shapes part. Only a scatter
 * chart with two value axes and an explicit axis scale is written, and the reader in
 * xlsx_chart_reader.cpp relies on that shape when it loads the part again.
 */
#include "reports/spreadsheet/xlsx_chart.h"

#include <algorithm>
#include <cmath>
#include <pugixml.hpp>

#include "reports/spreadsheet/axis_scale.h"
#include "reports/spreadsheet/chart.h"
#include "reports/spreadsheet/number_text.h"
#include "reports/spreadsheet/palette.h"
#include "reports/spreadsheet/sheet_workbook.h"
#include "reports/spreadsheet/worksheet.h"
#include "reports/spreadsheet/xml_parts.h"

namespace grovix::sheet {

namespace {

// Axis ids inside the chart part.
constexpr int kCategoryAxisId = 50010;
// Each axis names the other through c:crossAx, and the scatter chart lists both ids, so these two
// must stay distinct.
constexpr int kValueAxisId = 50020;
// Text sizes in hundredths of a point.
constexpr int kTitleSize = 1400;
constexpr int kAxisTitleSize = 1000;
// Colours of the chart: axis lines, gridlines, the plot area's own background, the chart area.
constexpr const char* kAxisLineColor = "000000";
constexpr const char* kGridlineColor = "808080";
constexpr const char* kPlotAreaColor = "C0C0C0";
constexpr const char* kChartAreaColor = "FFFFFF";
constexpr double kAxisLinePoints = 0.75;

// Rounds to the nearest whole EMU; for example, a width w of points gives llround(w ×
// kEmuPerPoint).
std::string Emu(double points) {
  return std::to_string(static_cast<long long>(std::llround(points * xml::kEmuPerPoint)));
}

void AddSolidLine(pugi::xml_node spPr, double points, const std::string& rgb) {
  pugi::xml_node ln = spPr.append_child("a:ln");
  ln.append_attribute("w") = Emu(points).c_str();
  ln.append_child("a:solidFill").append_child("a:srgbClr").append_attribute("val") = rgb.c_str();
}

// Size and boldness go both on the paragraph default and on the run, so either one carries them.
// The text is passed through xml::EncodeText, and RichText in the reader reverses this with
// xml::DecodeText.
void AddRichText(pugi::xml_node parent, const std::string& text, int size, bool bold) {
  pugi::xml_node rich = parent.append_child("c:tx").append_child("c:rich");
  rich.append_child("a:bodyPr");
  rich.append_child("a:lstStyle");
  pugi::xml_node p = rich.append_child("a:p");
  pugi::xml_node defRPr = p.append_child("a:pPr").append_child("a:defRPr");
  defRPr.append_attribute("sz") = size;
  defRPr.append_attribute("b") = bold ? 1 : 0;
  pugi::xml_node run = p.append_child("a:r");
  pugi::xml_node rPr = run.append_child("a:rPr");
  rPr.append_attribute("lang") = "en-US";
  rPr.append_attribute("sz") = size;
  rPr.append_attribute("b") = bold ? 1 : 0;
  run.append_child("a:t").text().set(xml::EncodeText(text).c_str());
}

void AddTitle(pugi::xml_node parent, const std::string& text, int size) {
  pugi::xml_node title = parent.append_child("c:title");
  AddRichText(title, text, size, true);
  xml::AddValueChild(title, "c:overlay", 0.0);
}

// Wraps the name in single quotes and doubles any quote inside it, so "Q1's Data" becomes "'Q1''s
// Data'". ParseReference in the reader undoes this.
std::string QuotedSheetName(const std::string& name) {
  std::string quoted = "'";
  for (char ch : name) {
    quoted += ch;
    if (ch == '\'') {
      quoted += '\'';
    }
  }
  return quoted + "'";
}

// Absolute reference with the sheet name always quoted, in the form "'Data'!$C$9:$C$23"; rows 9
// and 23 come from firstRow and lastRow.
std::string Reference(const Worksheet& sheet, const Area& area) {
  return QuotedSheetName(sheet.Name()) + "!$" + ColumnLetters(area.firstColumn) + "$" +
         std::to_string(area.firstRow) + ":$" + ColumnLetters(area.lastColumn) + "$" +
         std::to_string(area.lastRow);
}

// A column reference with its cached numbers (a cell without a number is left out of the cache).
void AddNumberReference(pugi::xml_node parent, const char* name, const Worksheet& sheet,
                        const Area& area) {
  // Only the area's first column is read. ptCount counts every row, but a c:pt is written only for
  // a number, so the gaps keep their idx. For example, rows 9 to 23 give a ptCount of 15, and row
  // 12 is idx 3.
  pugi::xml_node numRef = parent.append_child(name).append_child("c:numRef");
  numRef.append_child("c:f").text().set(Reference(sheet, area).c_str());
  pugi::xml_node cache = numRef.append_child("c:numCache");
  cache.append_child("c:formatCode").text().set("General");
  xml::AddValueChild(cache, "c:ptCount", area.lastRow - area.firstRow + 1);
  for (int row = area.firstRow; row <= area.lastRow; ++row) {
    CellValue value = sheet.ValueAt(row, area.firstColumn);
    if (value.IsNumber()) {
      pugi::xml_node pt = cache.append_child("c:pt");
      pt.append_attribute("idx") = row - area.firstRow;
      pt.append_child("c:v").text().set(NumberText(value.Number()).c_str());
    }
  }
}

// index is zero-based; it sets both the series' id and its drawing order.
void AddSeries(pugi::xml_node scatter, const Series& series, int index) {
  pugi::xml_node ser = scatter.append_child("c:ser");
  xml::AddValueChild(ser, "c:idx", index);
  xml::AddValueChild(ser, "c:order", index);
  if (!series.Name().empty()) {
    ser.append_child("c:tx").append_child("c:v").text().set(xml::EncodeText(series.Name()).c_str());
  }
  AddSolidLine(ser.append_child("c:spPr"), series.Border().WidthPoints(),
               ColorValueHex(series.Border().Color()));
  // Without X values, c:xVal is left out, and the y values are written against their positions.
  if (series.XValues()) {
    AddNumberReference(ser, "c:xVal", *series.SourceSheet(), *series.XValues());
  }
  AddNumberReference(ser, "c:yVal", *series.SourceSheet(), series.YValues());
  xml::AddValueChild(ser, "c:smooth", 0.0);
}

// Both axes are written as c:valAx, because a scatter chart plots numbers on both. The axis
// position ("l" for value, "b" for category) is what ParseAxis reads to tell them apart. The
// maximum, minimum and major unit are always written, so the axis scale is fixed rather than
// chosen by the application.
void AddAxis(pugi::xml_node plotArea, const Axis& axis) {
  bool isValue = axis.Type() == kAxisValue;
  pugi::xml_node valAx = plotArea.append_child("c:valAx");
  xml::AddValueChild(valAx, "c:axId", isValue ? kValueAxisId : kCategoryAxisId);
  pugi::xml_node scaling = valAx.append_child("c:scaling");
  xml::AddValueChild(scaling, "c:orientation", "minMax");
  xml::AddValueChild(scaling, "c:max", axis.MaximumScale());
  xml::AddValueChild(scaling, "c:min", axis.MinimumScale());
  xml::AddValueChild(valAx, "c:delete", 0.0);
  xml::AddValueChild(valAx, "c:axPos", isValue ? "l" : "b");
  // Gridlines are drawn only from the value axis, as horizontal lines.
  if (isValue) {
    AddSolidLine(valAx.append_child("c:majorGridlines").append_child("c:spPr"), kAxisLinePoints,
                 kGridlineColor);
  }
  if (axis.HasTitle()) {
    AddTitle(valAx, axis.AxisTitle().Caption(), kAxisTitleSize);
  }
  pugi::xml_node numFmt = valAx.append_child("c:numFmt");
  numFmt.append_attribute("formatCode") = axis.TickLabels().NumberFormat().c_str();
  numFmt.append_attribute("sourceLinked") = 0;
  xml::AddValueChild(valAx, "c:majorTickMark", "out");
  xml::AddValueChild(valAx, "c:minorTickMark", "none");
  xml::AddValueChild(valAx, "c:tickLblPos", "nextTo");
  AddSolidLine(valAx.append_child("c:spPr"), kAxisLinePoints, kAxisLineColor);
  // Points at the other axis's id, so each axis crosses the other at its minimum.
  xml::AddValueChild(valAx, "c:crossAx", isValue ? kCategoryAxisId : kValueAxisId);
  xml::AddValueChild(valAx, "c:crosses", "min");
  xml::AddValueChild(valAx, "c:crossBetween", "midCat");
  xml::AddValueChild(valAx, "c:majorUnit", axis.MajorUnit());
}

// Positions are fractions of the chart size. For example, an inside left of a quarter of
// kChartWidth gives a c:x of 0.25.
void AddPlotLayout(pugi::xml_node plotArea, const PlotArea& plot) {
  pugi::xml_node layout = plotArea.append_child("c:layout").append_child("c:manualLayout");
  xml::AddValueChild(layout, "c:layoutTarget", "inner");
  xml::AddValueChild(layout, "c:xMode", "edge");
  xml::AddValueChild(layout, "c:yMode", "edge");
  xml::AddValueChild(layout, "c:x", plot.InsideLeft() / kChartWidth);
  xml::AddValueChild(layout, "c:y", plot.InsideTop() / kChartHeight);
  xml::AddValueChild(layout, "c:w", plot.InsideWidth() / kChartWidth);
  xml::AddValueChild(layout, "c:h", plot.InsideHeight() / kChartHeight);
}

void AddPlotArea(pugi::xml_node chartNode, const Chart& chart) {
  pugi::xml_node plotArea = chartNode.append_child("c:plotArea");
  AddPlotLayout(plotArea, chart.PlotArea());
  pugi::xml_node scatter = plotArea.append_child("c:scatterChart");
  xml::AddValueChild(scatter, "c:scatterStyle", "lineMarker");
  xml::AddValueChild(scatter, "c:varyColors", 0.0);
  // The chart's series collection is 1-based, while the c:idx written here starts at 0.
  for (int i = 1; i <= chart.SeriesCount(); ++i) {
    AddSeries(scatter, chart.SeriesCollection(i), i - 1);
  }
  // These two ids must match the c:axId values that AddAxis writes, or the series belong to no
  // axis.
  xml::AddValueChild(scatter, "c:axId", kCategoryAxisId);
  xml::AddValueChild(scatter, "c:axId", kValueAxisId);
  AddAxis(plotArea, chart.Axes(kAxisCategory));
  AddAxis(plotArea, chart.Axes(kAxisValue));
  pugi::xml_node spPr = plotArea.append_child("c:spPr");
  // A visible fill always uses kPlotAreaColor; the fill's own colour is not read here.
  if (chart.PlotArea().Fill().Visible()) {
    spPr.append_child("a:solidFill").append_child("a:srgbClr").append_attribute("val") =
        kPlotAreaColor;
  } else {
    spPr.append_child("a:noFill");
  }
}

// Share of the chart area, cut to the area itself.
double Share(double points, double whole) {
  // Clamps into the chart area. For example, a shape whose right edge lies at 1.2 × kChartWidth is
  // anchored at 1.
  return std::clamp(points / whole, 0.0, 1.0);
}

void AddMarker(pugi::xml_node anchor, const char* name, double x, double y) {
  pugi::xml_node marker = anchor.append_child(name);
  marker.append_child("cdr:x").text().set(NumberText(Share(x, kChartWidth)).c_str());
  marker.append_child("cdr:y").text().set(NumberText(Share(y, kChartHeight)).c_str());
}

// The two markers are the shape's top-left and bottom-right corners, given as shares of the chart
// area.
void AddShape(pugi::xml_node root, const Shape& shape, int id) {
  pugi::xml_node anchor = root.append_child("cdr:relSizeAnchor");
  AddMarker(anchor, "cdr:from", shape.Left(), shape.Top());
  AddMarker(anchor, "cdr:to", shape.Left() + shape.Width(), shape.Top() + shape.Height());
  pugi::xml_node sp = anchor.append_child("cdr:sp");
  sp.append_attribute("macro") = "";
  sp.append_attribute("textlink") = "";
  pugi::xml_node nvSpPr = sp.append_child("cdr:nvSpPr");
  pugi::xml_node cNvPr = nvSpPr.append_child("cdr:cNvPr");
  cNvPr.append_attribute("id") = id;
  cNvPr.append_attribute("name") = shape.Name().c_str();
  nvSpPr.append_child("cdr:cNvSpPr");
  pugi::xml_node spPr = sp.append_child("cdr:spPr");
  pugi::xml_node geometry = spPr.append_child("a:prstGeom");
  geometry.append_attribute("prst") = "rect";
  geometry.append_child("a:avLst");
  pugi::xml_node fillColor = spPr.append_child("a:solidFill").append_child("a:srgbClr");
  fillColor.append_attribute("val") =
      IndexedColorHex(shape.Fill().ForeColor().SchemeColor()).c_str();
  // Converts transparency into an alpha in thousandths of a percent: a transparency of 0.3 gives
  // 70000.
  long alpha = std::lround((1.0 - shape.Fill().Transparency()) * 100000.0);
  fillColor.append_child("a:alpha").append_attribute("val") = std::to_string(alpha).c_str();
  AddSolidLine(spPr, shape.Line().Weight(),
               IndexedColorHex(shape.Line().ForeColor().SchemeColor()));
}

void DeclareDrawingNamespaces(pugi::xml_node root) {
  root.append_attribute("xmlns:c") = xml::kChartNs;
  root.append_attribute("xmlns:a") = xml::kDrawingMainNs;
  root.append_attribute("xmlns:r") = xml::kRelNs;
}

}  // namespace

// Elements are appended in the order the chart schema's sequences require, so moving a child can
// make the part invalid.
std::string SerializeChart(const Chart& chart, const std::string& userShapesId) {
  pugi::xml_document document;
  pugi::xml_node root = document.append_child("c:chartSpace");
  DeclareDrawingNamespaces(root);
  xml::AddValueChild(root, "c:roundedCorners", 0.0);
  pugi::xml_node chartNode = root.append_child("c:chart");
  if (chart.HasTitle()) {
    AddTitle(chartNode, chart.ChartTitle().Text(), kTitleSize);
  }
  // With no title, autoTitleDeleted is set to 1, which stops a title from being generated
  // automatically.
  xml::AddValueChild(chartNode, "c:autoTitleDeleted", chart.HasTitle() ? 0.0 : 1.0);
  AddPlotArea(chartNode, chart);
  if (chart.HasLegend()) {
    pugi::xml_node legend = chartNode.append_child("c:legend");
    xml::AddValueChild(legend, "c:legendPos", "r");
    xml::AddValueChild(legend, "c:overlay", 0.0);
  }
  xml::AddValueChild(chartNode, "c:plotVisOnly", 1.0);
  xml::AddValueChild(chartNode, "c:dispBlanksAs", "gap");
  pugi::xml_node spPr = root.append_child("c:spPr");
  spPr.append_child("a:solidFill").append_child("a:srgbClr").append_attribute("val") =
      kChartAreaColor;
  AddSolidLine(spPr, kAxisLinePoints, kAxisLineColor);
  // An empty id means the chart has no shapes part, so no c:userShapes link is written.
  if (!userShapesId.empty()) {
    root.append_child("c:userShapes").append_attribute("r:id") = userShapesId.c_str();
  }
  return xml::Serialize(document);
}

std::string SerializeUserShapes(const Chart& chart) {
  pugi::xml_document document;
  pugi::xml_node root = document.append_child("c:userShapes");
  root.append_attribute("xmlns:c") = xml::kChartNs;
  root.append_attribute("xmlns:cdr") = xml::kChartDrawingNs;
  root.append_attribute("xmlns:a") = xml::kDrawingMainNs;
  for (int i = 1; i <= chart.Shapes().Count(); ++i) {
    AddShape(root, chart.Shapes().Item(i), i + 1);
  }
  return xml::Serialize(document);
}

// A single absolute anchor at the sheet origin spans kChartWidth by kChartHeight. The frame's own
// transform is left at zero, and the anchor gives the size.
std::string SerializeChartFrame(const std::string& chartId) {
  pugi::xml_document document;
  pugi::xml_node root = document.append_child("xdr:wsDr");
  root.append_attribute("xmlns:xdr") = xml::kDrawingNs;
  root.append_attribute("xmlns:a") = xml::kDrawingMainNs;
  pugi::xml_node anchor = root.append_child("xdr:absoluteAnchor");
  pugi::xml_node pos = anchor.append_child("xdr:pos");
  pos.append_attribute("x") = 0;
  pos.append_attribute("y") = 0;
  pugi::xml_node ext = anchor.append_child("xdr:ext");
  ext.append_attribute("cx") = Emu(kChartWidth).c_str();
  ext.append_attribute("cy") = Emu(kChartHeight).c_str();
  pugi::xml_node frame = anchor.append_child("xdr:graphicFrame");
  frame.append_attribute("macro") = "";
  pugi::xml_node nv = frame.append_child("xdr:nvGraphicFramePr");
  pugi::xml_node cNvPr = nv.append_child("xdr:cNvPr");
  cNvPr.append_attribute("id") = 2;
  cNvPr.append_attribute("name") = "Chart 1";
  nv.append_child("xdr:cNvGraphicFramePr")
      .append_child("a:graphicFrameLocks")
      .append_attribute("noGrp") = 1;
  pugi::xml_node xfrm = frame.append_child("xdr:xfrm");
  pugi::xml_node off = xfrm.append_child("a:off");
  off.append_attribute("x") = 0;
  off.append_attribute("y") = 0;
  pugi::xml_node size = xfrm.append_child("a:ext");
  size.append_attribute("cx") = 0;
  size.append_attribute("cy") = 0;
  pugi::xml_node graphicData = frame.append_child("a:graphic").append_child("a:graphicData");
  graphicData.append_attribute("uri") = xml::kChartNs;
  pugi::xml_node chartRef = graphicData.append_child("c:chart");
  chartRef.append_attribute("xmlns:c") = xml::kChartNs;
  chartRef.append_attribute("xmlns:r") = xml::kRelNs;
  chartRef.append_attribute("r:id") = chartId.c_str();
  anchor.append_child("xdr:clientData");
  return xml::Serialize(document);
}

// The page margins are in inches. tabSelected is written only for the selected sheet.
std::string SerializeChartsheet(bool selected, const std::string& drawingId) {
  pugi::xml_document document;
  pugi::xml_node root = document.append_child("chartsheet");
  root.append_attribute("xmlns") = xml::kMainNs;
  root.append_attribute("xmlns:r") = xml::kRelNs;
  root.append_child("sheetPr");
  pugi::xml_node view = root.append_child("sheetViews").append_child("sheetView");
  if (selected) {
    view.append_attribute("tabSelected") = 1;
  }
  view.append_attribute("zoomToFit") = 1;
  view.append_attribute("workbookViewId") = 0;
  pugi::xml_node margins = root.append_child("pageMargins");
  for (auto [name, inches] :
       {std::pair{"left", 0.7}, std::pair{"right", 0.7}, std::pair{"top", 0.75},
        std::pair{"bottom", 0.75}, std::pair{"header", 0.3}, std::pair{"footer", 0.3}}) {
    xml::SetNumber(margins.append_attribute(name), inches);
  }
  root.append_child("drawing").append_attribute("r:id") = drawingId.c_str();
  return xml::Serialize(document);
}

}  // namespace grovix::sheet
