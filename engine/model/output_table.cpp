/*
 * Builds the table of outputs 1 to 16 as a compile-time constant and answers which outputs and
 * members a set of choices fills. Each row turns pointers to DiameterClass members into numbers by
 * searching kDiameterClassMembers, so the numbers follow that array's order. OutputOf checks its
 * index before reading a row, and MembersOf, ChosenIn and ChosenMembers all read rows through it.
 * ChosenMembers lays out the report columns from the flags, putting the cords members after all
 * the others.
 */
#include "engine/model/output_table.h"

#include <array>

#include "engine/model/coefficient_rows.h"
#include "engine/services/checked_math.h"

namespace grovix {

namespace {

// The number of a class member in DiameterClass order.
constexpr int Number(double DiameterClass::*member) {
  // A linear search inside a constexpr function, so every row's member numbers are fixed at
  // compile time.
  for (int k = 0; k < DiameterClass::kMemberCount; ++k) {
    if (kDiameterClassMembers[static_cast<std::size_t>(k)] == member) {
      return k;
    }
  }
  // A member missing from kDiameterClassMembers gets kNoMember rather than a wrong number.
  return kNoMember;
}

using Member = double DiameterClass::*;

// Heading words alike on both workbook sheets, or differing between them.
constexpr OutputWords Words(const char* text, const char* sheets) {
  // The two-argument form gives both workbook sheets the same heading.
  return {text, sheets, sheets};
}
constexpr OutputWords Words(const char* text, const char* fullTables, const char* summaryTables) {
  return {text, fullTables, summaryTables};
}

// Cubic feet to a top of `top` inches, outside and inside bark, and the cords of the outside-bark
// volume.
constexpr OutputEntry Cubic(double top, Member outside, Member inside, Member cords,
                            OutputWords words) {
  // A cubic volume fills all three members and keeps its top diameter; it weighs no part of the
  // tree.
  return {OutputGroup::CubicVolume,
          {Number(outside), Number(inside), Number(cords)},
          top,
          WeightPart::None,
          words};
}
// A log rule has only its outside-bark member, so BarkPair is false for it and it shows one
// column.
constexpr OutputEntry LogRule(Member boardFeet, OutputWords words) {
  return {OutputGroup::BoardFeet,
          {Number(boardFeet), kNoMember, kNoMember},
          0,
          WeightPart::None,
          words};
}
// A total weight has only its outside-bark member.
constexpr OutputEntry TotalWeight(OutputGroup group, Member total, OutputWords words) {
  return {group, {Number(total), kNoMember, kNoMember}, 0, WeightPart::Total, words};
}
constexpr OutputEntry Weight(OutputGroup group, WeightPart part, Member outside, Member inside,
                             OutputWords words) {
  return {group, {Number(outside), Number(inside), kNoMember}, 0, part, words};
}

using C = DiameterClass;
using G = OutputGroup;
using P = WeightPart;
// Row k - kFirstOutput holds output k, so the order of the rows is the numbering of the outputs;
// moving a row renumbers that output everywhere.
constexpr std::array<OutputEntry, 16> kOutputs{{
    // 1 to 3
    Cubic(0.0, &C::CuFtOB0, &C::CuFtIB0, &C::CordsOB0, Words("0-inch top", "of 0 inches")),
    Cubic(kFourInchTop, &C::CuFtOB4, &C::CuFtIB4, &C::CordsOB4, Words("4-inch top", "of 4 inches")),
    Cubic(kEightInchTop, &C::CuFtOB8, &C::CuFtIB8, &C::CordsOB8,
          Words("8-inch top", "of 8 inches")),
    // 4 to 6
    LogRule(&C::BdFtIntl, Words("Int. 1/4\"", "Inter. 1/4\" Rule Vol.")),
    LogRule(&C::BdFtDoyle, Words("Doyle", "Doyle Log Rule Vol.")),
    LogRule(&C::BdFtScribner, Words("Scribner", "Scribner Log Rule Vol.")),
    // 7 to 11
    TotalWeight(G::GreenWeight, &C::GreenTotal,
                Words("Total\nAbove\nGround\nBiomass", "Green Total Above-Ground Biomass")),
    Weight(G::GreenWeight, P::WoodyComponent, &C::GreenWoodyOB, &C::GreenWoodyIB,
           Words("Tot. Woody\nComponent", "Green Total Weight of Woody Component")),
    Weight(G::GreenWeight, P::Bole, &C::GreenBoleOB, &C::GreenBoleIB,
           Words("Total\nBole", "Green Total Weight of Bole")),
    Weight(G::GreenWeight, P::Stem4, &C::GreenMerch4OB, &C::GreenMerch4IB,
           Words("Merchantable Stem\n4-inch top", "Green Weight of Merch. Stem 4 inch Top Diam.",
                 "Green Weight of Merch. Stem 4-inch top")),
    Weight(G::GreenWeight, P::Stem8, &C::GreenMerch8OB, &C::GreenMerch8IB,
           Words("Merchantable Stem\n8-inch top", "Green Weight of Merch. Stem 8 inch Top Diam.",
                 "Green Weight of Merch. Stem 8-inch top")),
    // 12 to 16
    TotalWeight(G::DryWeight, &C::DryTotal,
                Words("Total\nAbove\nGround\nBiomass", "Dry Total Above-Ground Biomass")),
    Weight(G::DryWeight, P::WoodyComponent, &C::DryWoodyOB, &C::DryWoodyIB,
           Words("Total Woody\nComponent", "Dry Total Weight of Woody Component")),
    Weight(G::DryWeight, P::Bole, &C::DryBoleOB, &C::DryBoleIB,
           Words("Total\nBole", "Dry Total Weight of Bole")),
    Weight(G::DryWeight, P::Stem4, &C::DryMerch4OB, &C::DryMerch4IB,
           Words("Merchantable Stem\n4-inch top", "Dry Weight of Merch. Stem 4 inch Top Diam.",
                 "Dry Weight of Merch. Stem 4-inch top")),
    Weight(G::DryWeight, P::Stem8, &C::DryMerch8OB, &C::DryMerch8IB,
           Words("Merchantable Stem\n8-inch top", "Dry Weight of Merch. Stem 8 inch Top Diam.",
                 "Dry Weight of Merch. Stem 8-inch top")),
}};

// Fails the build unless there is exactly one row for each output number.
static_assert(kOutputs.size() == kLastOutput - kFirstOutput + 1);

}  // namespace

const OutputEntry& OutputOf(int k) {
  // Rejects a k outside the table before it is used as an array index.
  CheckIndex(k, kFirstOutput, kLastOutput);
  return kOutputs[static_cast<std::size_t>(k - kFirstOutput)];
}

const OutputMembers& MembersOf(int k) {
  return OutputOf(k).members;
}

std::vector<std::int16_t> ChosenIn(const OutputFlags& DoVol, OutputGroup group) {
  std::vector<std::int16_t> chosen;
  // Walks the outputs in ascending number, which is why the result comes out ascending.
  for (std::int16_t k = kFirstOutput; k <= kLastOutput; ++k) {
    if (DoVol[k] && OutputOf(k).group == group) {
      chosen.push_back(k);
    }
  }
  return chosen;
}

bool AnyCubicVolume(const OutputFlags& DoVol) {
  return !ChosenIn(DoVol, OutputGroup::CubicVolume).empty();
}

bool CordsShown(const OutputFlags& DoVol) {
  // The cords flag alone shows nothing; at least one cubic volume must also be chosen.
  return DoVol[kDoCords] && AnyCubicVolume(DoVol);
}

std::vector<ChosenMember> ChosenMembers(const OutputFlags& DoVol) {
  std::vector<ChosenMember> chosen;
  for (std::int16_t k = kFirstOutput; k <= kLastOutput; ++k) {
    if (!DoVol[k]) {
      continue;
    }
    const OutputMembers& m = MembersOf(k);
    // The outside-bark member always comes first. For a log rule or a total weight it is the
    // output's only member.
    chosen.push_back({k, m.outside});
    // Cubic volumes, and weights other than totals, add an inside-bark column right after the
    // outside-bark one.
    if (m.BarkPair()) {
      chosen.push_back({k, m.inside});
    }
  }
  // Example: with outputs 1 and 4 and cords chosen, the columns are (1, CuFtOB0), (1, CuFtIB0),
  // (4, BdFtIntl), then (kDoCords, CordsOB0).
  if (CordsShown(DoVol)) {
    for (std::int16_t k : ChosenIn(DoVol, OutputGroup::CubicVolume)) {
      // Each cords column is tagged kDoCords, not the number of its cubic volume.
      chosen.push_back({kDoCords, MembersOf(k).cords});
    }
  }
  return chosen;
}

}  // namespace grovix
