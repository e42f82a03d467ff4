/*
 * Parses a scenario runner's text report into its lines, its per-age blocks and its summary chart
 * rows, for the tests to check. ReadTextReport reads the file as bytes, strips each line's
 * carriage return and notes whether every line had one. It then walks the lines: each line
 * starting "  Age   " opens an AgeBlock that ReadBlock fills up to its underscore rule, and the
 * first "Summary Chart" title hands the rest to ReadSummary and ends the walk. Most values are
 * read from fixed columns, so a shifted layout yields wrong or zero numbers rather than an error.
 */
#include "tests/scenario/text_report_reader.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace grovix::scenario {

namespace {

bool StartsWith(const std::string& line, const std::string& head) {
  return line.compare(0, head.size(), head) == 0;
}

bool Contains(const std::string& line, const std::string& part) {
  return line.find(part) != std::string::npos;
}

// An empty line is never a rule, even though it holds no other character.
bool IsRule(const std::string& line, char c) {
  return !line.empty() && line.find_first_not_of(c) == std::string::npos;
}

// Past the line's end this gives an empty cell, which CellNumber reads as 0; substr also clips the
// width at the line's end.
std::string Cell(const std::string& line, std::size_t from, std::size_t width) {
  return from < line.size() ? line.substr(from, width) : std::string();
}

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) {
    words.push_back(word);
  }
  return words;
}

char CodeOfTitle(const std::string& line) {
  if (Contains(line, "Before Thinning Information")) {
    return 'B';
  }
  if (Contains(line, "After Thinning Information")) {
    return 'A';
  }
  if (Contains(line, "Component Removed from Thinning")) {
    return 'C';
  }
  if (Contains(line, "No Thinning this year")) {
    return 'N';
  }
  return '?';
}

void ReadTriggerAndTarget(AgeBlock& block, const std::string& line) {
  const std::string trigger = "Thinning Trigger:  ";
  const std::string target = "Thinning Target:  ";
  const auto at = line.find(trigger);
  const auto targetAt = line.find(target);
  if (at != std::string::npos) {
    const auto end = targetAt == std::string::npos ? line.size() : targetAt;
    block.trigger = line.substr(at + trigger.size(), end - at - trigger.size());
  }
  if (targetAt != std::string::npos) {
    block.target = line.substr(targetAt + target.size());
  }
}

// Reads the block whose age line is lines[at]; returns the index after its underscore rule.
std::size_t ReadBlock(const std::vector<std::string>& lines, std::size_t at, AgeBlock& block) {
  // The age sits in columns 8 to 10 of the age line.
  block.age = static_cast<int>(CellNumber(Cell(lines[at], 8, 3)));
  int rules = 0;  // the class rows stand between the second and the third rule
  bool inHazard = false;
  for (; at < lines.size() && !IsRule(lines[at], '_'); ++at) {
    const std::string& line = lines[at];
    // Only the first title line found sets the code; later lines cannot change it.
    if (block.code == '?') {
      block.code = CodeOfTitle(line);
    }
    ReadTriggerAndTarget(block, line);
    if (auto hd = NumberAfter(line, "Dominant Height")) {
      block.dominantHeight = *hd;
    }
    // Any line with a ")" yields a number here, so the prefix check keeps only the site index
    // line.
    if (auto si = NumberAfter(line, ")")) {
      if (StartsWith(line, "  SI(Base Age ")) {
        block.siteIndex = *si;
      }
    }
    if (IsRule(line, '-')) {
      block.tableWidth = line.size();
      ++rules;
      continue;
    }
    if (StartsWith(line, " Total    ")) {
      block.totalTPA = CellNumber(Cell(line, 10, 10));
      block.totalBA = CellNumber(Cell(line, 20, 10));
    } else if (rules == 2 && line.size() > 10 && line[8] >= '0' && line[8] <= '9') {
      ++block.classRows;
    }
    // Hazard sentences are the lines between this heading and the next empty line.
    if (line == "Southern Pine Beetle Hazard Rating Results:") {
      inHazard = true;
    } else if (inHazard && line.empty()) {
      inHazard = false;
    } else if (inHazard) {
      block.hazard.push_back(line);
    }
  }
  // Without an underscore rule this returns lines.size() + 1, which still ends the caller's loop.
  return at + 1;
}

SummaryRow ReadSummaryRow(const std::string& line) {
  SummaryRow row;
  row.code = line.size() > 3 ? line[3] : '?';
  row.age = static_cast<int>(CellNumber(Cell(line, 5, 7)));
  row.tpa = CellNumber(Cell(line, 12, 10));
  row.ba = CellNumber(Cell(line, 22, 10));
  row.qmd = CellNumber(Cell(line, 32, 10));
  const std::string sdi = Cell(line, 42, 10);
  // A lone "-" in the column, as on component-removed rows, leaves sdi empty.
  if (Words(sdi) != std::vector<std::string>{"-"}) {
    row.sdi = CellNumber(sdi);
  }
  row.rest = Words(Cell(line, 52, std::string::npos));
  return row;
}

void ReadSummary(TextReport& report, std::size_t at) {
  const auto& lines = report.lines;
  // the title, an empty line, the rule, seven heading lines and the rule
  at += 2;
  if (at >= lines.size()) {
    return;
  }
  report.summaryWidth = lines[at].size();
  // With the title at index t, the width comes from the rule at t + 2 and the rows start at t +
  // 11.
  for (at += 9; at < lines.size() && !IsRule(lines[at], '-'); ++at) {
    report.summary.push_back(ReadSummaryRow(lines[at]));
  }
  if (at < lines.size()) {
    report.closingRuleWidth = lines[at].size();
  }
  for (; at < lines.size(); ++at) {
    // When several lines hold the label, the last one decides, and the legend is every line after
    // it.
    if (Contains(lines[at], "Thinning Codes:")) {
      report.legend.assign(lines.begin() + static_cast<std::ptrdiff_t>(at) + 1, lines.end());
    }
  }
}

}  // namespace

// Text with no leading number reads as 0.
double CellNumber(const std::string& text) {
  return std::strtod(text.c_str(), nullptr);
}

std::optional<double> NumberAfter(const std::string& line, const std::string& label) {
  const auto at = line.find(label);
  if (at == std::string::npos) {
    return std::nullopt;
  }
  const char* start = line.c_str() + at + label.size();
  char* end = nullptr;
  const double value = std::strtod(start, &end);
  // A label followed by no number gives nothing rather than 0.
  if (end == start) {
    return std::nullopt;
  }
  return value;
}

TextReport ReadTextReport(const std::string& path) {
  TextReport report;
  std::ifstream in(path, std::ios::binary);
  for (std::string line; std::getline(in, line);) {
    // One line without a carriage return is enough to clear the flag for the whole report.
    if (line.empty() || line.back() != '\r') {
      report.everyLineEndsInCrLf = false;
    } else {
      line.pop_back();
    }
    report.lines.push_back(line);
  }
  for (std::size_t at = 0; at < report.lines.size();) {
    const std::string& line = report.lines[at];
    if (StartsWith(line, "  Age   ")) {
      report.blocks.emplace_back();
      at = ReadBlock(report.lines, at, report.blocks.back());
    } else if (line.find_first_not_of(' ') != std::string::npos &&
               line.substr(line.find_first_not_of(' ')) == "Summary Chart") {
      ReadSummary(report, at);
      break;
    } else {
      ++at;
    }
  }
  return report;
}

}  // namespace grovix::scenario
