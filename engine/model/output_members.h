#pragma once

#include <cstdint>
#include <vector>

#include "engine/model/output_flags.h"
#include "engine/model/stand_record.h"

// Which diameter-class members each output fills: the one table that the stem details, the
// removed component and both report writers read. Members are numbered as in DiameterClass
// (4 CuFtIB0 to 33 DryMerch8OB), the numbers of the stand totals.
namespace grovix {

inline constexpr int kNoMember = -1;

// The members of one output 1 to 16: its outside-bark member (the only one of a board-foot rule
// or a total weight), its inside-bark member, and for a cubic volume the cords member filled
// from the outside-bark value when cords are chosen (output 17).
struct OutputMembers {
  int outside = kNoMember;
  int inside = kNoMember;
  int cords = kNoMember;
};

// The members of output k (1 to 16); another k raises "Subscript out of range".
const OutputMembers& MembersOf(int k);

// One member that the chosen outputs fill and the reports show, with the output it belongs to
// (17 for cords).
struct ChosenMember {
  std::int16_t output;
  int member;
};

// The members of the chosen outputs in the reports' column order: outputs 1 to 16 in turn, the
// outside-bark member before the inside-bark one; then, when cords are shown, the cords of each
// chosen cubic volume.
std::vector<ChosenMember> ChosenMembers(const OutputFlags& DoVol);

}  // namespace grovix
