/*
 * Checks the per-output table: which outputs fall in each report group, when cords are shown, the
 * heading words each report prints, the top or weighed part each output gives the stem details,
 * and the member numbers each output fills. Flags turns a list of output numbers into an
 * OutputFlags set. In and Chosen run ChosenIn and ChosenMembers over that set and flatten the
 * results into plain vectors for comparison. Output 17 is cords: OutputOf and MembersOf throw for
 * it, and it counts only together with a cubic volume.
 */
#include "engine/model/output_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/services/errors.h"

namespace grovix {
namespace {

using C = DiameterClass;

// The class fields of each output as the record layout names them, with their numbers in the
// record (0 TPA, 1 Height, 2 BasalArea, 3 MerchHeight8, 4 CuFtIB0, ... 33 DryMerch8OB).
struct Expected {
  // Output number 1 to 16; cords (17) have no row.
  int k;
  // Never null in kLayout; single-field outputs such as board feet have only this member.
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

// For each output, the numbers must match the layout, and a value stored through the named field
// must read back through Member.
TEST(MembersOf, EachOutputFillsTheFieldsOfItsName) {
  for (const Expected& e : kLayout) {
    SCOPED_TRACE(e.k);
    const OutputMembers& m = MembersOf(e.k);
    EXPECT_EQ(m.outside, e.outsideNumber);
    EXPECT_EQ(m.inside, e.insideNumber);
    EXPECT_EQ(m.cords, e.cordsNumber);
    // The numbers reach the named fields.
    C c;
    // The values 1, 2 and 3 differ, so a swapped outside/inside or cords number fails the
    // read-back.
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
  // 0 is below the outputs, and 17 has no members of its own.
  EXPECT_THROW(MembersOf(0), RuntimeError);
  EXPECT_THROW(MembersOf(17), RuntimeError);  // cords fill the members of the cubic volumes
}

// Only the listed indexes are set; every other flag keeps OutputFlags' own initial value.
OutputFlags Flags(const std::vector<int>& outputs) {
  OutputFlags DoVol;
  for (int k : outputs) {
    DoVol[k] = true;
  }
  return DoVol;
}

// Flattens the int16 output numbers that ChosenIn yields into ints, so that they compare with
// plain vectors.
std::vector<int> In(const std::vector<int>& outputs, OutputGroup group) {
  std::vector<int> chosen;
  for (std::int16_t k : ChosenIn(Flags(outputs), group)) {
    chosen.push_back(k);
  }
  return chosen;
}

// The groups as the users' guide lists them: cubic volumes 1 to 3, board feet 4 to 6, green
// weights 7 to 11, dry weights 12 to 16.
TEST(ChosenIn, TheGroupsOfTheOutputs) {
  // Outputs 1 to 17, so each group sees every one of its members plus the cords flag.
  std::vector<int> all;
  for (int k = 1; k <= 17; ++k) {
    all.push_back(k);
  }
  using V = std::vector<int>;
  // Cords (17) belong to no group, even with every output chosen.
  EXPECT_EQ(In(all, OutputGroup::CubicVolume), (V{1, 2, 3}));
  EXPECT_EQ(In(all, OutputGroup::BoardFeet), (V{4, 5, 6}));
  EXPECT_EQ(In(all, OutputGroup::GreenWeight), (V{7, 8, 9, 10, 11}));
  EXPECT_EQ(In(all, OutputGroup::DryWeight), (V{12, 13, 14, 15, 16}));
  // Only the chosen ones, in ascending order.
  EXPECT_EQ(In({16, 3, 12, 1, 17}, OutputGroup::CubicVolume), (V{1, 3}));
  // From {16, 3, 12, 1, 17}, dry weight keeps 12 and 16 in ascending order, whatever the input
  // order.
  EXPECT_EQ(In({16, 3, 12, 1, 17}, OutputGroup::DryWeight), (V{12, 16}));
  // A group with nothing chosen gives an empty list.
  EXPECT_TRUE(In({16, 3, 12, 1, 17}, OutputGroup::BoardFeet).empty());
}

// Cords are shown only when output 17 and at least one of outputs 1 to 3 are both chosen. {1} is
// cubic without cords, and {17, 4, 7, 12} is cords without any cubic volume.
TEST(CordsShown, AskedForWithAtLeastOneCubicVolume) {
  struct Case {
    std::vector<int> chosen;
    bool anyCubic;
    bool cords;
  };
  const Case cases[] = {
      {{}, false, false},          {{17}, false, false},     {{17, 4, 7, 12}, false, false},
      {{1}, true, false},          {{17, 2}, true, true},    {{3, 17}, true, true},
      {{1, 2, 3, 17}, true, true}, {{2, 5, 9}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.chosen));
    // AnyCubicVolume ignores output 17 and looks only at outputs 1 to 3.
    EXPECT_EQ(AnyCubicVolume(Flags(c.chosen)), c.anyCubic);
    EXPECT_EQ(CordsShown(Flags(c.chosen)), c.cords);
  }
}

// The words of each output in the report headings, as the reports print them.
struct ExpectedWords {
  int k;
  const char* text;  // text report, lines parted by a line feed
  // Full-table heading on one line.
  const char* fullTables;
  // Summary-table heading; it differs from fullTables only for outputs 10, 11, 15 and 16.
  const char* summaryTables;
};
// Headings that stack on several text-report lines carry line feeds, such as "Total\nBole"; the
// green and dry rows reuse the same text-report words where their part matches.
const ExpectedWords kWords[] = {
    {1, "0-inch top", "of 0 inches", "of 0 inches"},
    {2, "4-inch top", "of 4 inches", "of 4 inches"},
    {3, "8-inch top", "of 8 inches", "of 8 inches"},
    {4, "Int. 1/4\"", "Inter. 1/4\" Rule Vol.", "Inter. 1/4\" Rule Vol."},
    {5, "Doyle", "Doyle Log Rule Vol.", "Doyle Log Rule Vol."},
    {6, "Scribner", "Scribner Log Rule Vol.", "Scribner Log Rule Vol."},
    {7, "Total\nAbove\nGround\nBiomass", "Green Total Above-Ground Biomass",
     "Green Total Above-Ground Biomass"},
    {8, "Tot. Woody\nComponent", "Green Total Weight of Woody Component",
     "Green Total Weight of Woody Component"},
    {9, "Total\nBole", "Green Total Weight of Bole", "Green Total Weight of Bole"},
    {10, "Merchantable Stem\n4-inch top", "Green Weight of Merch. Stem 4 inch Top Diam.",
     "Green Weight of Merch. Stem 4-inch top"},
    {11, "Merchantable Stem\n8-inch top", "Green Weight of Merch. Stem 8 inch Top Diam.",
     "Green Weight of Merch. Stem 8-inch top"},
    {12, "Total\nAbove\nGround\nBiomass", "Dry Total Above-Ground Biomass",
     "Dry Total Above-Ground Biomass"},
    {13, "Total Woody\nComponent", "Dry Total Weight of Woody Component",
     "Dry Total Weight of Woody Component"},
    {14, "Total\nBole", "Dry Total Weight of Bole", "Dry Total Weight of Bole"},
    {15, "Merchantable Stem\n4-inch top", "Dry Weight of Merch. Stem 4 inch Top Diam.",
     "Dry Weight of Merch. Stem 4-inch top"},
    {16, "Merchantable Stem\n8-inch top", "Dry Weight of Merch. Stem 8 inch Top Diam.",
     "Dry Weight of Merch. Stem 8-inch top"},
};

TEST(OutputOf, HeadingWordsOfEachOutput) {
  for (const ExpectedWords& e : kWords) {
    SCOPED_TRACE(e.k);
    const OutputWords& words = OutputOf(e.k).words;
    EXPECT_EQ(std::string(words.text), e.text);
    EXPECT_EQ(std::string(words.fullTables), e.fullTables);
    EXPECT_EQ(std::string(words.summaryTables), e.summaryTables);
  }
  // OutputOf has entries only for 1 to 16.
  EXPECT_THROW(OutputOf(17), RuntimeError);
}

// What the stem details compute for each output: the top of a cubic volume, the part of the
// tree a weight weighs.
TEST(OutputOf, CubicTopsAndWeighedParts) {
  // The tops are compared exactly: 0, 4 and 8 inches for outputs 1 to 3.
  EXPECT_EQ(OutputOf(1).top, 0.0);
  EXPECT_EQ(OutputOf(2).top, 4.0);
  EXPECT_EQ(OutputOf(3).top, 8.0);
  // Listed in the order the weight outputs run, so that index i matches both output 7+i and output
  // 12+i.
  const WeightPart parts[] = {WeightPart::Total, WeightPart::WoodyComponent, WeightPart::Bole,
                              WeightPart::Stem4, WeightPart::Stem8};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(OutputOf(7 + i).weighs, parts[i]);   // green
    EXPECT_EQ(OutputOf(12 + i).weighs, parts[i]);  // dry
  }
  // Cubic-volume and board-feet outputs weigh no part.
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(OutputOf(k).weighs, WeightPart::None) << k;
  }
}

// The same flattening as In, for ChosenMembers, keeping each pair's output and member number.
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

// Outside-bark members come before inside-bark ones, and cords come last after every other output.
TEST(ChosenMembers, OutputOrderOutsideBarkFirstCordsLast) {
  using Pairs = std::vector<std::pair<int, int>>;
  // CuFtOB4, CuFtIB4, BdFtDoyle, DryTotal, CordsOB4
  EXPECT_EQ(Chosen({17, 12, 5, 2}), (Pairs{{2, 7}, {2, 6}, {5, 14}, {12, 25}, {17, 11}}));
  // CuFtOB0, CuFtIB0, CuFtOB8, CuFtIB8, GreenMerch8OB, GreenMerch8IB, CordsOB0, CordsOB8
  EXPECT_EQ(Chosen({1, 3, 11, 17}),
            (Pairs{{1, 5}, {1, 4}, {3, 9}, {3, 8}, {11, 24}, {11, 23}, {17, 10}, {17, 12}}));
  // With only a board-feet output beside cords, the cords add nothing.
  EXPECT_EQ(Chosen({17, 4}), (Pairs{{4, 13}}));  // no cubic volume: no cords
  EXPECT_TRUE(Chosen({}).empty());
}

// All outputs together must give 30 distinct member numbers that run from kFirstTotalled to
// kLastTotalled.
TEST(ChosenMembers, EveryOutputTogetherFillsEachTotalledMemberOnce) {
  std::vector<int> all;
  for (int k = 1; k <= 17; ++k) {
    all.push_back(k);
  }
  std::set<int> members;
  for (const auto& [output, member] : Chosen(all)) {
    EXPECT_TRUE(members.insert(member).second) << member;
  }
  // 6 cubic + 3 cords + 3 board feet + 2 total weights + 16 for the eight two-field weights = 30.
  EXPECT_EQ(members.size(), 30u);
  EXPECT_EQ(*members.begin(), C::kFirstTotalled);
  EXPECT_EQ(*members.rbegin(), C::kLastTotalled);
}

}  // namespace
}  // namespace grovix
