#include "engine/model/output_members.h"

#include <array>

#include "engine/services/checked_math.h"

namespace grovix {

namespace {

// The number of a class member in DiameterClass order.
constexpr int Number(double DiameterClass::*member) {
  for (int k = 0; k < DiameterClass::kMemberCount; ++k) {
    if (kDiameterClassMembers[static_cast<std::size_t>(k)] == member) {
      return k;
    }
  }
  return kNoMember;
}

constexpr OutputMembers One(double DiameterClass::*member) {
  return {Number(member), kNoMember, kNoMember};
}
constexpr OutputMembers BarkPair(double DiameterClass::*outside, double DiameterClass::*inside) {
  return {Number(outside), Number(inside), kNoMember};
}
constexpr OutputMembers Cubic(double DiameterClass::*outside, double DiameterClass::*inside,
                              double DiameterClass::*cords) {
  return {Number(outside), Number(inside), Number(cords)};
}

using C = DiameterClass;
constexpr std::array<OutputMembers, 16> kOutputMembers{{
    Cubic(&C::CuFtOB0, &C::CuFtIB0, &C::CordsOB0),   // 1  cubic feet to a 0-inch top
    Cubic(&C::CuFtOB4, &C::CuFtIB4, &C::CordsOB4),   // 2  cubic feet to a 4-inch top
    Cubic(&C::CuFtOB8, &C::CuFtIB8, &C::CordsOB8),   // 3  cubic feet to an 8-inch top
    One(&C::BdFtIntl),                               // 4  International 1/4-inch board feet
    One(&C::BdFtDoyle),                              // 5  Doyle board feet
    One(&C::BdFtScribner),                           // 6  Scribner board feet
    One(&C::GreenTotal),                             // 7  green total above-ground weight
    BarkPair(&C::GreenWoodyOB, &C::GreenWoodyIB),    // 8  green woody component
    BarkPair(&C::GreenBoleOB, &C::GreenBoleIB),      // 9  green bole
    BarkPair(&C::GreenMerch4OB, &C::GreenMerch4IB),  // 10 green stem to a 4-inch top
    BarkPair(&C::GreenMerch8OB, &C::GreenMerch8IB),  // 11 green stem to an 8-inch top
    One(&C::DryTotal),                               // 12 dry total above-ground weight
    BarkPair(&C::DryWoodyOB, &C::DryWoodyIB),        // 13 dry woody component
    BarkPair(&C::DryBoleOB, &C::DryBoleIB),          // 14 dry bole
    BarkPair(&C::DryMerch4OB, &C::DryMerch4IB),      // 15 dry stem to a 4-inch top
    BarkPair(&C::DryMerch8OB, &C::DryMerch8IB),      // 16 dry stem to an 8-inch top
}};

}  // namespace

const OutputMembers& MembersOf(int k) {
  CheckIndex(k, kDoCubic0, kDoDryMerch8);
  return kOutputMembers[static_cast<std::size_t>(k - kDoCubic0)];
}

std::vector<ChosenMember> ChosenMembers(const OutputFlags& DoVol) {
  std::vector<ChosenMember> chosen;
  for (std::int16_t k = kDoCubic0; k <= kDoDryMerch8; ++k) {
    if (!DoVol[k]) {
      continue;
    }
    const OutputMembers& m = MembersOf(k);
    chosen.push_back({k, m.outside});
    if (m.inside != kNoMember) {
      chosen.push_back({k, m.inside});
    }
  }
  if (CordsShown(DoVol)) {
    for (int k = kDoCubic0; k <= kDoCubic8; ++k) {
      if (DoVol[k]) {
        chosen.push_back({kDoCords, MembersOf(k).cords});
      }
    }
  }
  return chosen;
}

}  // namespace grovix
