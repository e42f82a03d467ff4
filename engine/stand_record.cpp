/*
 * Gives numbered access to the values of a DiameterClass through a table of member pointers, and
 * converts between an age and its index on a five-year grid that starts at 10. Member(k) checks k
 * before it indexes the table, so a loop can walk the values of a class by number.
 */
#include "engine/stand_record.h"

#include "engine/checked_math.h"

namespace grovix {

namespace {
// The order of this table fixes which member each index reaches: 0 is TPA, 2 is BasalArea, and the
// last entry is DryMerch8OB.
constexpr std::array<double DiameterClass::*, DiameterClass::kMemberCount> kMembers = {
    &DiameterClass::TPA,           &DiameterClass::Height,        &DiameterClass::BasalArea,
    &DiameterClass::MerchHeight8,  &DiameterClass::CuFtIB0,       &DiameterClass::CuFtOB0,
    &DiameterClass::CuFtIB4,       &DiameterClass::CuFtOB4,       &DiameterClass::CuFtIB8,
    &DiameterClass::CuFtOB8,       &DiameterClass::CordsOB0,      &DiameterClass::CordsOB4,
    &DiameterClass::CordsOB8,      &DiameterClass::BdFtIntl,      &DiameterClass::BdFtDoyle,
    &DiameterClass::BdFtScribner,  &DiameterClass::GreenTotal,    &DiameterClass::GreenWoodyIB,
    &DiameterClass::GreenWoodyOB,  &DiameterClass::GreenBoleIB,   &DiameterClass::GreenBoleOB,
    &DiameterClass::GreenMerch4IB, &DiameterClass::GreenMerch4OB, &DiameterClass::GreenMerch8IB,
    &DiameterClass::GreenMerch8OB, &DiameterClass::DryTotal,      &DiameterClass::DryWoodyIB,
    &DiameterClass::DryWoodyOB,    &DiameterClass::DryBoleIB,     &DiameterClass::DryBoleOB,
    &DiameterClass::DryMerch4IB,   &DiameterClass::DryMerch4OB,   &DiameterClass::DryMerch8IB,
    &DiameterClass::DryMerch8OB,
};
}  // namespace

double& DiameterClass::Member(int k) {
  // An index outside 0 to kMemberCount - 1 goes to CheckIndex before the table is read.
  CheckIndex(k, 0, kMemberCount - 1);
  return this->*kMembers[static_cast<std::size_t>(k)];
}

double DiameterClass::Member(int k) const {
  CheckIndex(k, 0, kMemberCount - 1);
  return this->*kMembers[static_cast<std::size_t>(k)];
}

// On the grid, age 10 gives index 0 and age 25 gives (25 - 10) / 5 = 3; CInt turns the quotient
// into the 16-bit index.
std::int16_t AgeIndex(double Age) {
  return CInt(Checked((Age - 10.0) / 5.0));
}

// The inverse on the grid: index 3 gives 5 × 3 + 10 = 25, with the product and the sum taken by
// the 16-bit helpers.
double IndexAge(std::int16_t i) {
  return Add16(Mul16(5, i), 10);
}

}  // namespace grovix
