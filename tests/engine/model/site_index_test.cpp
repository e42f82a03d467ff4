#include "engine/model/site_index.h"

#include <gtest/gtest.h>

#include "engine/services/errors.h"

namespace grovix {
namespace {

// Values worked out by hand (30-digit decimal arithmetic), from
//   curve(A) = (1 - e^(-0.025042 A)) 2.14915
//   curve(20) = (1 - 0.6060213879) 2.14915 = 0.8467191342
//   curve(25) = 1.0000001419,  curve(40) = 1.3598490391,  curve(50) = 1.5346999168
//   curve(20)^0.75587 = 0.8818208450   curve(20)^0.755862 = 0.8818220188
//   (0.4653 / (1 - e^(-1.2521)))^0.75587 = (0.4653 / 0.7140962319)^0.75587 = 0.7234196052
//   (0.4653 / (1 - e^(-0.62605)))^0.75587 = 0.9999995110
//   curve(50)^0.75587 = 1.3823230821
constexpr double kTolerance = 1e-9;

TEST(DominantHeight, SiteIndexIsTheHeightAtBaseAge25) {
  // 60 curve(25)^0.755862 and 70 curve(40)^0.755862
  EXPECT_NEAR(DominantHeight(60, 25), 60.0000064372, kTolerance);
  EXPECT_NEAR(DominantHeight(70, 40), 88.3077026323, kTolerance);
}

TEST(SiteIndexConversion, UsesItsOwnExponentNotTheHeightOfEveryAge) {
  // A site of 80 feet at 50 years: 80 x 0.7234196052 = 57.8735684148 feet at 25.
  EXPECT_NEAR(SiteIndex25(80, 50), 57.8735684148, kTolerance);
  // At base age 25 the conversion keeps the site index to within the four figures of 0.4653.
  EXPECT_NEAR(SiteIndex25(60, 25), 59.9999706598, kTolerance);
  // 57.8735684148 x 0.8818208450, and with the exponent of every age 57.8735684148 x 0.8818220188
  EXPECT_NEAR(SiteCurveHeight(57.8735684148371965, 20), 51.0341190011, kTolerance);
  EXPECT_NEAR(DominantHeight(57.8735684148371965, 20), 51.0341869321, kTolerance);
}

TEST(CompleteSiteIndexOrHeight, FromWhicheverTheUserGave) {
  struct Case {
    const char* name;
    double HD, SI, BaseAge;
    double expectedHD, expectedSI, expectedBaseAge, expectedSI25;
  };
  const Case cases[] = {
      // SI25 = 57.8735684148 as above; HD = SI25 curve(20)^0.75587
      {"site index given", 0, 80, 50, 51.0341190011, 80, 50, 57.8735684148},
      // SI25 = 40 / curve(20)^0.75587 = 40 / 0.8818208450
      {"height given", 40, 0, 50, 40, 45.3606877498, 25, 45.3606877498},
      {"both given", 40, 80, 50, 40, 80, 50, -1},
      {"neither given", 0, 0, 50, 0, 0, 50, -1},
  };
  for (const Case& c : cases) {
    double HD = c.HD, SI = c.SI, BaseAge = c.BaseAge, SI25 = -1;
    CompleteSiteIndexOrHeight(HD, SI, BaseAge, SI25, 20);
    EXPECT_NEAR(HD, c.expectedHD, kTolerance) << c.name;
    EXPECT_NEAR(SI, c.expectedSI, kTolerance) << c.name;
    EXPECT_EQ(BaseAge, c.expectedBaseAge) << c.name;
    EXPECT_NEAR(SI25, c.expectedSI25, kTolerance) << c.name;
  }
}

TEST(SiteIndex50, IsTheConvertedSiteIndexsHeightAtFifty) {
  // 60 x 0.9999995110 x 1.3823230821
  EXPECT_NEAR(SiteIndex50(60, 25), 82.9393443679, kTolerance);
  // At base age 50 the two factors almost cancel: 60 x 0.7234196052 x 1.3823230821.
  EXPECT_NEAR(SiteIndex50(60, 50), 59.9999770971, kTolerance);
  EXPECT_THROW(SiteIndex50(60, 0), RuntimeError);  // no base age: division by zero
}

}  // namespace
}  // namespace grovix
