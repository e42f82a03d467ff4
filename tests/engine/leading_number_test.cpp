/*
 * Checks LeadingNumber, which reads the number at the start of a text: blanks are skipped, also
 * inside the number, reading stops at the first character that cannot continue it, a text with no
 * number gives 0, and a value past the double range throws RuntimeError with kErrOverflow.
 */
#include "engine/leading_number.h"

#include <gtest/gtest.h>

#include "engine/errors.h"

namespace grovix {
namespace {

TEST(LeadingNumber, NumberAtTheStartOfTheText) {
  struct Case {
    const char* text;
    double value;
  };
  // A comma ends the number, d serves as an exponent letter, an unfinished exponent is ignored and
  // an underflow gives 0.
  const Case cases[] = {
      {"12.5", 12.5}, {"   7", 7}, {"\t-3.5x", -3.5}, {"12,5", 12}, {"abc", 0},      {"", 0},
      {"   ", 0},     {".5", 0.5}, {"-.25", -0.25},   {"+4", 4},    {"1E+20", 1e20}, {"2.5d2", 250},
      {"2e", 2},      {"3e+x", 3}, {"1e-400", 0},     {"-", 0},     {".", 0},        {"0086", 86},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.value) << '"' << c.text << '"';
  }
}

// As in a text box, blanks inside the number are skipped too.
TEST(LeadingNumber, BlanksAnywhereAreSkipped) {
  EXPECT_EQ(LeadingNumber("15 20"), 1520);
  EXPECT_EQ(LeadingNumber("- 5"), -5);
  EXPECT_EQ(LeadingNumber(" 1 2 . 5 x"), 12.5);
  EXPECT_EQ(LeadingNumber("2 e 2"), 200);
}

TEST(LeadingNumber, TooLargeIsAnOverflow) {
  try {
    LeadingNumber("1e400");
    FAIL() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), kErrOverflow);
  }
}

}  // namespace
}  // namespace grovix
