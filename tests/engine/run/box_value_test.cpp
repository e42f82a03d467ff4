#include "engine/run/box_value.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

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
  const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
  const char* comma = nullptr;
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8"}) {
    if (std::setlocale(LC_NUMERIC, name) != nullptr) {
      comma = name;
      break;
    }
  }
  if (comma == nullptr) {
    GTEST_SKIP() << "no locale with a decimal comma is installed";
  }
  const double value = BoxValue("12.5");
  std::setlocale(LC_NUMERIC, previous.c_str());
  EXPECT_DOUBLE_EQ(value, 12.5) << comma;
}

}  // namespace
}  // namespace grovix
