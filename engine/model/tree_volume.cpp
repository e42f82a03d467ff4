#include "engine/model/tree_volume.h"

#include <optional>

#include "engine/services/checked_math.h"

namespace grovix {

namespace {

double Square(double x) {
  return Checked(x * x);
}

// Sum of the taper terms that hold in every segment: b1 (z - 1) + b2 (z^2 - 1).
double TipTerms(const TaperRow& c, double z) {
  return Checked(c.b2 * (Square(z) - 1.0) + c.b1 * (z - 1.0));
}

// The root z of A z^2 + B z + C = 0 that lies strictly inside the stem (0 < z < 1), the larger
// one when both do; none when neither does.
std::optional<double> RootInsideStem(double A, double B, double C) {
  const double root = Sqrt(Checked(Square(B) - 4.0 * A * C));
  const double z1 = Div(-B + root, 2.0 * A);
  const double z2 = Div(-B - root, 2.0 * A);
  if (z1 > 0.0 && z1 < 1.0 && (z1 >= z2 || z2 >= 1.0)) {
    return z1;
  }
  if (z2 > 0.0 && z2 < 1.0) {
    return z2;
  }
  return std::nullopt;
}

}  // namespace

// V = exp(b0 + b1 ln D + b2 ln H); D inches, H feet, V cubic feet.
void TreeVolume(double& Volume, bool IsThinned, std::int16_t InsideBark, std::int16_t k, double H) {
  const VolumeRow& c = VolumeCoefficients.For(IsThinned, InsideBark);
  const double D = k;
  Volume = Exp(c.b0 + c.b1 * Log(D) + c.b2 * Log(H));
}

// R = exp(b1 t^b2 / D^b3); t top diameter and D breast-height diameter, inches.
void MerchVolumeRatio(double& Ratio, double t, std::int16_t k, bool IsThinned,
                      std::int16_t InsideBark) {
  const MerchRatioRow& c = MerchRatioCoefficients.For(IsThinned, InsideBark);
  const double D = k;
  Ratio = Exp(Div(Checked(c.b1 * Pow(t, c.b2)), Pow(D, c.b3)));
}

// d = D sqrt(taper(z)), z = h / H, inside-bark rows; inches.
double DiameterAtHeight(std::int16_t k, double H, double h, bool IsThinned) {
  const TaperRow& c = TaperCoefficients.For(IsThinned, kInsideBark);
  const double D = k;
  const double z = Div(h, H);
  const double E = TipTerms(c, z);
  if (z <= c.a1 && z <= c.a2) {
    return Checked(D * Sqrt(E + c.b3 * Square(c.a1 - z) + c.b4 * Square(c.a2 - z)));
  }
  if (z <= c.a1) {
    return Checked(D * Sqrt(E + c.b3 * Square(c.a1 - z)));
  }
  if (E <= 0.0) {
    return 0.00001;
  }
  return Checked(D * Sqrt(E));
}

// The taper set equal to t^2 / D^2 within the segment that holds the t-inch diameter:
// A z^2 + B z + C = 0, A = b2 + b3 I1 + b4 I2, B = b1 - 2 b3 a1 I1 - 2 b4 a2 I2,
// C = -b1 - b2 - t^2 / D^2 + b3 a1^2 I1 + b4 a2^2 I2; height = z H feet.
void MerchHeight(double& Height, double H, double t, std::int16_t k, bool IsThinned,
                 std::int16_t InsideBark) {
  const TaperRow& c = TaperCoefficients.For(IsThinned, InsideBark);
  const double D = k;
  // Diameters at the upper and the lower join point.
  const double Da1 = Checked(D * Sqrt(Checked(c.b1 * (c.a1 - 1.0) + c.b2 * (Square(c.a1) - 1.0))));
  const double Da2 = Checked(D * Sqrt(Checked(c.b1 * (c.a2 - 1.0) + c.b2 * (Square(c.a2) - 1.0) +
                                              c.b3 * Square(c.a1 - c.a2))));
  const double I1 = t >= Da1 ? 1.0 : 0.0;
  const double I2 = t >= Da2 ? 1.0 : 0.0;
  const double A = Checked(c.b2 + c.b3 * I1 + c.b4 * I2);
  const double B = Checked(c.b1 - 2.0 * c.b3 * c.a1 * I1 - 2.0 * c.b4 * c.a2 * I2);
  const double C = Checked(-c.b1 - c.b2 - Div(Pow(t, 2), Pow(D, 2)) + c.b3 * Square(c.a1) * I1 +
                           c.b4 * Square(c.a2) * I2);
  const std::optional<double> z = RootInsideStem(A, B, C);
  Height = z ? Checked(*z * H) : -1.0;
}

}  // namespace grovix
