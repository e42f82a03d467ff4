/*
 * Tests the conversions between setting values and their texts. SettingText writes numbers in
 * their shortest form with a point and exponents as "E+20", and flags as True or False;
 * LeadingNumber reads the number at the start of a text, skipping blanks anywhere, giving 0 when
 * there is none and an overflow error beyond double range. SettingValue::FromText reads a flag
 * word in any case or a number, with True as -1, and converts to flag, double or 16-bit value.
 */
#include "ui/settings/setting_value.h"

#include <gtest/gtest.h>

#include <limits>
#include <locale>

#include "engine/errors.h"

namespace grovix {
namespace {

TEST(SettingText, NumbersInShortestFormWithPoint) {
  struct Case {
    double value;
    const char* text;
  };
  // Numbers keep 15 significant digits: 1/3 gives fifteen threes and 0.1 + 0.2 rounds to 0.3; -0.0
  // is written 0 and an exponent has at least two digits, as 1E-05.
  const Case cases[] = {
      {25, "25"},      {12.5, "12.5"},     {0, "0"},
      {-0.0, "0"},     {-3.75, "-3.75"},   {1.0 / 3, "0.333333333333333"},
      {86, "86"},      {0.1 + 0.2, "0.3"}, {1e20, "1E+20"},
      {1e-5, "1E-05"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SettingText(c.value), c.text) << c.value;
  }
  EXPECT_EQ(SettingText(true), "True");
  EXPECT_EQ(SettingText(false), "False");
  EXPECT_EQ(SettingText(std::int16_t{-2}), "-2");
}

// A program-wide locale with a comma as decimal separator must not change the file's texts.
struct CommaDecimals : std::numpunct<char> {
  // Only the decimal point changes, to a comma; the rest of the classic locale stays.
  char do_decimal_point() const override { return ','; }
};

TEST(SettingText, CommaLocaleStillWritesPoint) {
  // The comma locale is made global and the previous one restored before comparing, so a failed
  // expectation leaves the other tests under the old locale.
  const std::locale previous =
      std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
  const std::string text = SettingText(12.5);
  std::locale::global(previous);
  EXPECT_EQ(text, "12.5");
}

TEST(LeadingNumber, NumberAtTheStartOfTheText) {
  struct Case {
    const char* text;
    double value;
  };
  // Reading stops at the first character that cannot continue the number: "12,5" gives 12, "3e+x"
  // gives 3; a D reads as an exponent as E does, so "2.5d2" is 250; "1e-400" underflows to 0
  // rather than failing; a lone sign or point gives 0.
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

// Only the words True and False are read as flags, in any case; other text is read as a number,
// and any nonzero number is true, so -0.5 is true and "no" is false. True reads as -1, and "TRUE "
// with a trailing blank is neither word nor number, so 0.
TEST(SettingValue, FlagsInAnyCaseAndNumbersIntoEachType) {
  EXPECT_TRUE(SettingValue::FromText("TrUe").AsFlag());
  EXPECT_TRUE(SettingValue::FromText("true").AsFlag());
  EXPECT_FALSE(SettingValue::FromText("FALSE").AsFlag());
  EXPECT_TRUE(SettingValue::FromText("1").AsFlag());
  EXPECT_TRUE(SettingValue::FromText("-0.5").AsFlag());
  EXPECT_FALSE(SettingValue::FromText("0").AsFlag());
  EXPECT_FALSE(SettingValue::FromText("no").AsFlag());
  EXPECT_EQ(SettingValue::FromText("True").AsDouble(), -1);
  EXPECT_EQ(SettingValue::FromText("false").AsDouble(), 0);
  EXPECT_EQ(SettingValue::FromText("TRUE").AsInt16(), -1);
  EXPECT_EQ(SettingValue::FromText("TRUE ").AsDouble(), 0);  // not the word, and no number
}

// Halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4, -1.5 gives -2; 32767 fits, and
// 40000 beyond it throws.
TEST(SettingValue, SixteenBitRoundsHalvesToEven) {
  EXPECT_EQ(SettingValue::FromText("2.5").AsInt16(), 2);
  EXPECT_EQ(SettingValue::FromText("3.5").AsInt16(), 4);
  EXPECT_EQ(SettingValue::FromText("-1.5").AsInt16(), -2);
  EXPECT_EQ(SettingValue::FromText("32767").AsInt16(), 32767);
  EXPECT_THROW(SettingValue::FromText("40000").AsInt16(), RuntimeError);
}

}  // namespace
}  // namespace grovix
