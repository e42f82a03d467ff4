/*
 * Checks the text that settings are saved as and how saved text reads back into flags, doubles and
 * 16-bit integers. SettingText writes numbers with a point in their shortest form and flags as the
 * words True and False. SettingValue::FromText takes the stored text, and each As method converts
 * it to one parameter type, throwing RuntimeError when a 16-bit value cannot hold it.
 */
#include "settings/setting_value.h"

#include <gtest/gtest.h>

#include <limits>
#include <locale>

#include "engine/services/errors.h"

namespace grovix {
namespace {

TEST(SettingText, NumbersInShortestFormWithPoint) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      {25, "25"},      {12.5, "12.5"},     {0, "0"},
      {-0.0, "0"},     {-3.75, "-3.75"},   {1.0 / 3, "0.333333333333333"},
      {86, "86"},      {0.1 + 0.2, "0.3"}, {1e20, "1E+20"},
      {1e-5, "1E-05"},
  };
  // Fifteen significant digits at most: 1/3 gives fifteen threes, so 0.1 + 0.2 comes back as 0.3.
  // Negative zero loses its sign, and very large or small values get an E with a signed exponent
  // of at least two digits.
  for (const auto& c : cases) {
    EXPECT_EQ(SettingText(c.value), c.text) << c.value;
  }
  EXPECT_EQ(SettingText(true), "True");
  EXPECT_EQ(SettingText(false), "False");
  EXPECT_EQ(SettingText(std::int16_t{-2}), "-2");
}

// A program-wide locale with a comma as decimal separator must not change the file's texts.
struct CommaDecimals : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

// The old global locale is put back before the check, so the comma locale never reaches the tests
// that run after this one.
TEST(SettingText, CommaLocaleStillWritesPoint) {
  const std::locale previous =
      std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
  const std::string text = SettingText(12.5);
  std::locale::global(previous);
  EXPECT_EQ(text, "12.5");
}

TEST(SettingValue, FlagsInAnyCaseAndNumbersIntoEachType) {
  EXPECT_TRUE(SettingValue::FromText("TrUe").AsFlag());
  EXPECT_TRUE(SettingValue::FromText("true").AsFlag());
  EXPECT_FALSE(SettingValue::FromText("FALSE").AsFlag());
  EXPECT_TRUE(SettingValue::FromText("1").AsFlag());
  EXPECT_TRUE(SettingValue::FromText("-0.5").AsFlag());
  EXPECT_FALSE(SettingValue::FromText("0").AsFlag());
  EXPECT_FALSE(SettingValue::FromText("no").AsFlag());
  // As a number, the word True reads as -1 and False as 0. As a flag, any nonzero number, even
  // -0.5, reads true.
  EXPECT_EQ(SettingValue::FromText("True").AsDouble(), -1);
  EXPECT_EQ(SettingValue::FromText("false").AsDouble(), 0);
  EXPECT_EQ(SettingValue::FromText("TRUE").AsInt16(), -1);
  // A trailing blank makes the text neither the word nor a number, so it reads 0.
  EXPECT_EQ(SettingValue::FromText("TRUE ").AsDouble(), 0);  // not the word, and no number
}

TEST(SettingValue, SixteenBitRoundsHalvesToEven) {
  // Halves go to the even neighbour: 2.5 becomes 2, 3.5 becomes 4 and -1.5 becomes -2. 32767 is
  // the largest value kept, and 40000 throws.
  EXPECT_EQ(SettingValue::FromText("2.5").AsInt16(), 2);
  EXPECT_EQ(SettingValue::FromText("3.5").AsInt16(), 4);
  EXPECT_EQ(SettingValue::FromText("-1.5").AsInt16(), -2);
  EXPECT_EQ(SettingValue::FromText("32767").AsInt16(), 32767);
  EXPECT_THROW(SettingValue::FromText("40000").AsInt16(), RuntimeError);
}

}  // namespace
}  // namespace grovix
