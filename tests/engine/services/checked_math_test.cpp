/*
 * Checks that each checked arithmetic helper reports a fault as a RuntimeError from the program
 * error source with a specific error number, instead of returning NaN or infinity, and that it
 * returns ordinary results for values in range. ErrorOf runs a capture-free lambda and returns the
 * number it raised.
 */
#include "engine/services/checked_math.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/services/errors.h"

namespace grovix {
namespace {

// A call that raises nothing gives 0, so a missing fault fails the comparison instead of ending
// the test. Other exception types are not caught here.
std::int32_t ErrorOf(void (*operation)()) {
  try {
    operation();
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.Source(), kProgramErrorSource);
    return error.Number();
  }
  return 0;
}

TEST(CheckedMath, FaultsAreErrorsNeverNanOrInfinity) {
  EXPECT_EQ(ErrorOf([] { Div(1, 0); }), kErrDivisionByZero);
  EXPECT_EQ(ErrorOf([] { Div(1e308, 1e-308); }), kErrOverflow);
  EXPECT_EQ(ErrorOf([] { Sqrt(-1e-9); }), kErrInvalidCall);
  EXPECT_EQ(ErrorOf([] { Log(0); }), kErrInvalidCall);
  EXPECT_EQ(ErrorOf([] { Log(-2); }), kErrInvalidCall);
  EXPECT_EQ(ErrorOf([] { Exp(1000); }), kErrOverflow);
  // A negative base with a non-integer exponent is an invalid call, though a real cube root of -8
  // exists.
  EXPECT_EQ(ErrorOf([] { Pow(-8, 1.0 / 3.0); }), kErrInvalidCall);
  EXPECT_EQ(ErrorOf([] { Pow(0, -1); }), kErrDivisionByZero);
  EXPECT_EQ(ErrorOf([] { Pow(1e200, 2); }), kErrOverflow);
  // The library gives NaN^0 = 1; a NaN base is a fault all the same.
  EXPECT_EQ(ErrorOf([] { Pow(std::numeric_limits<double>::quiet_NaN(), 0); }), kErrInvalidCall);
  EXPECT_EQ(ErrorOf([] { Checked(std::numeric_limits<double>::quiet_NaN()); }), kErrInvalidCall);
  // The half rounds to the even 32768, one past the 16-bit maximum; -32768.5 rounds to -32768 and
  // stays in range.
  EXPECT_EQ(ErrorOf([] { CInt(32767.5); }), kErrOverflow);
  // 200 * 200 = 40000 exceeds 32767.
  EXPECT_EQ(ErrorOf([] { Mul16(200, 200); }), kErrOverflow);
  EXPECT_EQ(ErrorOf([] { CheckIndex(9, 0, 8); }), kErrSubscript);
}

TEST(CheckedMath, ValuesInRange) {
  EXPECT_DOUBLE_EQ(Sqrt(0), 0);
  EXPECT_DOUBLE_EQ(Pow(-2, 3), -8);
  EXPECT_DOUBLE_EQ(Pow(0, 0), 1);
  EXPECT_DOUBLE_EQ(Div(3, 4), 0.75);
}

TEST(CInt, HalfGoesToTheEvenNeighbour) {
  struct Case {
    double x;
    int expected;
  };
  for (const Case c : {Case{0.5, 0}, Case{1.5, 2}, Case{2.5, 2}, Case{-0.5, 0}, Case{-1.5, -2},
                       Case{2.4999, 2}, Case{32767.4, 32767}, Case{-32768.5, -32768}}) {
    EXPECT_EQ(CInt(c.x), c.expected) << c.x;
  }
}

}  // namespace
}  // namespace grovix
