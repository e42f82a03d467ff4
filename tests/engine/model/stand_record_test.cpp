/*
 * Checks the stand record's indexing rules: ages to five-year indexes and back, member numbers in
 * record order, the bounds of the stand, class and totals arrays, and fixed-width text fields.
 */
#include "engine/model/stand_record.h"

#include <gtest/gtest.h>

#include "engine/services/errors.h"

namespace grovix {
namespace {

TEST(AgeIndex, RoundsHalfToEvenNeighbour) {
  struct Case {
    double age;
    int index;
  };
  for (const Case c : {Case{10, 0}, Case{50, 8}, Case{12.5, 0}, Case{17.5, 2}, Case{22.5, 2},
                       Case{27.5, 4}, Case{47.4, 7}}) {
    EXPECT_EQ(AgeIndex(c.age), c.index) << c.age;
  }
}

TEST(AgeIndex, OutsideSixteenBitsIsOverflow) {
  try {
    // (200000 − 10) / 5 = 39998 exceeds the 16-bit range, so the error number must be overflow.
    AgeIndex(5.0 * 40000);
    FAIL() << "no error";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.Number(), kErrOverflow);
  }
}

TEST(IndexAge, FiveYearSteps) {
  EXPECT_DOUBLE_EQ(IndexAge(0), 10.0);
  EXPECT_DOUBLE_EQ(IndexAge(8), 50.0);
  EXPECT_THROW(IndexAge(7000), RuntimeError);
}

// Member numbers follow the record order: 0 is TPA, 4 is CuFtIB0, 33 is DryMerch8OB, and 34 is
// past the end.
TEST(StandRecord, MembersAddressableByNumberInRecordOrder) {
  DiameterClass c;
  c.Member(0) = 1;
  c.Member(4) = 2;
  c.Member(33) = 3;
  EXPECT_EQ(c.TPA, 1);
  EXPECT_EQ(c.CuFtIB0, 2);
  EXPECT_EQ(c.DryMerch8OB, 3);
  c.GreenMerch8OB = 7;
  EXPECT_EQ(c.Member(24), 7);
  EXPECT_THROW(c.Member(34), RuntimeError);
}

TEST(StandRecord, IndexesOutsideTheirArraysAreErrors) {
  StandArray StandBefore;
  EXPECT_THROW(StandBefore[9], RuntimeError);
  // Classes run 1 to 36 and stands 0 to 8, so both 0 and 37 throw, and Totals has no slot 3.
  EXPECT_THROW(StandBefore[0].DiameterClass[0], RuntimeError);
  EXPECT_THROW(StandBefore[0].DiameterClass[37], RuntimeError);
  EXPECT_THROW(StandBefore[0].Totals[3], RuntimeError);
  EXPECT_NO_THROW(StandBefore[8].DiameterClass[36]);
}

TEST(StandRecord, FixedTextsKeepTheirWidthAndClearToEmpty) {
  StandRecord r;
  EXPECT_EQ(r.ARRating.Str(), "");
  r.ARRating = "   Low";
  r.MSRating = "Low";
  EXPECT_EQ(r.ARRating.Str(), "   Low");
  // Text is padded on the right to the field width, 9 for MSRating, and cut to fit, so ThinCode
  // keeps one character.
  EXPECT_EQ(r.MSRating.Str(), "Low      ");
  r.ThinCode = "NB";
  EXPECT_EQ(r.ThinCode.Str(), "N");
}

}  // namespace
}  // namespace grovix
