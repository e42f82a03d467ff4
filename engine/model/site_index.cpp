/*
 * Evaluates the loblolly pine site-index curve. Dominant heights, base-age conversions and heights
 * on the site curve all use the (1 - e^(k A)) f term and differ only in their exponent.
 */
#include "engine/model/site_index.h"

#include "engine/services/checked_math.h"

namespace grovix {

namespace {

// (1 - e^(k A)) f: the height-curve term of age A (years).
double CurveTerm(double Age) {
  const HeightCurveCoefficients& c = kHeightCurve;
  return (1.0 - Exp(c.k * Age)) * c.f;
}

}  // namespace

double DominantHeight(double SI25, double Age) {
  return Checked(SI25 * Pow(CurveTerm(Age), kHeightCurve.eHeight));
}

double SiteIndex25(double SI, double BaseAge) {
  const HeightCurveCoefficients& c = kHeightCurve;
  // form25 is rounded, so at BaseAge 25 the ratio is only close to 1 and SI25 may differ slightly
  // from SI.
  return Checked(SI * Pow(Div(c.form25, 1.0 - Exp(c.k * BaseAge)), c.eSiteIndex));
}

double SiteCurveHeight(double SI25, double Age) {
  return Checked(SI25 * Pow(CurveTerm(Age), kHeightCurve.eSiteIndex));
}

void CompleteSiteIndexOrHeight(double& HD, double& SI, double& BaseAge, double& SI25,
                               double StartAge) {
  // A site index given with no height: derive SI25, then the height at the starting age.
  if (HD == 0 && SI != 0) {
    SI25 = SiteIndex25(SI, BaseAge);
    HD = SiteCurveHeight(SI25, StartAge);
  } else if (SI == 0 && HD != 0) {
    // SI25 = HD / ((1 - e^(k StartAge)) f)^eSiteIndex
    SI25 = Div(HD, Pow(CurveTerm(StartAge), kHeightCurve.eSiteIndex));
    // A height given with no site index: the site is restated at base age 25, overwriting BaseAge
    // and SI.
    BaseAge = kBaseAge25;
    SI = SI25;
  }
}

double SiteIndex50(double SI, double BaseAge) {
  return SiteCurveHeight(SiteIndex25(SI, BaseAge), kBaseAge50);
}

}  // namespace grovix
