#pragma once

#include <pugixml.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace grovix::sheet::xml {

// Namespaces of the package parts.
inline constexpr const char* kMainNs = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
inline constexpr const char* kRelNs =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
inline constexpr const char* kPackageRelNs =
    "http://schemas.openxmlformats.org/package/2006/relationships";
inline constexpr const char* kContentTypesNs =
    "http://schemas.openxmlformats.org/package/2006/content-types";
inline constexpr const char* kDrawingNs =
    "http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing";
inline constexpr const char* kChartNs = "http://schemas.openxmlformats.org/drawingml/2006/chart";
inline constexpr const char* kChartDrawingNs =
    "http://schemas.openxmlformats.org/drawingml/2006/chartDrawing";
inline constexpr const char* kDrawingMainNs =
    "http://schemas.openxmlformats.org/drawingml/2006/main";

// Relationship types (kRelNs + "/" + the type's last word).
std::string RelType(const char* word);

// EMU (English metric units) per point.
inline constexpr double kEmuPerPoint = 12700.0;

// A number as an attribute or a text, written without the C locale.
void SetNumber(pugi::xml_attribute attribute, double value);
pugi::xml_node AddValueChild(pugi::xml_node parent, const char* name, double value);
pugi::xml_node AddValueChild(pugi::xml_node parent, const char* name, const char* value);
// A number read from an attribute or a text; nothing when it holds none.
std::optional<double> NumberOf(const char* text);
double NumberOr(pugi::xml_attribute attribute, double fallback);

// Texts as workbook parts keep them: control characters other than tab, line feed and carriage
// return become _xHHHH_, and back.
std::string EncodeText(const std::string& text);
std::string DecodeText(const std::string& text);
// Sets the text of a <t> element, keeping leading and trailing blanks.
void SetPreservedText(pugi::xml_node element, const std::string& text);

// The document as UTF-8 with its declaration.
std::string Serialize(const pugi::xml_document& document);
// Writes a part's XML straight into a text, element by element, without building a document
// first: the bytes are those Serialize gives for the same document.
class XmlWriter {
 public:
  // Starts the text with the declaration Serialize writes.
  explicit XmlWriter(std::string& out);

  // "<name"; attributes follow, then EndStart, EndEmpty or a child.
  void Start(const char* name) {
    out_ += '<';
    out_ += name;
  }
  void Attribute(const char* name, std::string_view value);
  void Attribute(const char* name, long long value);
  void NumberAttribute(const char* name, double value);
  void EndStart() { out_ += '>'; }
  void EndEmpty() { out_ += "/>"; }
  void End(const char* name) {
    out_ += "</";
    out_ += name;
    out_ += '>';
  }
  // Text between a start and an end.
  void Text(std::string_view text);
  // Markup or text that holds nothing to escape, as it stands.
  void Raw(std::string_view text) { out_ += text; }
  // A whole element holding a text: <name>text</name>.
  void TextElement(const char* name, std::string_view text);

 private:
  std::string& out_;
};

// Parses a part; refused (naming the file and the part) when it is no well-formed XML.
void Parse(pugi::xml_document& document, const std::string& content, const std::string& path,
           const std::string& part);

// Relationships of one part.
struct Relationship {
  std::string id;
  std::string type;
  std::string target;  // relative to the folder of the part the relationships belong to
};

class Relationships {
 public:
  // Adds one and answers its id ("rId1", "rId2", ...).
  std::string Add(const std::string& type, const std::string& target);
  std::string Serialize() const;
  static Relationships Parse(const std::string& content, const std::string& path);
  const Relationship* Find(const std::string& id) const;
  const Relationship* FindType(const std::string& type) const;

 private:
  std::vector<Relationship> items_;
};

// The name of a part's relationships part: "xl/workbook.xml" -> "xl/_rels/workbook.xml.rels".
std::string RelsPartName(const std::string& part);
// Resolves a relationship target against the part's folder: ("xl/workbook.xml",
// "worksheets/sheet1.xml") -> "xl/worksheets/sheet1.xml"; "../charts/chart1.xml" climbs.
std::string ResolveTarget(const std::string& part, const std::string& target);

}  // namespace grovix::sheet::xml
