/*
 * Checks that LeadingNumber reads a number from the start of a text as a text box would: blanks
 * are skipped before and inside the number, and reading stops at the first character that cannot
 * continue it. A text with no number at its start reads as 0. A result too large raises an
 * overflow error, and one too small reads as 0.
 */
#include "engine/services/leading_number.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/errors.h"

namespace grovix {
namespace {

TEST(LeadingNumber, NumberAtTheStartOfTheText) {
  struct Case {
    const char* text;
    double value;
  };
  // "2.5d2" reads 250 with d as an exponent letter; "2e" and "3e+x" keep the number before an
  // exponent that has no digits.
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

// Too large is an overflow whatever the exponent's sign; too small reads as 0.
TEST(LeadingNumber, TooLargeIsAnOverflowTooSmallIsZero) {
  const std::string zeros(400, '0');
  // The whole value decides, not the exponent: 1 followed by 400 zeros, times 10^-5, is still
  // about 10^395.
  for (const std::string& text : std::vector<std::string>{
           "1e400", "1" + zeros + "e-5", "-1" + zeros, "0.001e312", "1e99999999999999999999"}) {
    try {
      LeadingNumber(text);
      ADD_FAILURE() << "no error for " << text;
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.Number(), kErrOverflow) << text;
    }
  }
  // 0.(400 zeros)1e5 is about 10^-396, below the smallest double, so it reads as 0.
  for (const std::string& text :
       std::vector<std::string>{"0." + zeros + "1e5", "1e-400", "-123e-999", "0.0e9999",
                                "1" + zeros + "e-99999999999999999999"}) {
    EXPECT_EQ(LeadingNumber(text), 0) << text;
  }
}

}  // namespace
}  // namespace grovix
