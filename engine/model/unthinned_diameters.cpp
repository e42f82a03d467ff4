/*
 * Evaluates the unthinned stand-diameter equation forward, and inverts it to the dominant height
 * that gives a known diameter.
 */
#include "engine/model/unthinned_diameters.h"

#include "engine/services/checked_math.h"

namespace grovix {

double UnthinnedDiameter(const UnthinnedDiameterCoefficients& b, double H, double N, double A) {
  return Checked(b.b0 * Pow(H, b.b1) * Pow(N, b.b2) * Exp(Div(b.b3, A)));
}

double ImpliedHeight(const UnthinnedDiameterCoefficients& b, double D, double N, double A) {
  const double densityAndAge = Checked(Pow(N, b.b2) * Exp(Div(b.b3, A)));
  // Divides D by b0 and the density-age factor, then takes the 1/b1 root.
  return Pow(Div(Div(D, densityAndAge), b.b0), Div(1.0, b.b1));
}

}  // namespace grovix
