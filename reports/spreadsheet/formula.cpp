/*
 * Turns formula text into a Formula. Blanks and one leading "=" are dropped, and the text is then
 * read either as SUM over comma-separated terms or as a single term, each term being an area or a
 * number. The stored text is rebuilt from the normalized terms, so "=sum( c12:c30 , 3.0 )" gives
 * "SUM(C12:C30,3)".
 */
#include "reports/spreadsheet/formula.h"

#include <algorithm>
#include <cctype>

#include "reports/spreadsheet/number_text.h"

namespace grovix::sheet {

namespace {

std::string Trimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
    text.remove_prefix(1);
  }
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
    text.remove_suffix(1);
  }
  return std::string(text);
}

// The cast through unsigned char keeps bytes above 0x7F within the values toupper accepts.
std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
  return text;
}

// One argument: an area ("C12:C30", "$A$1") or a number.
std::optional<Formula::Term> ParseTerm(const std::string& text, std::string& normalized) {
  // A text that is neither an area nor a number leaves normalized untouched and gives nothing.
  Formula::Term term;
  if (auto area = ParseArea(text)) {
    term.area = area;
    normalized = Upper(text);
    return term;
  }
  if (auto number = ParseNumber(text)) {
    term.number = *number;
    normalized = NumberText(*number);
    return term;
  }
  return std::nullopt;
}

}  // namespace

std::optional<Formula> ParseFormula(const std::string& source) {
  std::string text = Trimmed(source);
  if (!text.empty() && text.front() == '=') {
    text = Trimmed(std::string_view(text).substr(1));
  }
  Formula formula;
  std::string upper = Upper(text);
  // The name matches in any letter case. Once rfind succeeds the text has at least four
  // characters, so back() always has a character to read.
  if (upper.rfind("SUM(", 0) == 0 && upper.back() == ')') {
    formula.isSum = true;
    // The arguments are cut from the original text rather than the capitals, because ParseTerm
    // writes each term in capitals itself.
    std::string inside = text.substr(4, text.size() - 5);
    std::string normalized;
    std::size_t start = 0;
    while (start <= inside.size()) {
      std::size_t comma = inside.find(',', start);
      std::size_t end = comma == std::string::npos ? inside.size() : comma;
      std::string part;
      auto term = ParseTerm(Trimmed(std::string_view(inside).substr(start, end - start)), part);
      // An empty argument, as in "SUM()" or "SUM(A1,)", or a nested call fails here and refuses
      // the whole formula.
      if (!term) {
        return std::nullopt;
      }
      formula.terms.push_back(*term);
      normalized += (normalized.empty() ? "" : ",") + part;
      if (comma == std::string::npos) {
        break;
      }
      start = comma + 1;
    }
    formula.text = "SUM(" + normalized + ")";
    return formula;
  }
  std::string part;
  auto term = ParseTerm(text, part);
  if (!term) {
    return std::nullopt;
  }
  formula.terms.push_back(*term);
  formula.text = part;
  return formula;
}

}  // namespace grovix::sheet
