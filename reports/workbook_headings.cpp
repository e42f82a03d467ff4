#include "reports/workbook_headings.h"

#include <vector>

#include "engine/services/checked_math.h"
#include "reports/workbook_cells.h"

namespace grovix {

namespace {

// Heading rows of one sheet: every block gets top and bottom edges; "both" adds the sides.
struct HeadingRows {
  WorkbookState& wb;
  sheet::Worksheet& sheet;
  const std::string& name;
  const OutputHeadingWords& words;
  const OutputFlags& DoVol;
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
  // The sheet's name of output k.
  std::string Name(int k) const { return OutputOf(k).words.*words.names; }

  std::int16_t CubicVolumes(std::int16_t c);
  std::int16_t BoardFeet(std::int16_t c);
  std::int16_t Weights(std::int16_t c, OutputGroup group);
  std::int16_t Cords(std::int16_t c);
};

// A pair per cubic volume under its top, all under "Cubic-foot Volume per Acre".
std::int16_t HeadingRows::CubicVolumes(std::int16_t c) {
  const std::int16_t first = c;
  for (int k : ChosenIn(DoVol, OutputGroup::CubicVolume)) {
    Both(R + 1, R + 1, c, c + 1, std::string(words.cubicTop) + "\n" + Name(k));
    BarkPair(c);
    c = Add16(c, 2);
  }
  if (AnyCubicVolume(DoVol)) {
    Both(R, R, first, c - 1, "Cubic-foot Volume per Acre");
  }
  return c;
}

std::int16_t HeadingRows::BoardFeet(std::int16_t c) {
  for (int k : ChosenIn(DoVol, OutputGroup::BoardFeet)) {
    Both(R, R + 2, c, c, Name(k) + "\n8-in. top\n(bdft./ac.)");
    c = Add16(c, 1);
  }
  return c;
}

// A total weight takes one column over "o.b.", every other weight a bark pair.
std::int16_t HeadingRows::Weights(std::int16_t c, OutputGroup group) {
  for (int k : ChosenIn(DoVol, group)) {
    if (MembersOf(k).BarkPair()) {
      Both(R, R + 1, c, c + 1, Name(k) + "\n(lbs./ac.)");
      BarkPair(c);
      c = Add16(c, 2);
    } else {
      Both(R, R + 1, c, c, Name(k) + "\n(lbs./ac.)");
      Both(R + 2, R + 2, c, c, "o.b.");
      c = Add16(c, 1);
    }
  }
  return c;
}

// A column per chosen cubic volume under its top, all under "Cordwood Volume per Acre".
std::int16_t HeadingRows::Cords(std::int16_t c) {
  if (!CordsShown(DoVol)) {
    return c;
  }
  const std::int16_t first = c;
  for (int k : ChosenIn(DoVol, OutputGroup::CubicVolume)) {
    Both(R + 2, R + 2, c, c, "To an O.B. top diameter\n" + Name(k));
    c = Add16(c, 1);
  }
  Both(R, R + 1, first, c - 1, "Cordwood Volume per Acre");
  return c;
}

}  // namespace

std::int16_t WriteOutputHeadings(WorkbookState& wb, sheet::Worksheet& Sheet,
                                 const std::string& SheetName, const RunParameters& params,
                                 std::int16_t R, std::int16_t c, const OutputHeadingWords& words) {
  HeadingRows rows{wb, Sheet, SheetName, words, params.DoVol, R};
  c = rows.CubicVolumes(c);
  c = rows.BoardFeet(c);
  c = rows.Weights(c, OutputGroup::GreenWeight);
  c = rows.Weights(c, OutputGroup::DryWeight);
  return rows.Cords(c);
}

}  // namespace grovix
