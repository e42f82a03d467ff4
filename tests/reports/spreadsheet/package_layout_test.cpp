/*
 * Saves the sample workbook to a temporary .xlsx and checks the package layout as raw XML rather
 * than through the object model. SetUp builds and saves the workbook before each test and reads
 * every zip entry into parts. Document parses one part and records a failure when that part is
 * absent or not well-formed XML. One test walks the OrderRules table, selects each listed element
 * by XPath and uses FirstChildOutOfOrder to report the first child that is unknown or out of
 * sequence. The other test checks that content types and relationship targets agree with the parts
 * present.
 */
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "reports/spreadsheet/spreadsheet.h"
#include "reports/spreadsheet/xml_parts.h"
#include "reports/spreadsheet/zip_archive.h"
#include "sample_workbook.h"
#include "tests/support/test_desktop.h"

namespace grovix::sheet {
namespace {

// Excel refuses or repairs a part whose elements stand out of the order the file format fixes.
// Each row: a part, the path to an element in it, and the order its children must keep (names
// not listed are out of place too).
struct OrderRule {
  const char* part;
  // This is an XPath that may match several nodes; every match is checked.
  const char* element;
  // Children may repeat or be left out. Only membership in the list and relative order are
  // checked, and names carry their namespace prefix as written.
  std::vector<std::string> order;
};

const std::vector<OrderRule>& OrderRules() {
  // This is a function-local static, built once on the first call and shared by every later call.
  static const std::vector<OrderRule> kRules = {
      {"xl/worksheets/sheet1.xml",
       "/worksheet",
       {"sheetPr", "dimension", "sheetViews", "sheetFormatPr", "cols", "sheetData", "mergeCells",
        "pageMargins", "pageSetup", "drawing"}},
      {"xl/styles.xml",
       "/styleSheet",
       {"numFmts", "fonts", "fills", "borders", "cellStyleXfs", "cellXfs", "cellStyles", "dxfs",
        "tableStyles"}},
      {"xl/chartsheets/sheet1.xml",
       "/chartsheet",
       {"sheetPr", "sheetViews", "pageMargins", "pageSetup", "drawing"}},
      {"xl/drawings/drawing1.xml",
       "/xdr:wsDr/xdr:absoluteAnchor",
       {"xdr:pos", "xdr:ext", "xdr:graphicFrame", "xdr:clientData"}},
      {"xl/charts/chart1.xml",
       "/c:chartSpace",
       {"c:date1904", "c:lang", "c:roundedCorners", "c:chart", "c:spPr", "c:txPr", "c:externalData",
        "c:printSettings", "c:userShapes"}},
      {"xl/charts/chart1.xml",
       "/c:chartSpace/c:chart",
       {"c:title", "c:autoTitleDeleted", "c:plotArea", "c:legend", "c:plotVisOnly",
        "c:dispBlanksAs"}},
      {"xl/charts/chart1.xml",
       "/c:chartSpace/c:chart/c:plotArea",
       {"c:layout", "c:scatterChart", "c:valAx", "c:spPr"}},
      {"xl/charts/chart1.xml",
       "/c:chartSpace/c:chart/c:plotArea/c:scatterChart",
       {"c:scatterStyle", "c:varyColors", "c:ser", "c:dLbls", "c:axId"}},
      {"xl/charts/chart1.xml",
       "/c:chartSpace/c:chart/c:plotArea/c:scatterChart/c:ser",
       {"c:idx", "c:order", "c:tx", "c:spPr", "c:marker", "c:dPt", "c:dLbls", "c:xVal", "c:yVal",
        "c:smooth"}},
      {"xl/charts/chart1.xml",
       "/c:chartSpace/c:chart/c:plotArea/c:valAx",
       {"c:axId", "c:scaling", "c:delete", "c:axPos", "c:majorGridlines", "c:minorGridlines",
        "c:title", "c:numFmt", "c:majorTickMark", "c:minorTickMark", "c:tickLblPos", "c:spPr",
        "c:txPr", "c:crossAx", "c:crosses", "c:crossesAt", "c:crossBetween", "c:majorUnit",
        "c:minorUnit"}},
      {"xl/charts/chart1.xml",
       "/c:chartSpace/c:chart/c:plotArea/c:valAx/c:scaling",
       {"c:logBase", "c:orientation", "c:max", "c:min"}},
      {"xl/drawings/chartshapes1.xml",
       "/c:userShapes/cdr:relSizeAnchor",
       {"cdr:from", "cdr:to", "cdr:sp"}},
  };
  return kRules;
}

// The first child of element that is unknown or stands before one it must follow; "" if none.
std::string FirstChildOutOfOrder(pugi::xml_node element, const std::vector<std::string>& order) {
  // reached is the position in order of the latest child seen, and it only moves forward. A
  // repeated name passes, while a name listed earlier than one already seen fails. Example:
  // sheetData and then cols gives position 4, which is less than 5, so the result is "cols (after
  // sheetData)".
  std::size_t reached = 0;
  for (pugi::xml_node child : element.children()) {
    // The match is exact and case-sensitive, so a child written with another prefix than the one
    // in the rule counts as not allowed.
    auto found = std::find(order.begin(), order.end(), child.name());
    if (found == order.end()) {
      return std::string(child.name()) + " (not allowed here)";
    }
    std::size_t position = static_cast<std::size_t>(found - order.begin());
    if (position < reached) {
      return std::string(child.name()) + " (after " + order[reached] + ")";
    }
    reached = position;
  }
  return "";
}

class PackageLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SetUp runs before each test, so each test reads a freshly written file.
    testing::BuildSampleWorkbook(app).SaveAs(path);
    parts = ReadZipFile(path);
  }

  pugi::xml_document Document(const std::string& part) {
    pugi::xml_document document;
    auto found = parts.find(part);
    // A missing part yields an empty document. The XPath that follows then matches nothing, and
    // the assertion on empty results stops the test.
    EXPECT_NE(found, parts.end()) << part;
    if (found != parts.end()) {
      EXPECT_TRUE(document.load_string(found->second.c_str())) << part;
    }
    return document;
  }

  // folder must be declared before path, because path is built from folder when the fixture is
  // constructed.
  grovix::testing::TempFolder folder;
  std::string path = folder.File("layout.xlsx");
  Application app;
  PackageParts parts;
};

TEST_F(PackageLayoutTest, EveryPartKeepsItsElementsInTheOrderExcelReads) {
  for (const OrderRule& rule : OrderRules()) {
    pugi::xml_document document = Document(rule.part);
    pugi::xpath_node_set elements = document.select_nodes(rule.element);
    // ASSERT rather than EXPECT: without it, a missing element would pass silently, since there
    // would be no children to find out of order.
    ASSERT_FALSE(elements.empty()) << rule.part << " " << rule.element;
    for (const pugi::xpath_node& element : elements) {
      EXPECT_EQ(FirstChildOutOfOrder(element.node(), rule.order), "")
          << rule.part << " " << rule.element;
    }
  }
}

// Every part has its content type and every relationship points at a part of the package, so no
// sheet, chart or band goes missing when Excel opens the file.
TEST_F(PackageLayoutTest, EveryPartHasItsContentTypeAndEveryRelationshipItsTarget) {
  pugi::xml_document types = Document("[Content_Types].xml");
  std::vector<std::string> overrides;
  for (pugi::xml_node node : types.child("Types").children("Override")) {
    std::string name = node.attribute("PartName").value();
    // PartName starts with a slash, but zip entry names do not, so the first character is dropped
    // before the comparison.
    overrides.push_back(name.substr(1));
    EXPECT_TRUE(parts.count(name.substr(1))) << "content type of a missing part " << name;
  }
  int relationships = 0;
  for (const auto& [name, content] : parts) {
    // Relationship parts and the content-types part are not listed as overrides, so they are
    // skipped. The length check keeps compare within the string.
    bool isRels = name.size() > 5 && name.compare(name.size() - 5, 5, ".rels") == 0;
    if (name == "[Content_Types].xml" || isRels) {
      continue;
    }
    EXPECT_NE(std::find(overrides.begin(), overrides.end(), name), overrides.end())
        << "no content type for " << name;
    // RelsPartName gives the relationship part that belongs to name. A part without one has no
    // outgoing links to check.
    auto rels = parts.find(xml::RelsPartName(name));
    if (rels == parts.end()) {
      continue;
    }
    auto list = xml::Relationships::Parse(rels->second, path);
    // Ids are probed as rId1, rId2 and onward until the first one that is missing. A gap in the
    // numbering would leave every later relationship uncounted and unchecked.
    for (int i = 1; const auto* item = list.Find("rId" + std::to_string(i)); ++i) {
      ++relationships;
      // ResolveTarget turns a target written relative to the source part into a package entry
      // name.
      EXPECT_TRUE(parts.count(xml::ResolveTarget(name, item->target)))
          << name << " points at a missing " << item->target;
    }
  }
  // Workbook to 4 sheets, styles and strings; 2 chart sheets to drawings, drawings to charts;
  // the chart with bands to its shapes.
  EXPECT_EQ(relationships, 6 + 2 + 2 + 1);
}

}  // namespace
}  // namespace grovix::sheet
