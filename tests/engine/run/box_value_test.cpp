#include "engine/run/box_value.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/services/errors.h"
#include "tests/support/machine_packages.h"

namespace grovix {
namespace {

TEST(BoxValue, LeadingNumberWithPointBlanksSkippedZeroWhenNone) {
  const struct {
    const char* text;
    double value;
  } cases[] = {{"12.5", 12.5},    {" 1 200 ", 1200}, {"35abc", 35}, {"abc", 0},  {"", 0},
               {"-7.25x", -7.25}, {".5", 0.5},       {"12,5", 12},  {"2e2", 200}};
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(BoxValue(c.text), c.value) << c.text;
  }
}

// A number too large to hold reads, in a stand description box, as the largest of its sign.
TEST(StandBoxValue, ANumberTooLargeToHoldIsTheLargestOfItsSign) {
  constexpr double kLargest = std::numeric_limits<double>::max();
  EXPECT_THROW(BoxValue("1e400"), RuntimeError);
  EXPECT_EQ(StandBoxValue("1e400"), kLargest);
  EXPECT_EQ(StandBoxValue(" -1e400"), -kLargest);
  EXPECT_EQ(StandBoxValue("35"), 35);
}

// What a box shows for a number, and what it reads back: the number to 15 significant digits, a
// blank for 0 (which reads as 0) except where the number itself is shown.
TEST(NumberAsShown, FifteenDigitsABlankForZeroAndReadBack) {
  const struct {
    double value;
    const char* shown;
    double readBack;
  } cases[] = {{0, " ", 0},
               {-0.0, " ", 0},
               {82.5, "82.5", 82.5},
               {600, "600", 600},
               {-7.25, "-7.25", -7.25},
               {1e20, "1e+20", 1e20},
               {1.0 / 3, "0.333333333333333", 0.333333333333333},
               {65.0000000000000014, "65", 65}};
  for (const auto& c : cases) {
    EXPECT_EQ(NumberAsShown(c.value), c.shown) << c.value;
    EXPECT_EQ(BoxValue(NumberAsShown(c.value)), c.readBack) << c.value;
  }
  EXPECT_EQ(NumberText(0), "0");
  EXPECT_EQ(NumberText(86), "86");
}

// The program runs under the user's locale; a comma locale must not change what a box reads.
TEST(BoxValue, DecimalPointIsAlwaysThePointWhateverTheLocale) {
  const testing::CommaLocale comma;
  if (comma.Name().empty()) {
    GTEST_SKIP() << testing::NotInstalled("a locale with a decimal comma");
  }
  EXPECT_DOUBLE_EQ(BoxValue("12.5"), 12.5) << comma.Name();
}

}  // namespace
}  // namespace grovix
