/*
 * Checks how output numbers 1 to 16 map to the DiameterClass member numbers each output fills, and
 * the ordered list that ChosenMembers builds from a set of output flags. Each kLayout row pairs a
 * pointer to a member with its expected number. The test writes through the pointer and reads back
 * through Member, which proves that the number and the named field are the same slot. Chosen turns
 * a list of output numbers into flags and flattens the result into (output, member) pairs for
 * comparison.
 */
#include "engine/model/output_members.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/services/errors.h"

namespace grovix {
namespace {

using C = DiameterClass;

// The class fields of each output as the record layout names them, with their numbers in the
// record (0 TPA, 1 Height, 2 BasalArea, 3 MerchHeight8, 4 CuFtIB0, ... 33 DryMerch8OB).
struct Expected {
  // Output number, 1 to 16; output 17 (cords) has no row, since its members come only through the
  // cubic volumes.
  int k;
  // Set in every row; a single-field output has only this one.
  double C::*outside;
  int outsideNumber;
  double C::*inside;  // nullptr: one field only
  int insideNumber;
  double C::*cords;  // nullptr: no cords
  int cordsNumber;
};
const Expected kLayout[] = {
    {1, &C::CuFtOB0, 5, &C::CuFtIB0, 4, &C::CordsOB0, 10},
    {2, &C::CuFtOB4, 7, &C::CuFtIB4, 6, &C::CordsOB4, 11},
    {3, &C::CuFtOB8, 9, &C::CuFtIB8, 8, &C::CordsOB8, 12},
    {4, &C::BdFtIntl, 13, nullptr, kNoMember, nullptr, kNoMember},
    {5, &C::BdFtDoyle, 14, nullptr, kNoMember, nullptr, kNoMember},
    {6, &C::BdFtScribner, 15, nullptr, kNoMember, nullptr, kNoMember},
    {7, &C::GreenTotal, 16, nullptr, kNoMember, nullptr, kNoMember},
    {8, &C::GreenWoodyOB, 18, &C::GreenWoodyIB, 17, nullptr, kNoMember},
    {9, &C::GreenBoleOB, 20, &C::GreenBoleIB, 19, nullptr, kNoMember},
    {10, &C::GreenMerch4OB, 22, &C::GreenMerch4IB, 21, nullptr, kNoMember},
    {11, &C::GreenMerch8OB, 24, &C::GreenMerch8IB, 23, nullptr, kNoMember},
    {12, &C::DryTotal, 25, nullptr, kNoMember, nullptr, kNoMember},
    {13, &C::DryWoodyOB, 27, &C::DryWoodyIB, 26, nullptr, kNoMember},
    {14, &C::DryBoleOB, 29, &C::DryBoleIB, 28, nullptr, kNoMember},
    {15, &C::DryMerch4OB, 31, &C::DryMerch4IB, 30, nullptr, kNoMember},
    {16, &C::DryMerch8OB, 33, &C::DryMerch8IB, 32, nullptr, kNoMember},
};

TEST(MembersOf, EachOutputFillsTheFieldsOfItsName) {
  for (const Expected& e : kLayout) {
    SCOPED_TRACE(e.k);
    const OutputMembers& m = MembersOf(e.k);
    EXPECT_EQ(m.outside, e.outsideNumber);
    EXPECT_EQ(m.inside, e.insideNumber);
    EXPECT_EQ(m.cords, e.cordsNumber);
    // The numbers reach the named fields.
    C c;
    // Each field gets its own value (1, 2, 3), so a number that points at a sibling field of the
    // same output reads back the wrong value.
    c.*e.outside = 1;
    EXPECT_EQ(c.Member(m.outside), 1);
    if (e.inside != nullptr) {
      c.*e.inside = 2;
      EXPECT_EQ(c.Member(m.inside), 2);
    }
    if (e.cords != nullptr) {
      c.*e.cords = 3;
      EXPECT_EQ(c.Member(m.cords), 3);
    }
  }
  // Both ends just outside 1 to 16 must throw.
  EXPECT_THROW(MembersOf(0), RuntimeError);
  EXPECT_THROW(MembersOf(17), RuntimeError);  // cords fill the members of the cubic volumes
}

std::vector<std::pair<int, int>> Chosen(const std::vector<int>& outputs) {
  OutputFlags DoVol;
  for (int k : outputs) {
    DoVol[k] = true;
  }
  std::vector<std::pair<int, int>> chosen;
  for (const ChosenMember& m : ChosenMembers(DoVol)) {
    chosen.emplace_back(m.output, m.member);
  }
  return chosen;
}

// The input order 17, 12, 5, 2 comes back sorted by output. Each output's outside-bark member
// comes before its inside-bark one, as in {2,7},{2,6}, and cord members come only after every
// other output, as in {17,11}.
TEST(ChosenMembers, OutputOrderOutsideBarkFirstCordsLast) {
  using Pairs = std::vector<std::pair<int, int>>;
  // CuFtOB4, CuFtIB4, BdFtDoyle, DryTotal, CordsOB4
  EXPECT_EQ(Chosen({17, 12, 5, 2}), (Pairs{{2, 7}, {2, 6}, {5, 14}, {12, 25}, {17, 11}}));
  // CuFtOB0, CuFtIB0, CuFtOB8, CuFtIB8, GreenMerch8OB, GreenMerch8IB, CordsOB0, CordsOB8
  EXPECT_EQ(Chosen({1, 3, 11, 17}),
            (Pairs{{1, 5}, {1, 4}, {3, 9}, {3, 8}, {11, 24}, {11, 23}, {17, 10}, {17, 12}}));
  EXPECT_EQ(Chosen({17, 4}), (Pairs{{4, 13}}));  // no cubic volume: no cords
  // An empty selection gives an empty list, not an error.
  EXPECT_TRUE(Chosen({}).empty());
}

// All 17 outputs give 30 members: cubic 3×2, cords 3, board feet 3, the two total weights 2, and
// eight other weights ×2 = 6+3+3+2+16.
TEST(ChosenMembers, EveryOutputTogetherFillsEachTotalledMemberOnce) {
  std::vector<int> all;
  for (int k = 1; k <= 17; ++k) {
    all.push_back(k);
  }
  std::set<int> members;
  for (const auto& [output, member] : Chosen(all)) {
    // insert returns false on a duplicate, and the member number is then printed.
    EXPECT_TRUE(members.insert(member).second) << member;
  }
  EXPECT_EQ(members.size(), 30u);
  EXPECT_EQ(*members.begin(), C::kFirstTotalled);
  EXPECT_EQ(*members.rbegin(), C::kLastTotalled);
}

}  // namespace
}  // namespace grovix
