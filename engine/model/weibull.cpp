#include "engine/model/weibull.h"

#include <array>
#include <cmath>

#include "engine/services/checked_math.h"

namespace grovix {

namespace {

// G(1 + x) = 1 + b1 x + b2 x^2 + ... + b8 x^8 (Abramowitz and Stegun 6.1.36).
constexpr std::array<double, 9> kGammaPolynomial{
    1.0,          -0.577191652, 0.988205891,  -0.897056937, 0.918206857,
    -0.756704078, 0.482199394,  -0.193527818, 0.035868343,
};

// The 93rd percentile: F(D93) = 1 - 0.07, so ((D93 - a) / b)^c = -ln 0.07.
constexpr double kUpperTailShare = 0.07;
// The location is this share of the minimum diameter.
constexpr double kLocationShareOfDmin = 0.6;

// Scan of the shape c: from kShapeScanStart in steps of 0.1 to kShapeScanEnd; then bisection to
// a half-width below 0.000001, at most 40 halvings.
constexpr double kShapeScanStep = 0.1;
constexpr double kShapeTolerance = 0.000001;
constexpr int kMaxBisections = 40;

double PercentileTerm() {
  return -Log(kUpperTailShare);
}

}  // namespace

double GammaOnePlus(double x) {
  // Horner's rule from b8 down to the constant 1.
  double sum = x * kGammaPolynomial[8] + kGammaPolynomial[7];
  for (int k = 6; k >= 0; --k) {
    sum = sum * x + kGammaPolynomial[static_cast<std::size_t>(k)];
  }
  return Checked(sum);
}

double Gamma(double x) {
  // G(x) = (x - 1)(x - 2)...(z + 1) G(1 + z), z in (0, 1].
  double product = 1.0;
  double z = x - 1.0;
  while (z > 1.0) {
    product *= z;
    z -= 1.0;
  }
  return Checked(product * GammaOnePlus(z));
}

double WeibullResidual(double a, double c, double D93, double QMD) {
  const double t = PercentileTerm();
  const double g1 = Gamma(1.0 + Div(1.0, c));
  const double g2 = Gamma(1.0 + Div(2.0, c));
  const double spread = D93 - a;
  const double firstMoment = Div(2.0 * a * spread * g1, Pow(t, Div(1.0, c)));
  const double secondMoment = Div(spread * spread * g2, Pow(t, Div(2.0, c)));
  return Checked(Checked(a * a - QMD * QMD) + firstMoment + secondMoment);
}

void SolveWeibull(ModelNotes& notes, StandRecord::WeibullParameters& Weibull, double Dmin,
                  const double& D93, const double& QMD, bool& Failed) {
  notes.Step("Solving for Weibull parameters.");
  Failed = false;
  Weibull.A = kLocationShareOfDmin * Dmin;
  const double a = Weibull.A;
  const auto residual = [&](double c) { return WeibullResidual(a, c, D93, QMD); };

  const double c0 = kShapeScanStart;
  const double f0 = residual(c0);
  double c = c0;
  double f = 0.0;
  do {
    c += kShapeScanStep;
    f = residual(c);
  } while (!(Checked(f0 * f) <= 0.0 || c >= kShapeScanEnd));

  if (!(Checked(f0 * f) < 0.0)) {
    notes.NoWeibullShape(Dmin, D93, QMD);
    Failed = true;
    return;
  }

  // Bisection keeping rtb on the side where the residual is negative.
  double rtb = f0 < 0.0 ? c0 : c;
  double dx = f0 < 0.0 ? c - c0 : c0 - c;
  double xmid = rtb;
  for (int step = 0; step < kMaxBisections; ++step) {
    dx *= 0.5;
    xmid = rtb + dx;
    const double fmid = residual(xmid);
    if (fmid <= 0.0) {
      rtb = xmid;
    }
    if (std::fabs(dx) < kShapeTolerance || fmid == 0.0) {
      break;
    }
  }
  Weibull.C = xmid;
  Weibull.B = Div(D93 - Weibull.A, Pow(PercentileTerm(), Div(1.0, Weibull.C)));
}

}  // namespace grovix
