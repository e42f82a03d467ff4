#pragma once

namespace grovix {

// The site-index curve of loblolly pine plantations: the dominant height HD (feet) of a stand
// aged A years on a site of index SI25 (feet at base age 25) is
//   HD = SI25 ((1 - e^(k A)) f)^e
// with the exponent eSiteIndex where a site index is converted (to base age 25, or to a
// height) and eHeight for the dominant height of every projection age.
struct HeightCurveCoefficients {
  double k;           // per year
  double f;           // 1 / (1 - e^(25 k)), so that HD = SI25 at 25 years
  double form25;      // 1 - e^(25 k), to four figures
  double eSiteIndex;  // exponent of the site-index conversion
  double eHeight;     // exponent of the dominant height: a constant of its own, near eSiteIndex
};
inline constexpr HeightCurveCoefficients kHeightCurve{-0.025042, 2.14915, 0.4653, 0.75587,
                                                      0.755862};

// The two base ages, years, at which a site index is given: 25 (the growth equations' own) or 50.
inline constexpr int kBaseAge25 = 25;
inline constexpr int kBaseAge50 = 50;

// Dominant height, feet, at Age years on a site of index SI25 (feet):
//   HD = SI25 ((1 - e^(k Age)) f)^eHeight
double DominantHeight(double SI25, double Age);

// Site index at base age 25, feet, of a site index SI (feet) at base age BaseAge (years):
//   SI25 = SI (form25 / (1 - e^(k BaseAge)))^eSiteIndex
double SiteIndex25(double SI, double BaseAge);

// The height, feet, that the site-index conversion gives at Age years for a site of index SI25:
//   H = SI25 ((1 - e^(k Age)) f)^eSiteIndex
double SiteCurveHeight(double SI25, double Age);

// Completes the site from what the user gave (the other one is 0): with the site index SI at
// BaseAge given, SI25 and the dominant height HD at StartAge follow; with HD given, SI25 follows
// and becomes the site index at base age 25. With both or neither given nothing changes.
void CompleteSiteIndexOrHeight(double& HD, double& SI, double& BaseAge, double& SI25,
                               double StartAge);

// Site index at base age 50, feet, of a site index SI (feet) at base age BaseAge (years): the
// conversion to base age 25 followed by the height at 50 years,
//   SI50 = SI (form25 / (1 - e^(k BaseAge)))^eSiteIndex ((1 - e^(50 k)) f)^eSiteIndex
double SiteIndex50(double SI, double BaseAge);

}  // namespace grovix
