/*
 * Builds the seven heading lines and the row cell masks of the text stand table and summary chart.
 * Each heading line joins, in a fixed order, a base block, then cubic-volume, log-rule,
 * green-weight, dry-weight and cord cells, and for the summary the SPB hazard cells. A group with
 * nothing chosen adds "". TableLineWidth adds up the same group widths that the cell helpers
 * centre their titles in. OutputColumns pairs each chosen member with the mask of its group.
 */
#include "reports/text_columns.h"

#include <string>
#include <string_view>
#include <vector>

#include "engine/model/output_table.h"
#include "engine/services/display_mask.h"

namespace grovix {
namespace {

// Every cell helper numbers its lines from 1 to this count.
constexpr int kHeadingLines = 7;
constexpr int kStandBaseWidth = 40;
constexpr int kSummaryExtraWidth = 13;  // 53-character base block of the summary chart
constexpr int kPairWidth = 20;          // outside-bark and inside-bark cells of 10
constexpr int kLogRuleWidth = 11;
constexpr int kTotalWidth = 10;
constexpr int kCordWidth = 11;
constexpr int kArkansasWidth = 16;
constexpr int kMississippiWidth = 18;
constexpr int kTexasWidth = 31;

// Negative counts give an empty text, so Dashes(wc - 2) on a narrow group stays valid.
std::string Blanks(int n) {
  return std::string(static_cast<std::size_t>(n > 0 ? n : 0), ' ');
}
std::string Dashes(int n) {
  return std::string(static_cast<std::size_t>(n > 0 ? n : 0), '-');
}
// The width is narrowed to the int16_t that CenterText takes.
std::string C(const std::string& text, int width) {
  return CenterText(text, static_cast<std::int16_t>(width));
}

int ChosenCount(const RunParameters& p, OutputGroup group) {
  return static_cast<int>(ChosenIn(p.DoVol, group).size());
}

// Width of the cells of one output: a bark pair, a log rule or a total weight.
int OutputWidth(int output) {
  // A board-foot output takes one 11-wide cell. Any other output takes a bark pair of two 10-wide
  // cells (20) or a single total of 10.
  if (OutputOf(output).group == OutputGroup::BoardFeet) {
    return kLogRuleWidth;
  }
  return MembersOf(output).BarkPair() ? kPairWidth : kTotalWidth;
}

int GroupWidth(const RunParameters& p, OutputGroup group) {
  // For example, two chosen cubic outputs that are both bark pairs give 40.
  int width = 0;
  for (int output : ChosenIn(p.DoVol, group)) {
    width += OutputWidth(output);
  }
  return width;
}
int CordWidth(const RunParameters& p) {
  // Gives one 11-wide cell per chosen cubic output, but only when CordsShown; three cubic outputs
  // give 33.
  return CordsShown(p.DoVol) ? kCordWidth * ChosenCount(p, OutputGroup::CubicVolume) : 0;
}
int HazardWidth(const RunParameters& p) {
  // Arkansas and Texas together give 16 + 31 = 47.
  return (p.SPB.AR ? kArkansasWidth : 0) + (p.SPB.MS ? kMississippiWidth : 0) +
         (p.SPB.TX ? kTexasWidth : 0);
}

// Base cells of the stand table and of the summary chart, heading lines 1 to 7.
std::string StandBaseCells(int line) {
  switch (line) {
    case 4:
      return Blanks(30) + C("Average", 10);
    case 5:
      return C("DBH", 10) + C("Stems", 10) + C("Basal", 10) + C("Total", 10);
    case 6:
      return C("Class", 10) + C("per", 10) + C("Area", 10) + C("Height", 10);
    case 7:
      return C("(inches)", 10) + C("acre", 10) + C("(sqft./ac.)", 10) + C("(feet)", 10);
    default:
      return Blanks(kStandBaseWidth);
  }
}

std::string SummaryBaseCells(int line) {
  switch (line) {
    case 3:
      return Blanks(5 + 8 + 10) + C("Basal", 10) + Blanks(20);
    case 4:
      return Blanks(5 + 8 + 10) + C("Area", 10) + C("Quadratic", 10) + Blanks(10);
    case 5:
      return Blanks(5 + 8) + C("Trees", 10) + C("per", 10) + C("Mean", 10) + C("Stand", 10);
    case 6:
      return C("Thin", 5) + C("Age", 8) + C("per", 10) + C("Acre", 10) + C("Diameter", 10) +
             C("Density", 10);
    case 7:
      return C("Code", 5) + C("(Yrs.)", 8) + C("acre", 10) + C("(sqft.)", 10) + C("(inches)", 10) +
             C("Index", 10);
    default:
      return Blanks(kStandBaseWidth + kSummaryExtraWidth);
  }
}

// The text report's words of an output, line by line.
std::vector<std::string> WordLines(int output) {
  std::vector<std::string> lines;
  std::string_view text = OutputOf(output).words.text;
  // Splits at each line feed. Words without one give a single line, and a trailing feed gives an
  // empty last line.
  for (std::size_t feed = text.find('\n'); feed != std::string_view::npos; feed = text.find('\n')) {
    lines.emplace_back(text.substr(0, feed));
    text.remove_prefix(feed + 1);
  }
  lines.emplace_back(text);
  return lines;
}

std::string BarkPairCells() {
  return C("o.b.", 10) + C("i.b.", 10);
}

std::string CubicCells(const RunParameters& p, int line) {
  const int wc = GroupWidth(p, OutputGroup::CubicVolume);
  if (wc == 0) {
    return "";
  }
  switch (line) {
    case 1:
      return Blanks(wc);
    case 2:
      return C("Cubic-foot Volume", wc);
    case 3:
      return C("per Acre", wc);
    case 4:
      return C(Dashes(wc - 2), wc);
    default:
      break;
  }
  std::string cells;
  for (int k : ChosenIn(p.DoVol, OutputGroup::CubicVolume)) {
    cells += line == 5   ? C(OutputOf(k).words.text, kPairWidth)
             : line == 6 ? C(Dashes(18), kPairWidth)
                         : BarkPairCells();
  }
  return cells;
}

std::string LogRuleCells(const RunParameters& p, int line) {
  std::string cells;
  for (int k : ChosenIn(p.DoVol, OutputGroup::BoardFeet)) {
    switch (line) {
      case 4:
        cells += C(OutputOf(k).words.text, kLogRuleWidth);
        break;
      case 5:
        cells += C("Log Rule", kLogRuleWidth);
        break;
      case 6:
        cells += C("8-In. top", kLogRuleWidth);
        break;
      case 7:
        cells += C("(bdft./ac.)", kLogRuleWidth);
        break;
      default:
        cells += Blanks(kLogRuleWidth);
    }
  }
  return cells;
}

// Lines 3 to 7 of the cells of one weight: its words line by line, "(lbs./ac.)", and under a
// bark pair a rule and the bark heads.
std::string WeightOutputCells(int output, int line) {
  const int width = OutputWidth(output);
  const std::vector<std::string> words = WordLines(output);
  const std::size_t i = static_cast<std::size_t>(line - 3);
  if (i < words.size()) {
    return C(words[i], width);
  }
  if (i == words.size()) {
    return C("(lbs./ac.)", width);
  }
  return i == words.size() + 1 ? C(Dashes(18), width) : BarkPairCells();
}

std::string WeightCells(const RunParameters& p, OutputGroup group, int line) {
  const int width = GroupWidth(p, group);
  if (width == 0) {
    return "";
  }
  // The dry title always spans the group. The green title shortens to "Green Wt." when the whole
  // group is one 10-wide total.
  if (line == 1) {
    if (group == OutputGroup::DryWeight) {
      return C("Dry Weight", width);
    }
    return width > kTotalWidth ? C("Green Weight", width) : C("Green Wt.", kTotalWidth);
  }
  if (line == 2) {
    return C(Dashes(width - 2), width);
  }
  std::string cells;
  for (int k : ChosenIn(p.DoVol, group)) {
    cells += WeightOutputCells(k, line);
  }
  return cells;
}

std::string CordCells(const RunParameters& p, int line) {
  const int wk = CordWidth(p);
  if (wk == 0) {
    return "";
  }
  switch (line) {
    case 1:
    case 2:
      return "";
    case 3:
      return Blanks(wk);
    case 4:
      return C("Volume in", wk);
    case 5:
      return C("Cords/Acre", wk);
    case 6:
      return C(Dashes(wk - 1), wk);
    default:
      break;
  }
  std::string cells;
  for (int k : ChosenIn(p.DoVol, OutputGroup::CubicVolume)) {
    cells += C(OutputOf(k).words.text, kCordWidth);
  }
  return cells;
}

std::string HazardCells(const RunParameters& p, int line) {
  const int ws = HazardWidth(p);
  if (ws == 0 || line < 3) {
    return "";
  }
  if (line == 3) {
    return C("SPB Hazard", ws);
  }
  if (line == 4) {
    return C(Dashes(ws - 1), ws);
  }
  std::string cells;
  if (p.SPB.AR) {
    cells += line == 5   ? C("AR Hazard", kArkansasWidth)
             : line == 6 ? C(Dashes(15), kArkansasWidth)
                         : C(" Score", 7) + C("Class", 8);
  }
  if (p.SPB.MS) {
    cells += line == 5   ? C("MS B Hazard", kMississippiWidth)
             : line == 6 ? C(Dashes(17), kMississippiWidth)
                         : C("Score", 7) + C("Class", 10);
  }
  if (p.SPB.TX) {
    cells += line == 5   ? C("TX Hazard", kTexasWidth)
             : line == 6 ? C(Dashes(30), kTexasWidth)
                         : C("Class", 8) + C("spots/ac.", 11) + C("trees/ac.", 11);
  }
  return cells;
}

// Row cell masks of the output groups, the same in the stand table and the summary chart.
constexpr std::string_view kCubicMask = "     ###0 ";
constexpr std::string_view kLogRuleMask = "     ####0 ";
constexpr std::string_view kWeightMask = "    ####0 ";
constexpr std::string_view kCordMask0 = "     ##0.0 ";  // cords of the 0-inch top
constexpr std::string_view kCordMask = "    ###0.0 ";   // cords of the 4- and 8-inch tops

std::string_view MaskOf(const ChosenMember& m) {
  // Cords are told apart by output. The 0-inch-top mask goes to the member that is kDoCubic0's
  // cords member, and the wider mask to every other cord member.
  if (m.output == kDoCords) {
    return m.member == MembersOf(kDoCubic0).cords ? kCordMask0 : kCordMask;
  }
  switch (OutputOf(m.output).group) {
    case OutputGroup::CubicVolume:
      return kCubicMask;
    case OutputGroup::BoardFeet:
      return kLogRuleMask;
    case OutputGroup::GreenWeight:
    case OutputGroup::DryWeight:
      break;
  }
  return kWeightMask;
}

}  // namespace

std::int16_t TableLineWidth(const RunParameters& params, bool summary) {
  // A stand table with two bark-pair cubic outputs and cords shown is 40 + 40 + 22 = 102 wide; the
  // summary adds 13 plus the hazard width.
  int width = kStandBaseWidth + GroupWidth(params, OutputGroup::CubicVolume) +
              GroupWidth(params, OutputGroup::BoardFeet) +
              GroupWidth(params, OutputGroup::GreenWeight) +
              GroupWidth(params, OutputGroup::DryWeight) + CordWidth(params);
  if (summary) {
    width += kSummaryExtraWidth + HazardWidth(params);
  }
  return static_cast<std::int16_t>(width);
}

std::vector<std::string> TableHeadingLines(const RunParameters& params, bool summary) {
  std::vector<std::string> lines;
  // Each line's groups follow the same order as the sum in TableLineWidth.
  for (int line = 1; line <= kHeadingLines; ++line) {
    std::string text = summary ? SummaryBaseCells(line) : StandBaseCells(line);
    text += CubicCells(params, line);
    text += LogRuleCells(params, line);
    text += WeightCells(params, OutputGroup::GreenWeight, line);
    text += WeightCells(params, OutputGroup::DryWeight, line);
    text += CordCells(params, line);
    if (summary) {
      text += HazardCells(params, line);
    }
    lines.push_back(text);
  }
  return lines;
}

std::vector<TextOutputColumn> OutputColumns(const RunParameters& params) {
  std::vector<TextOutputColumn> columns;
  // Gives one column per chosen member, in the order of ChosenMembers.
  for (const ChosenMember& m : ChosenMembers(params.DoVol)) {
    columns.push_back({m.member, MaskOf(m)});
  }
  return columns;
}

}  // namespace grovix
