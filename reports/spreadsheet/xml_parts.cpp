/*
 * Reads and writes the XML parts of a workbook package through pugixml, and also writes parts
 * straight into a string. Numbers go through NumberText and ParseNumber. Control characters in
 * texts pass through EncodeText and DecodeText as _xHHHH_ escapes. Serialize and XmlWriter both
 * start with the same hand-written declaration and add no indentation. Relationships keeps its
 * items in order and numbers new ids from its size, while RelsPartName and ResolveTarget map
 * between part names, their .rels parts and relative targets. A part that is not well-formed XML
 * is passed to RefuseFile, naming both the file and the part.
 */
#include "reports/spreadsheet/xml_parts.h"

#include <cctype>
#include <charconv>
#include <sstream>

#include "reports/spreadsheet/number_text.h"
#include "reports/spreadsheet/sheet_errors.h"

namespace grovix::sheet::xml {

// For example, RelType("worksheet") gives kRelNs followed by "/worksheet".
std::string RelType(const char* word) {
  return std::string(kRelNs) + "/" + word;
}

// Goes through NumberText, as XmlWriter::NumberAttribute does, so a number gets the same text on
// both writing paths.
void SetNumber(pugi::xml_attribute attribute, double value) {
  attribute.set_value(NumberText(value).c_str());
}

// Appends an element whose only content is the number in its val attribute, and returns it so the
// caller can add more.
pugi::xml_node AddValueChild(pugi::xml_node parent, const char* name, double value) {
  pugi::xml_node child = parent.append_child(name);
  SetNumber(child.append_attribute("val"), value);
  return child;
}

pugi::xml_node AddValueChild(pugi::xml_node parent, const char* name, const char* value) {
  pugi::xml_node child = parent.append_child(name);
  child.append_attribute("val") = value;
  return child;
}

// A null text reads as empty. Surrounding whitespace is trimmed first, so " 12 " is parsed as
// "12"; whether a value comes back is then up to ParseNumber.
std::optional<double> NumberOf(const char* text) {
  std::string_view view(text ? text : "");
  while (!view.empty() && std::isspace(static_cast<unsigned char>(view.front()))) {
    view.remove_prefix(1);
  }
  while (!view.empty() && std::isspace(static_cast<unsigned char>(view.back()))) {
    view.remove_suffix(1);
  }
  return ParseNumber(view);
}

// A missing attribute has an empty value in pugixml, so it yields fallback, as any non-number
// does.
double NumberOr(pugi::xml_attribute attribute, double fallback) {
  auto number = NumberOf(attribute.value());
  return number ? *number : fallback;
}

// Bytes of UTF-8 multibyte sequences are all 0x80 or above, so they are copied unchanged. Only
// single control bytes are rewritten: 0x01 becomes "_x0001_" and 0x1B becomes "_x001B_".
std::string EncodeText(const std::string& text) {
  std::string encoded;
  encoded.reserve(text.size());
  for (unsigned char ch : text) {
    if (ch < 0x20 && ch != '\t' && ch != '\n' && ch != '\r') {
      static const char kDigits[] = "0123456789ABCDEF";
      encoded += "_x00";
      encoded += kDigits[ch >> 4];
      encoded += kDigits[ch & 0xF];
      encoded += '_';
    } else {
      encoded += static_cast<char>(ch);
    }
  }
  return encoded;
}

std::string DecodeText(const std::string& text) {
  std::string decoded;
  decoded.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned value = 0;
    // An escape spans seven characters from i: underscore, x, four hex digits, underscore. The
    // check i + 6 < size keeps the read of text[i + 6] in range.
    if (text[i] == '_' && i + 6 < text.size() && text[i + 1] == 'x' && text[i + 6] == '_') {
      auto result = std::from_chars(text.data() + i + 2, text.data() + i + 6, value, 16);
      // from_chars must consume exactly the four digits. Only values below 0x80 become one byte,
      // so "_x0009_" turns into a tab while "_x00E9_" stays as literal text. The i += 6 here plus
      // the loop's ++i skips all seven characters.
      if (result.ec == std::errc() && result.ptr == text.data() + i + 6 && value < 0x80) {
        decoded += static_cast<char>(value);
        i += 6;
        continue;
      }
    }
    decoded += text[i];
  }
  return decoded;
}

// Only a blank at either end calls for xml:space="preserve"; inner blanks survive without it.
// Control characters are escaped by EncodeText before pugixml escapes the markup characters.
void SetPreservedText(pugi::xml_node element, const std::string& text) {
  if (!text.empty() && (std::isspace(static_cast<unsigned char>(text.front())) ||
                        std::isspace(static_cast<unsigned char>(text.back())))) {
    element.append_attribute("xml:space") = "preserve";
  }
  element.text().set(EncodeText(text).c_str());
}

std::string Serialize(const pugi::xml_document& document) {
  std::ostringstream out;
  // pugixml's own declaration is suppressed by format_no_declaration, and format_raw writes no
  // line breaks or indentation between elements; XmlWriter keeps both rules.
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
  document.save(out, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
  return out.str();
}

namespace {

// A character below 32 as a numeric character reference, as the document writer gives it.
void AppendCharacterReference(std::string& out, unsigned char ch) {
  // Two decimal digits are enough because only characters below 32 reach this function: a tab (9)
  // gives "&#09;" and a line feed (10) gives "&#10;".
  out += "&#";
  out += static_cast<char>('0' + ch / 10);
  out += static_cast<char>('0' + ch % 10);
  out += ';';
}

}  // namespace

XmlWriter::XmlWriter(std::string& out) : out_(out) {
  // The declaration is appended at once, so out should not yet hold another part's text.
  out_ += "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
}

namespace {

// Appends text with each character that escape names a reference for replaced by it ("" names
// a numeric character reference); runs of plain characters go in whole.
template <typename Escape>
void AppendEscaped(std::string& out, std::string_view text, Escape escape) {
  // plain is where the pending run of unescaped characters begins. The run is flushed before each
  // reference and once after the loop: "a<b" appends "a", then "&lt;", then "b".
  std::size_t plain = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char ch = static_cast<unsigned char>(text[i]);
    if (const char* reference = escape(ch)) {
      out.append(text.data() + plain, i - plain);
      if (*reference != '\0') {
        out += reference;
      } else {
        AppendCharacterReference(out, ch);
      }
      plain = i + 1;
    }
  }
  out.append(text.data() + plain, text.size() - plain);
}

// What a character of an attribute value is written as; nullptr: itself.
const char* AttributeEscape(unsigned char ch) {
  switch (ch) {
    case '&':
      return "&amp;";
    case '<':
      return "&lt;";
    case '"':
      return "&quot;";
    default:
      // Here tab, line feed and carriage return become numeric references too, since an XML reader
      // would otherwise normalise them to spaces inside an attribute value.
      return ch < 0x20 ? "" : nullptr;
  }
}

// The same for an element's text, where tab, line feed and carriage return stay themselves.
const char* TextEscape(unsigned char ch) {
  switch (ch) {
    case '&':
      return "&amp;";
    case '<':
      return "&lt;";
    // Unlike attribute values, element text also escapes '>'.
    case '>':
      return "&gt;";
    case '\t':
    case '\n':
    case '\r':
      return nullptr;
    default:
      return ch < 0x20 ? "" : nullptr;
  }
}

}  // namespace

void XmlWriter::Attribute(const char* name, std::string_view value) {
  out_ += ' ';
  out_ += name;
  out_ += "=\"";
  AppendEscaped(out_, value, AttributeEscape);
  out_ += '"';
}

void XmlWriter::Attribute(const char* name, long long value) {
  // A long long needs at most 20 characters with its sign, so 24 bytes always leave to_chars room.
  char buffer[24];
  auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  Attribute(name, std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

void XmlWriter::NumberAttribute(const char* name, double value) {
  Attribute(name, NumberText(value));
}

void XmlWriter::Text(std::string_view text) {
  AppendEscaped(out_, text, TextEscape);
}

// Even an empty text gives a start tag and an end tag, never <name/>.
void XmlWriter::TextElement(const char* name, std::string_view text) {
  Start(name);
  EndStart();
  Text(text);
  End(name);
}

void Parse(pugi::xml_document& document, const std::string& content, const std::string& path,
           const std::string& part) {
  // Texts of blanks only (a cell holding " ") are kept as they stand.
  pugi::xml_parse_result result =
      document.load_buffer(content.data(), content.size(),
                           pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_utf8);
  // On failure, pugixml's description of the error is added to the refusal text.
  if (!result) {
    RefuseFile(path, "its part " + part + " is damaged (" + result.description() + ")");
  }
}

std::string Relationships::Add(const std::string& type, const std::string& target) {
  // The id is "rId" followed by the item count after adding: the first Add on an empty set gives
  // "rId1" and the third gives "rId3".
  std::string id = "rId" + std::to_string(items_.size() + 1);
  items_.push_back(Relationship{id, type, target});
  return id;
}

std::string Relationships::Serialize() const {
  pugi::xml_document document;
  pugi::xml_node root = document.append_child("Relationships");
  root.append_attribute("xmlns") = kPackageRelNs;
  for (const Relationship& item : items_) {
    pugi::xml_node node = root.append_child("Relationship");
    node.append_attribute("Id") = item.id.c_str();
    node.append_attribute("Type") = item.type.c_str();
    node.append_attribute("Target") = item.target.c_str();
  }
  return xml::Serialize(document);
}

Relationships Relationships::Parse(const std::string& content, const std::string& path) {
  pugi::xml_document document;
  xml::Parse(document, content, path, "relationships");
  Relationships relationships;
  // Missing attributes read as empty strings. Items keep document order, so Find and FindType
  // answer the first match.
  for (pugi::xml_node node : document.child("Relationships").children("Relationship")) {
    relationships.items_.push_back(Relationship{node.attribute("Id").value(),
                                                node.attribute("Type").value(),
                                                node.attribute("Target").value()});
  }
  return relationships;
}

const Relationship* Relationships::Find(const std::string& id) const {
  for (const Relationship& item : items_) {
    if (item.id == id) {
      return &item;
    }
  }
  return nullptr;
}

// Returns the first item in order whose type matches, or nullptr when none does.
const Relationship* Relationships::FindType(const std::string& type) const {
  for (const Relationship& item : items_) {
    if (item.type == type) {
      return &item;
    }
  }
  return nullptr;
}

std::string RelsPartName(const std::string& part) {
  // A part without a slash lies at the root: "[Content_Types].xml" gives
  // "_rels/[Content_Types].xml.rels".
  std::size_t slash = part.rfind('/');
  std::string folder = slash == std::string::npos ? "" : part.substr(0, slash + 1);
  std::string name = slash == std::string::npos ? part : part.substr(slash + 1);
  return folder + "_rels/" + name + ".rels";
}

std::string ResolveTarget(const std::string& part, const std::string& target) {
  // A leading slash marks a path from the package root, returned without that slash.
  if (!target.empty() && target.front() == '/') {
    return target.substr(1);
  }
  std::size_t slash = part.rfind('/');
  std::string folder = slash == std::string::npos ? "" : part.substr(0, slash);
  std::string rest = target;
  // Each "../" drops the folder's last segment, and an empty folder stays empty. For
  // ("xl/drawings/drawing1.xml", "../charts/chart1.xml") the folder goes from "xl/drawings" to
  // "xl", giving "xl/charts/chart1.xml".
  while (rest.rfind("../", 0) == 0) {
    rest = rest.substr(3);
    std::size_t up = folder.rfind('/');
    folder = up == std::string::npos ? "" : folder.substr(0, up);
  }
  return folder.empty() ? rest : folder + "/" + rest;
}

}  // namespace grovix::sheet::xml
