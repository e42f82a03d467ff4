#include "reports/workbook_headings.h"

#include "engine/services/checked_math.h"
#include "reports/workbook_cells.h"
#include "reports/workbook_columns.h"

namespace grovix {

namespace {

constexpr const char* kTopDiameters[4] = {"", "of 0 inches", "of 4 inches", "of 8 inches"};

const std::string kBoardFeetNames[7] = {
    "", "", "", "", "Inter. 1/4\" Rule Vol.", "Doyle Log Rule Vol.", "Scribner Log Rule Vol."};

// Heading rows of one sheet: every block gets top and bottom edges; "both" adds the sides.
struct HeadingRows {
  WorkbookState& wb;
  sheet::Worksheet& sheet;
  const std::string& name;
  std::int16_t R;

  void Block(std::int16_t top, std::int16_t bottom, std::int16_t left, std::int16_t right,
             const std::string& text, bool rightEdge, bool leftEdge) {
    HeadingWrite(wb, sheet, name, top, bottom, left, right, text, rightEdge, leftEdge);
  }
  void Both(std::int16_t top, std::int16_t bottom, std::int16_t left, std::int16_t right,
            const std::string& text) {
    Block(top, bottom, left, right, text, true, true);
  }
  // "o.b." under the left column of a pair, "i.b." under the right one.
  void BarkPair(std::int16_t c) {
    Block(R + 2, R + 2, c, c, "o.b.", false, true);
    Block(R + 2, R + 2, c + 1, c + 1, "i.b.", true, false);
  }
};

std::string PairName(std::int16_t k, const OutputHeadingWords& words) {
  switch (k) {
    case 8:
      return "Green Total Weight of Woody Component";
    case 9:
      return "Green Total Weight of Bole";
    case 10:
      return words.greenMerch4;
    case 11:
      return words.greenMerch8;
    case 13:
      return "Dry Total Weight of Woody Component";
    case 14:
      return "Dry Total Weight of Bole";
    case 15:
      return words.dryMerch4;
    default:
      return words.dryMerch8;
  }
}

}  // namespace

std::int16_t WriteOutputHeadings(WorkbookState& wb, sheet::Worksheet& Sheet,
                                 const std::string& SheetName, const RunParameters& params,
                                 std::int16_t R, std::int16_t c, const OutputHeadingWords& words) {
  HeadingRows rows{wb, Sheet, SheetName, R};
  const std::int16_t cubicFirst = c;
  for (std::int16_t k = 1; k <= 3; ++k) {
    if (params.DoVol[k]) {
      rows.Both(R + 1, R + 1, c, c + 1, std::string(words.cubicTop) + "\n" + kTopDiameters[k]);
      rows.BarkPair(c);
      c = Add16(c, 2);
    }
  }
  if (AnyCubicVolume(params.DoVol)) {
    rows.Both(R, R, cubicFirst, c - 1, "Cubic-foot Volume per Acre");
  }
  for (std::int16_t k = 4; k <= 6; ++k) {
    if (params.DoVol[k]) {
      rows.Both(R, R + 2, c, c, kBoardFeetNames[k] + "\n8-in. top\n(bdft./ac.)");
      c = Add16(c, 1);
    }
  }
  for (std::int16_t k = 7; k <= 16; ++k) {
    if (!params.DoVol[k]) {
      continue;
    }
    if (k == 7 || k == 12) {
      const char* total =
          k == 7 ? "Green Total Above-Ground Biomass" : "Dry Total Above-Ground Biomass";
      rows.Both(R, R + 1, c, c, std::string(total) + "\n(lbs./ac.)");
      rows.Both(R + 2, R + 2, c, c, "o.b.");
      c = Add16(c, 1);
    } else {
      rows.Both(R, R + 1, c, c + 1, PairName(k, words) + "\n(lbs./ac.)");
      rows.BarkPair(c);
      c = Add16(c, 2);
    }
  }
  if (CordsShown(params.DoVol)) {
    const std::int16_t first = c;
    for (std::int16_t k = 1; k <= 3; ++k) {
      if (params.DoVol[k]) {
        rows.Both(R + 2, R + 2, c, c, std::string("To an O.B. top diameter\n") + kTopDiameters[k]);
        c = Add16(c, 1);
      }
    }
    rows.Both(R, R + 1, first, c - 1, "Cordwood Volume per Acre");
  }
  return c;
}

}  // namespace grovix
