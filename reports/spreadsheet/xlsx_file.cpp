/*
 * Turns a Workbook into the parts of an Office Open XML package and reads such a package back into
 * a Workbook. On writing, BuildPackage walks the sheets in order. It serializes every worksheet
 * through one StyleTable and one SharedStrings, so styles and texts are pooled across sheets, and
 * it adds each chart sheet with its drawing and chart parts. It then writes the styles,
 * shared-strings, workbook, relationship and content-type parts, while Package records each part's
 * content type as the part is added. On reading, ReadWorkbookFile follows relationships from the
 * package root to the workbook, parses styles and shared strings before any worksheet because
 * cells refer to them by index, and appends every sheet in file order. Chart sheets are filled in
 * a second pass, once all sheets exist, since ParseChart is handed the whole workbook.
 */
#include "reports/spreadsheet/xlsx_file.h"

#include <pugixml.hpp>

#include <utility>

#include "reports/spreadsheet/sheet_errors.h"
#include "reports/spreadsheet/sheet_workbook.h"
#include "reports/spreadsheet/xlsx_chart.h"
#include "reports/spreadsheet/xlsx_styles.h"
#include "reports/spreadsheet/xlsx_worksheet.h"
#include "reports/spreadsheet/xml_parts.h"
#include "reports/spreadsheet/zip_archive.h"

namespace grovix::sheet {

namespace {

// Part name of the workbook, used for writing and as the fallback on reading when the root
// relationships name no office document.
constexpr const char* kWorkbookPart = "xl/workbook.xml";
// Common head of the content types given to Package::Add, which appends the caller's suffix, so
// "spreadsheetml.styles+xml" becomes this prefix followed by that suffix.
constexpr const char* kTypePrefix = "application/vnd.openxmlformats-officedocument.";

// The package being written: its parts and the content type of each.
struct Package {
  // Part name to content; the finished map is what BuildPackage hands to the zip writer.
  PackageParts parts;
  // Kept in Add order and written as one Override each; relationship parts never appear here.
  std::vector<std::pair<std::string, std::string>> types;  // part name, content type

  // A second Add under the same name replaces the content but records a second type entry, so each
  // part should be added once.
  void Add(const std::string& name, std::string content, const std::string& type) {
    parts[name] = std::move(content);
    types.emplace_back(name, std::string(kTypePrefix) + type);
  }
  // Relationship parts get no Override; the "rels" Default written by ContentTypes covers them.
  void AddRelationships(const std::string& part, const xml::Relationships& relationships) {
    parts[xml::RelsPartName(part)] = relationships.Serialize();
  }
  // Two Default entries cover every .rels part and any other .xml part, then each added part gets
  // an Override whose part name is absolute, so xl/styles.xml is listed as /xl/styles.xml.
  std::string ContentTypes() const {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("Types");
    root.append_attribute("xmlns") = xml::kContentTypesNs;
    pugi::xml_node rels = root.append_child("Default");
    rels.append_attribute("Extension") = "rels";
    rels.append_attribute("ContentType") =
        "application/vnd.openxmlformats-package.relationships+xml";
    pugi::xml_node plain = root.append_child("Default");
    plain.append_attribute("Extension") = "xml";
    plain.append_attribute("ContentType") = "application/xml";
    for (const auto& [name, type] : types) {
      pugi::xml_node override = root.append_child("Override");
      override.append_attribute("PartName") = ("/" + name).c_str();
      override.append_attribute("ContentType") = type.c_str();
    }
    return xml::Serialize(document);
  }
};

// Adds a chart sheet with its drawing, chart and shapes parts; answers its part name.
std::string AddChartSheet(Package& package, const Chart& chart, int number, bool selected) {
  // One number is shared by the chart, its drawing, its shapes and its chart sheet, so chart 2
  // uses chart2.xml, drawing2.xml, chartshapes2.xml and chartsheets/sheet2.xml.
  std::string n = std::to_string(number);
  std::string chartPart = "xl/charts/chart" + n + ".xml";
  xml::Relationships chartRels;
  std::string shapesId;
  // The shapes part and the chart's relationships exist only when the chart has shapes; otherwise
  // shapesId stays empty for SerializeChart.
  if (chart.Shapes().Count() > 0) {
    std::string shapesPart = "xl/drawings/chartshapes" + n + ".xml";
    shapesId =
        chartRels.Add(xml::RelType("chartUserShapes"), "../drawings/chartshapes" + n + ".xml");
    package.Add(shapesPart, SerializeUserShapes(chart), "drawingml.chartshapes+xml");
    package.AddRelationships(chartPart, chartRels);
  }
  package.Add(chartPart, SerializeChart(chart, shapesId), "drawingml.chart+xml");

  // The drawing holds the frame that places the chart and points at it by relationship id; targets
  // are relative to xl/drawings.
  std::string drawingPart = "xl/drawings/drawing" + n + ".xml";
  xml::Relationships drawingRels;
  std::string chartId = drawingRels.Add(xml::RelType("chart"), "../charts/chart" + n + ".xml");
  package.Add(drawingPart, SerializeChartFrame(chartId), "drawing+xml");
  package.AddRelationships(drawingPart, drawingRels);

  // The chart sheet reaches its chart only through the drawing; ReadChartSheet follows the same
  // chain back.
  std::string sheetPart = "xl/chartsheets/sheet" + n + ".xml";
  xml::Relationships sheetRels;
  std::string drawingId =
      sheetRels.Add(xml::RelType("drawing"), "../drawings/drawing" + n + ".xml");
  package.Add(sheetPart, SerializeChartsheet(selected, drawingId), "spreadsheetml.chartsheet+xml");
  package.AddRelationships(sheetPart, sheetRels);
  return sheetPart;
}

// ids holds one relationship id per sheet in sheet order, as BuildPackage pushes them, and sheetId
// is the 1-based position; activeTab is 0-based, so active sheet 3 is written as activeTab 2.
std::string WorkbookPart(Workbook& book, const std::vector<std::string>& ids) {
  pugi::xml_document document;
  pugi::xml_node root = document.append_child("workbook");
  root.append_attribute("xmlns") = xml::kMainNs;
  root.append_attribute("xmlns:r") = xml::kRelNs;
  pugi::xml_node view = root.append_child("bookViews").append_child("workbookView");
  view.append_attribute("activeTab") = book.ActiveSheetIndex() - 1;
  pugi::xml_node sheets = root.append_child("sheets");
  for (int i = 1; i <= book.SheetCount(); ++i) {
    pugi::xml_node sheet = sheets.append_child("sheet");
    sheet.append_attribute("name") = book.Sheets(i).Name().c_str();
    sheet.append_attribute("sheetId") = i;
    sheet.append_attribute("r:id") = ids[static_cast<std::size_t>(i - 1)].c_str();
  }
  return xml::Serialize(document);
}

// Worksheets and chart sheets are numbered separately: a book of worksheet, chart, worksheet
// yields worksheets/sheet1, chartsheets/sheet1 and worksheets/sheet2. The styles and shared
// strings are serialized only after the loop, because each SerializeWorksheet adds to those
// tables.
PackageParts BuildPackage(Workbook& book) {
  Package package;
  StyleTable styles;
  SharedStrings strings;
  xml::Relationships bookRels;
  std::vector<std::string> ids;
  int worksheets = 0;
  int charts = 0;
  for (int i = 1; i <= book.SheetCount(); ++i) {
    Sheet& sheet = book.Sheets(i);
    bool selected = i == book.ActiveSheetIndex();
    if (sheet.SheetKind() == Sheet::Kind::Worksheet) {
      Worksheet& worksheet = sheet.AsWorksheet();
      // Recalculated before serializing, since formula cells are written with their stored value
      // next to the formula.
      worksheet.Recalculate();
      std::string n = std::to_string(++worksheets);
      package.Add("xl/worksheets/sheet" + n + ".xml",
                  SerializeWorksheet(worksheet, styles, strings, selected),
                  "spreadsheetml.worksheet+xml");
      // Targets in the workbook's relationships are relative to xl/, where the workbook part
      // lives.
      ids.push_back(bookRels.Add(xml::RelType("worksheet"), "worksheets/sheet" + n + ".xml"));
    } else {
      AddChartSheet(package, sheet.AsChart(), ++charts, selected);
      ids.push_back(bookRels.Add(xml::RelType("chartsheet"),
                                 "chartsheets/sheet" + std::to_string(charts) + ".xml"));
    }
  }
  package.Add("xl/styles.xml", styles.Serialize(), "spreadsheetml.styles+xml");
  // The styles part is always written, holding at least the default format that the StyleTable
  // constructor adds.
  bookRels.Add(xml::RelType("styles"), "styles.xml");
  // The shared-strings part and its relationship are left out when the table is empty.
  if (!strings.Empty()) {
    package.Add("xl/sharedStrings.xml", strings.Serialize(), "spreadsheetml.sharedStrings+xml");
    bookRels.Add(xml::RelType("sharedStrings"), "sharedStrings.xml");
  }
  package.Add(kWorkbookPart, WorkbookPart(book, ids), "spreadsheetml.sheet.main+xml");
  package.AddRelationships(kWorkbookPart, bookRels);
  // The root relationships use a package-root path, which is why kWorkbookPart is the target as it
  // stands.
  xml::Relationships rootRels;
  rootRels.Add(xml::RelType("officeDocument"), kWorkbookPart);
  package.parts["_rels/.rels"] = rootRels.Serialize();
  package.parts["[Content_Types].xml"] = package.ContentTypes();
  return std::move(package.parts);
}

// Looks up a part's content; a missing part is passed to RefuseFile with the file path and the
// part name.
const std::string& Part(const PackageParts& parts, const std::string& name,
                        const std::string& path) {
  auto found = parts.find(name);
  if (found == parts.end()) {
    RefuseFile(path, "it holds no part " + name);
  }
  return found->second;
}

// A part without a relationships part yields an empty Relationships, so lookups in it find nothing
// instead of failing; a present one is parsed.
xml::Relationships PartRelationships(const PackageParts& parts, const std::string& part,
                                     const std::string& path) {
  auto found = parts.find(xml::RelsPartName(part));
  return found == parts.end() ? xml::Relationships()
                              : xml::Relationships::Parse(found->second, path);
}

// Follows chart sheet, drawing, chart and optional shapes, resolving each target against the part
// that names it. The drawing is found by the r:id the chart sheet gives, while the chart and the
// shapes are found by relationship type.
void ReadChartSheet(Chart& chart, Workbook& book, const PackageParts& parts,
                    const std::string& sheetPart, const std::string& path) {
  pugi::xml_document document;
  xml::Parse(document, Part(parts, sheetPart, path), path, sheetPart);
  auto sheetRels = PartRelationships(parts, sheetPart, path);
  const auto* drawing =
      sheetRels.Find(document.child("chartsheet").child("drawing").attribute("r:id").value());
  if (!drawing) {
    RefuseFile(path, "the chart sheet " + chart.Name() + " has no drawing");
  }
  std::string drawingPart = xml::ResolveTarget(sheetPart, drawing->target);
  auto drawingRels = PartRelationships(parts, drawingPart, path);
  const auto* chartRel = drawingRels.FindType(xml::RelType("chart"));
  if (!chartRel) {
    RefuseFile(path, "the chart sheet " + chart.Name() + " holds no chart");
  }
  std::string chartPart = xml::ResolveTarget(drawingPart, chartRel->target);
  ParseChart(chart, book, Part(parts, chartPart, path), path);
  auto chartRels = PartRelationships(parts, chartPart, path);
  if (const auto* shapes = chartRels.FindType(xml::RelType("chartUserShapes"))) {
    ParseUserShapes(chart, Part(parts, xml::ResolveTarget(chartPart, shapes->target), path), path);
  }
}

}  // namespace

void WriteWorkbookFile(Workbook& book, const std::string& path) {
  WriteZipFile(BuildPackage(book), path);
}

std::string WorkbookFileBytes(Workbook& book, const std::string& path) {
  return ZipFileBytes(BuildPackage(book), path);
}

// The workbook is expected to be empty, because sheets are appended in file order.
void ReadWorkbookFile(Workbook& book, const std::string& path) {
  PackageParts parts = ReadZipFile(path);
  // The empty part name stands for the package root.
  auto rootRels = PartRelationships(parts, "", path);
  const auto* office = rootRels.FindType(xml::RelType("officeDocument"));
  // A package whose root names no office document is still read from the usual workbook part.
  std::string bookPart = office ? xml::ResolveTarget("", office->target) : kWorkbookPart;
  pugi::xml_document document;
  xml::Parse(document, Part(parts, bookPart, path), path, bookPart);
  auto bookRels = PartRelationships(parts, bookPart, path);
  // Without a styles relationship the list stays empty, and ParseCell then leaves every cell with
  // its default style.
  std::vector<CellStyle> styles;
  if (const auto* rel = bookRels.FindType(xml::RelType("styles"))) {
    styles = StyleTable::Parse(Part(parts, xml::ResolveTarget(bookPart, rel->target), path), path);
  }
  std::vector<std::string> strings;
  if (const auto* rel = bookRels.FindType(xml::RelType("sharedStrings"))) {
    strings =
        SharedStrings::Parse(Part(parts, xml::ResolveTarget(bookPart, rel->target), path), path);
  }
  pugi::xml_node root = document.child("workbook");
  // Chart sheets are appended in place to keep sheet order, but filled only after the loop.
  std::vector<std::pair<Chart*, std::string>> charts;
  for (pugi::xml_node node : root.child("sheets").children("sheet")) {
    const auto* rel = bookRels.Find(node.attribute("r:id").value());
    if (!rel) {
      // A sheet entry whose r:id matches no workbook relationship is refused.
      RefuseFile(path, "the sheet " + std::string(node.attribute("name").value()) + " is missing");
    }
    std::string part = xml::ResolveTarget(bookPart, rel->target);
    // Any relationship type other than chartsheet is read as a worksheet.
    if (rel->type == xml::RelType("chartsheet")) {
      charts.emplace_back(&book.AppendChartSheet(node.attribute("name").value()), part);
    } else {
      Worksheet& sheet = book.AppendWorksheet(node.attribute("name").value());
      ParseWorksheet(sheet, Part(parts, part, path), styles, strings, path);
    }
  }
  for (auto& [chart, part] : charts) {
    ReadChartSheet(*chart, book, parts, part, path);
  }
  // activeTab is 0-based and the workbook's index 1-based; a missing attribute reads as 0 and
  // selects the first sheet.
  book.SetActiveSheetIndex(
      root.child("bookViews").child("workbookView").attribute("activeTab").as_int() + 1);
}

}  // namespace grovix::sheet
