#pragma once

#include <cstdint>
#include <vector>

#include "engine/model/output_flags.h"
#include "engine/model/stand_record.h"

// The output table: for each output 1 to 16, the group it belongs to, the diameter-class members
// it fills and the words that name it in the reports' headings. The stem details, the removed
// component and both report writers read it. Members are numbered as in DiameterClass (4 CuFtIB0
// to 33 DryMerch8OB), the numbers of the stand totals. Output 17, cords, has no row of its own:
// it adds the cords member of every chosen cubic volume (CordsShown).
namespace grovix {

// The groups of outputs, in the order every table shows them; the cords follow the last group.
enum class OutputGroup : std::int8_t {
  CubicVolume,  // cubic feet to a top diameter, outside and inside bark
  BoardFeet,    // board feet under one log rule
  GreenWeight,  // green weight of a part of the tree, pounds
  DryWeight,    // oven-dry weight of a part of the tree, pounds
};

// The part of a tree that a green or dry weight weighs.
enum class WeightPart : std::int8_t {
  None,            // not a weight
  Total,           // total above-ground biomass, outside bark only
  WoodyComponent,  // woody component
  Bole,            // bole
  Stem4,           // merchantable stem to a 4-inch top
  Stem8,           // merchantable stem to an 8-inch top
};

inline constexpr int kNoMember = -1;

// The members of one output: its outside-bark member (the only one of a board-foot rule or a
// total weight), its inside-bark member, and for a cubic volume the cords member filled from
// the outside-bark value when cords are chosen.
struct OutputMembers {
  int outside = kNoMember;
  int inside = kNoMember;
  int cords = kNoMember;

  // The output has an outside- and an inside-bark column.
  bool BarkPair() const { return inside != kNoMember; }
};

// The words that name one output in the headings. A line feed parts the lines of a heading.
struct OutputWords {
  // The text report's heading of the output's cells, line by line: the top of a cubic volume and
  // of its cords, the name of a log rule, the name of a weight.
  const char* text = "";
  // The workbook's heading over the output's columns on "Full Tables" and on "Summary Tables":
  // the top of a cubic volume and of its cords, the name of a log rule or of a weight.
  const char* fullTables = "";
  const char* summaryTables = "";
};

// One output of the table.
struct OutputEntry {
  OutputGroup group;
  OutputMembers members;
  double top = 0;                        // a cubic volume's top diameter, inches
  WeightPart weighs = WeightPart::None;  // the part of the tree a weight weighs
  OutputWords words;
};

// Output k (1 to 16); another k raises "Subscript out of range".
const OutputEntry& OutputOf(int k);

// The members of output k (1 to 16); another k raises "Subscript out of range".
const OutputMembers& MembersOf(int k);

// The chosen outputs of one group in ascending order.
std::vector<std::int16_t> ChosenIn(const OutputFlags& DoVol, OutputGroup group);

// At least one cubic volume is chosen.
bool AnyCubicVolume(const OutputFlags& DoVol);

// Cords are filled and shown when they are asked for (kDoCords) and at least one cubic volume is
// chosen.
bool CordsShown(const OutputFlags& DoVol);

// One member that the chosen outputs fill and the reports show, with the output it belongs to
// (kDoCords for cords).
struct ChosenMember {
  std::int16_t output;
  int member;
};

// The members of the chosen outputs in the reports' column order: outputs 1 to 16 in turn, the
// outside-bark member before the inside-bark one; then, when cords are shown, the cords of each
// chosen cubic volume.
std::vector<ChosenMember> ChosenMembers(const OutputFlags& DoVol);

}  // namespace grovix
