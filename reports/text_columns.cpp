#include "reports/text_columns.h"

#include <array>
#include <string_view>

#include "engine/model/output_members.h"
#include "engine/services/display_mask.h"

namespace grovix {
namespace {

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

// Output numbers of the groups.
constexpr std::array<int, 3> kCubic = {kDoCubic0, kDoCubic4, kDoCubic8};
constexpr std::array<int, 3> kLogRules = {kDoIntl, kDoDoyle, kDoScribner};
constexpr int kGreenTotal = kDoGreenTotal;
constexpr std::array<int, 4> kGreenPairs = {kDoGreenWoody, kDoGreenBole, kDoGreenMerch4,
                                            kDoGreenMerch8};
constexpr int kDryTotal = kDoDryTotal;
constexpr std::array<int, 4> kDryPairs = {kDoDryWoody, kDoDryBole, kDoDryMerch4, kDoDryMerch8};

std::string Blanks(int n) {
  return std::string(static_cast<std::size_t>(n > 0 ? n : 0), ' ');
}
std::string Dashes(int n) {
  return std::string(static_cast<std::size_t>(n > 0 ? n : 0), '-');
}
std::string C(const std::string& text, int width) {
  return CenterText(text, static_cast<std::int16_t>(width));
}

template <std::size_t N>
int CountChosen(const RunParameters& p, const std::array<int, N>& outputs) {
  int n = 0;
  for (int k : outputs) {
    n += p.DoVol[k] ? 1 : 0;
  }
  return n;
}

int CubicWidth(const RunParameters& p) {
  return kPairWidth * CountChosen(p, kCubic);
}
int GreenWidth(const RunParameters& p) {
  return (p.DoVol[kGreenTotal] ? kTotalWidth : 0) + kPairWidth * CountChosen(p, kGreenPairs);
}
int DryWidth(const RunParameters& p) {
  return (p.DoVol[kDryTotal] ? kTotalWidth : 0) + kPairWidth * CountChosen(p, kDryPairs);
}
int CordWidth(const RunParameters& p) {
  return CordsShown(p.DoVol) ? kCordWidth * CountChosen(p, kCubic) : 0;
}
int HazardWidth(const RunParameters& p) {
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

const char* const kTopTexts[3] = {"0-inch top", "4-inch top", "8-inch top"};

std::string BarkPairCells() {
  return C("o.b.", 10) + C("i.b.", 10);
}

std::string CubicCells(const RunParameters& p, int line) {
  const int wc = CubicWidth(p);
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
  for (int k : kCubic) {
    if (p.DoVol[k]) {
      cells += line == 5   ? C(kTopTexts[k - 1], kPairWidth)
               : line == 6 ? C(Dashes(18), kPairWidth)
                           : BarkPairCells();
    }
  }
  return cells;
}

std::string LogRuleCells(const RunParameters& p, int line) {
  static const char* const kNames[3] = {"Int. 1/4\"", "Doyle", "Scribner"};
  std::string cells;
  for (int k : kLogRules) {
    if (!p.DoVol[k]) {
      continue;
    }
    switch (line) {
      case 4:
        cells += C(kNames[k - 4], kLogRuleWidth);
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

// Heading texts of lines 3 to 5 of the weight members: total, woody component, bole,
// merchantable stem to a 4-inch and to an 8-inch top.
struct WeightMemberTexts {
  const char* line3;
  const char* line4;
};
constexpr WeightMemberTexts kPairTexts[4] = {{"Tot. Woody", "Component"},
                                             {"Total", "Bole"},
                                             {"Merchantable Stem", "4-inch top"},
                                             {"Merchantable Stem", "8-inch top"}};

std::string TotalMemberCell(int line) {
  static const char* const kTexts[5] = {"Total", "Above", "Ground", "Biomass", "(lbs./ac.)"};
  return C(kTexts[line - 3], kTotalWidth);
}

std::string PairMemberCells(int member, bool dry, int line) {
  switch (line) {
    case 3:
      return C(dry && member == 0 ? "Total Woody" : kPairTexts[member].line3, kPairWidth);
    case 4:
      return C(kPairTexts[member].line4, kPairWidth);
    case 5:
      return C("(lbs./ac.)", kPairWidth);
    case 6:
      return C(Dashes(18), kPairWidth);
    default:
      return BarkPairCells();
  }
}

std::string WeightCells(const RunParameters& p, bool dry, int line) {
  const int width = dry ? DryWidth(p) : GreenWidth(p);
  if (width == 0) {
    return "";
  }
  if (line == 1) {
    if (dry) {
      return C("Dry Weight", width);
    }
    return width > kTotalWidth ? C("Green Weight", width) : C("Green Wt.", kTotalWidth);
  }
  if (line == 2) {
    return C(Dashes(width - 2), width);
  }
  std::string cells;
  if (p.DoVol[dry ? kDryTotal : kGreenTotal]) {
    cells += TotalMemberCell(line);
  }
  const auto& pairs = dry ? kDryPairs : kGreenPairs;
  for (int member = 0; member < 4; ++member) {
    if (p.DoVol[pairs[static_cast<std::size_t>(member)]]) {
      cells += PairMemberCells(member, dry, line);
    }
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
  for (int k : kCubic) {
    if (p.DoVol[k]) {
      cells += C(kTopTexts[k - 1], kCordWidth);
    }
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
  if (m.output == kDoCords) {
    return m.member == MembersOf(kDoCubic0).cords ? kCordMask0 : kCordMask;
  }
  if (m.output <= kDoCubic8) {
    return kCubicMask;
  }
  return m.output <= kDoScribner ? kLogRuleMask : kWeightMask;
}

}  // namespace

std::int16_t TableLineWidth(const RunParameters& params, bool summary) {
  int width = kStandBaseWidth;
  for (int k : kCubic) {
    width += params.DoVol[k] ? kPairWidth : 0;
  }
  for (int k : kLogRules) {
    width += params.DoVol[k] ? kLogRuleWidth : 0;
  }
  width += GreenWidth(params) + DryWidth(params) + CordWidth(params);
  if (summary) {
    width += kSummaryExtraWidth + HazardWidth(params);
  }
  return static_cast<std::int16_t>(width);
}

std::vector<std::string> TableHeadingLines(const RunParameters& params, bool summary) {
  std::vector<std::string> lines;
  for (int line = 1; line <= kHeadingLines; ++line) {
    std::string text = summary ? SummaryBaseCells(line) : StandBaseCells(line);
    text += CubicCells(params, line);
    text += LogRuleCells(params, line);
    text += WeightCells(params, false, line);
    text += WeightCells(params, true, line);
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
  for (const ChosenMember& m : ChosenMembers(params.DoVol)) {
    columns.push_back({m.member, MaskOf(m)});
  }
  return columns;
}

}  // namespace grovix
