#include "ui/widgets/box_value.h"

#include <gtest/gtest.h>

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
