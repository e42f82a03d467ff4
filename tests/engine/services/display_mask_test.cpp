#include "engine/services/display_mask.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <string>

namespace grovix {
namespace {

struct NumberCase {
  double value;
  const char* mask;
  const char* expected;
};

TEST(FormatRight, NumbersUnderMasks) {
  const NumberCase cases[] = {
      {0, "###", "   "},
      {25, "   ### ", "    25 "},
      {2.75, "###.0", "  2.8"},
      {0.532, "###.000", "   .532"},
      {0, "##0.0", "  0.0"},
      {0.5, "###.0", "   .5"},
      {0, "###.#", "    ."},
      {12345, "###", "345"},                   // longer results lose their leftmost characters
      {999.96, "##0.0", "000.0"},              // 1000.0 cut to the mask's five characters
      {1234.5, "     ##0.0 ", "    1234.5 "},  // integer digits beyond the places all show
      {-109, "  ###0 ", "  -109 "},            // minus right before the first digit
      {-0.5, "###.0", "  -.5"},
      {-0.04, "##0.0", " -0.0"},  // a negative value keeps its sign when it rounds to zero
      {-0.3, "  ###0 ", "    -0 "},
      {-0.3, "###", "  -"},   // no digit shown, the sign still is
      {2.5, "###0", "   3"},  // halves away from zero
      {-2.5, "###0", "  -3"},
      {0.125, "0.00", "0.13"},
      {1.005, "0.00", "1.01"},  // rounded as written, not as its binary neighbour
      {7, "000", "007"},
      {3.14159, "#0.000", " 3.142"},
      {0.05, "0.000", "0.050"},
      {2.5, "####.####", "      2.5"},  // trailing zeros of "#" places are dropped
      {2.5, "###.##0", "  2.500"},      // a "0" place forces every decimal before it
      {1.25, "#0.##", " 1.25"},
      {9.99, "0.0", "0.0"},  // 10.0 cut to three characters
      {0.96, "00.0", "01.0"},
      {50, "    ####0 ", "       50 "},
  };
  for (const NumberCase& c : cases) {
    EXPECT_EQ(FormatRight(c.value, c.mask), c.expected) << c.value << " under '" << c.mask << "'";
  }
}

// Whatever the value's size and sign, a cell takes exactly its mask's width, and under a mask
// of digit places and a point a negative value reads as its magnitude behind a minus sign.
TEST(FormatRight, EveryMaskKeepsItsWidthAndASignedValueItsSign) {
  const char* const masks[] = {
      "###",        "   ### ",    "###.0",      "###.000", "##0.0",       "###.#",   "  ###0 ",
      "0.000",      "000",        "#0.000",     "###.##0", "#0.##",       "00.0",    "    ####0 ",
      "   #0.000 ", "    0.000 ", "     ###0 ", "##",      "####.#",      "0#0.#0#", "x#y.#z",
      ".",          "abc",        "#.",         ".0",      "0.##########"};
  const double values[] = {0,    0.04, 0.5,   1.5,     9.95,    999.96, 12345.678,
                           1e15, 1e22, 1e300, DBL_MAX, DBL_MIN, 5e-324, 123456789.987654321};
  for (const std::string mask : masks) {
    const bool placesOnly = mask.find_first_not_of("0#.") == std::string::npos;
    for (const double value : values) {
      EXPECT_EQ(FormatRight(value, mask).size(), mask.size()) << value << " under '" << mask << "'";
      EXPECT_EQ(FormatRight(-value, mask).size(), mask.size())
          << -value << " under '" << mask << "'";
      if (placesOnly && value != 0) {
        EXPECT_EQ(FormatMask(-value, mask), "-" + FormatMask(value, mask))
            << value << " under '" << mask << "'";
      }
    }
  }
}

TEST(FormatRight, TextMaskPlacesTheThinningCode) {
  EXPECT_EQ(FormatRight(std::string("N"), "   & "), "   N ");
  EXPECT_EQ(FormatRight(std::string("C"), "&"), "C");
  EXPECT_EQ(FormatRight(std::string(""), "   & "), "     ");
  EXPECT_EQ(FormatRight(std::string("AB"), "  & "),
            " AB ");  // extra characters at the left, then cut
}

TEST(CenterText, OddBlankGoesLeftAndLongTextsAreNeverCut) {
  struct Case {
    const char* text;
    int width;
    const char* expected;
  };
  const Case cases[] = {
      {"ab", 5, "  ab "},          {"abcdef", 4, "abcdef"},
      {"abcde", 4, " abcde"},      {" x ", 5, "   x   "},  // measured trimmed, returned as passed
      {"DBH", 10, "    DBH   "},   {"(sqft./ac.)", 10, " (sqft./ac.)"},
      {" Score", 7, "  Score "},   {"", 3, "   "},
      {"Basal", 10, "   Basal  "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CenterText(c.text, static_cast<std::int16_t>(c.width)), c.expected)
        << "'" << c.text << "' in " << c.width;
  }
}

}  // namespace
}  // namespace grovix

namespace grovix {
namespace {

TEST(FormatRight, WholeNumbersFormatAsNumbers) {
  EXPECT_EQ(FormatRight(0, "###"), "   ");
  EXPECT_EQ(FormatRight(std::int16_t{25}, "   ### "), "    25 ");
  EXPECT_EQ(FormatRight(-7, "##0"), " -7");
}

}  // namespace
}  // namespace grovix
