#include "engine/model/site_index.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/services/errors.h"

namespace grovix {
namespace {

// The curve term (1 - e^(-0.025042 A)) 2.14915 of age A, with the library's functions.
double Curve(double A) {
  return (1 - std::exp(-0.025042 * A)) * 2.14915;
}

TEST(DominantHeight, SiteIndexIsTheHeightAtBaseAge25) {
  EXPECT_NEAR(DominantHeight(60, 25), 60.00000643722333, 1e-12);
  EXPECT_NEAR(DominantHeight(70, 40), 88.30770263233273, 1e-12);
}

TEST(SiteIndexConversion, UsesItsOwnExponentNotTheHeightOfEveryAge) {
  // A site of 80 feet at 50 years is about 58 feet at 25.
  const double si25 = 80 * std::pow(0.4653 / (1 - std::exp(-0.025042 * 50)), 0.75587);
  EXPECT_DOUBLE_EQ(SiteIndex25(80, 50), si25);
  EXPECT_NEAR(si25, 57.87, 0.01);
  EXPECT_NEAR(SiteIndex25(60, 25), 60, 0.01);
  EXPECT_DOUBLE_EQ(SiteCurveHeight(si25, 20), si25 * std::pow(Curve(20), 0.75587));
  EXPECT_NE(SiteCurveHeight(si25, 20), DominantHeight(si25, 20));
}

TEST(CompleteSiteIndexOrHeight, FromWhicheverTheUserGave) {
  struct Case {
    const char* name;
    double HD, SI, BaseAge;
    double expectedHD, expectedSI, expectedBaseAge, expectedSI25;
  };
  const double fromSI = 80 * std::pow(0.4653 / (1 - std::exp(-0.025042 * 50)), 0.75587);
  const double fromHD = 40 / std::pow(Curve(20), 0.75587);
  const Case cases[] = {
      {"site index given", 0, 80, 50, fromSI * std::pow(Curve(20), 0.75587), 80, 50, fromSI},
      {"height given", 40, 0, 50, 40, fromHD, 25, fromHD},
      {"both given", 40, 80, 50, 40, 80, 50, -1},
      {"neither given", 0, 0, 50, 0, 0, 50, -1},
  };
  for (const Case& c : cases) {
    double HD = c.HD, SI = c.SI, BaseAge = c.BaseAge, SI25 = -1;
    CompleteSiteIndexOrHeight(HD, SI, BaseAge, SI25, 20);
    EXPECT_DOUBLE_EQ(HD, c.expectedHD) << c.name;
    EXPECT_DOUBLE_EQ(SI, c.expectedSI) << c.name;
    EXPECT_EQ(BaseAge, c.expectedBaseAge) << c.name;
    EXPECT_DOUBLE_EQ(SI25, c.expectedSI25) << c.name;
  }
}

TEST(SiteIndex50, IsTheConvertedSiteIndexsHeightAtFifty) {
  // SI (0.4653 / (1 - e^(-0.025042 B)))^0.75587 ((1 - e^(-1.2521)) 2.14915)^0.75587
  const double factor50 = std::pow((1 - std::exp(-1.2521)) * 2.14915, 0.75587);
  EXPECT_NEAR(SiteIndex50(60, 25),
              60 * std::pow(0.4653 / (1 - std::exp(-0.025042 * 25)), 0.75587) * factor50, 1e-12);
  EXPECT_NEAR(SiteIndex50(60, 25), 82.9393, 1e-4);
  // At base age 50 the two factors almost cancel.
  EXPECT_NEAR(SiteIndex50(60, 50), 60 * std::pow(0.4653 * 2.14915, 0.75587), 1e-3);
  EXPECT_THROW(SiteIndex50(60, 0), RuntimeError);  // no base age: division by zero
}

}  // namespace
}  // namespace grovix
