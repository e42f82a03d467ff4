#include "engine/model/growth.h"

#include "engine/model/site_index.h"
#include "engine/model/stand_density.h"
#include "engine/model/unthinned_diameters.h"
#include "engine/services/checked_math.h"
#include "engine/services/errors.h"

namespace grovix {

namespace {

// Survival from age A1 to A2 (years) of N1 trees per acre on a site of index SI25 (feet), N2
// trees per acre:
//   N2 = 100 [(N1 / 100)^p + (s0 + sSI / SI25) ((A2 / 10)^q - (A1 / 10)^q)]^r
// the outer exponent r a fitted constant of its own, close to but not 1 / p. One row for an
// unthinned and one for a thinned stand.
struct SurvivalCoefficients {
  double p, s0, sSI, q, r;
};
constexpr SurvivalCoefficients kUnthinnedSurvival{-0.87372, 0.01859, -0.3912, 2.11947, -1.14454};
constexpr SurvivalCoefficients kThinnedSurvival{-1.06699, 0.00941, 15.43171, 0.29683, -0.93722};
constexpr double kSurvivalTreesScale = 100.0;
constexpr double kSurvivalAgeScale = 10.0;

// Five-year diameter projection of a residual stand aged A1 (years) with N1 trees per acre,
// A2 = A1 + 5 and Q = A2 / A1:
//   X2^b = X1^b Q + [c0 Q + (c1 N1 - c0) - c1 N1 Q]        (X1, X2 inches)
// for the 93rd-percentile, minimum and quadratic mean diameters.
struct ProjectionCoefficients {
  double b, c0, c1;
};
constexpr ProjectionCoefficients kD93Projection{2.33778, 146.841, 0.15597};
constexpr ProjectionCoefficients kDminProjection{3.39763, 529.8956, 0.59995};
constexpr ProjectionCoefficients kQMDProjection{2.39998, 109.9872, 0.12169};

// Largest ratios QMD / D93 and Dmin / QMD a grown stand may keep.
constexpr double kDiameterRatioCap = 0.9;

double Survival(const SurvivalCoefficients& c, double N1, double A1, double A2, double SI25) {
  const double slope = c.s0 + Div(c.sSI, SI25);
  const double ageTerm = Pow(A2 / kSurvivalAgeScale, c.q) - Pow(A1 / kSurvivalAgeScale, c.q);
  const double inner = Checked(Pow(N1 / kSurvivalTreesScale, c.p) + slope * ageTerm);
  return Checked(kSurvivalTreesScale * Pow(inner, c.r));
}

double ProjectDiameter(const StandRecord& residual, double X1, const ProjectionCoefficients& c) {
  const double A1 = residual.Age;
  const double A2 = Add16(residual.Age, kProjectionStep);
  const double Q = Div(A2, A1);
  const double N1 = residual.TPA;
  const double bracket = c.c0 * Q + (c.c1 * N1 - c.c0) - c.c1 * N1 * Q;
  return Pow(Checked(Pow(X1, c.b) * Q + bracket), Div(1.0, c.b));
}

// QMD is cut to 0.9 D93, then Dmin to 0.9 QMD.
void CapQuadraticMean(StandRecord& stand) {
  if (Div(stand.QMD, stand.D93) > kDiameterRatioCap) {
    stand.QMD = kDiameterRatioCap * stand.D93;
  }
}
void CapMinimum(StandRecord& stand) {
  if (Div(stand.Dmin, stand.QMD) > kDiameterRatioCap) {
    stand.Dmin = kDiameterRatioCap * stand.QMD;
  }
}

// Dmin, QMD and D93 projected five years from the residual stand.
void ProjectDiameters(ModelNotes& notes, StandRecord& residual, StandRecord& stand) {
  stand.Dmin = NextDmin(notes, residual);
  stand.QMD = NextDq(residual);
  stand.D93 = NextD93(residual);
}

}  // namespace

double SurvivalUnthinned(const StandRecord& residual, std::int16_t Age, double SI25) {
  return Survival(kUnthinnedSurvival, residual.TPA, residual.Age, Age, SI25);
}

double NextD93(const StandRecord& residual) {
  return ProjectDiameter(residual, residual.D93, kD93Projection);
}

double NextDq(const StandRecord& residual) {
  return ProjectDiameter(residual, residual.QMD, kQMDProjection);
}

double NextDmin(ModelNotes& notes, StandRecord& residual) {
  try {
    return ProjectDiameter(residual, residual.Dmin, kDminProjection);
  } catch (const RuntimeError&) {
    // Typically a negative base under the root 1 / b when many small trees remain.
    notes.MinimumDiameterSetToZero();
    residual.Dmin = 0.0;
    return 0.0;
  }
}

void GrowUnthinnedStand(ModelNotes& notes, const StandRecord& residual, double SI25,
                        StandRecord& stand) {
  notes.Step("Grow a previously unthinned stand.");
  stand.TPA = SurvivalUnthinned(residual, stand.Age, SI25);
  const double H = stand.HD;
  const double N = stand.TPA;
  const double A = stand.Age;
  stand.Dmin = UnthinnedDiameter(kUnthinnedDmin, H, N, A);
  stand.QMD = UnthinnedDiameter(kUnthinnedQMD, H, N, A);
  stand.D93 = UnthinnedDiameter(kUnthinnedD93, H, N, A);
  // BA = QMD^2 N 0.005454154, square feet per acre; never below the residual basal area, the
  // trees per acre rising to keep it.
  stand.BA = Checked(stand.QMD * stand.QMD * stand.TPA * kBasalAreaFactorFine);
  if (stand.BA < residual.BA) {
    stand.BA = residual.BA;
    stand.TPA = Div(stand.BA, Checked(stand.QMD * stand.QMD * kBasalAreaFactorFine));
  }
  CapQuadraticMean(stand);
  CapMinimum(stand);
}

void GrowThinnedStand(ModelNotes& notes, StandRecord& residual, double SI25, StandRecord& stand) {
  notes.Step("Grow a stand that has been thinned.");
  stand.HD = DominantHeight(SI25, stand.Age);
  const double N1 = residual.TPA;
  stand.TPA = Survival(kThinnedSurvival, N1, residual.Age, stand.Age, SI25);
  if (stand.TPA > N1) {
    stand.TPA = N1;
  }
  ProjectDiameters(notes, residual, stand);
  CapQuadraticMean(stand);
  // BA = QMD^2 N 0.005454, square feet per acre, with the capped QMD.
  stand.BA = Checked(stand.QMD * stand.QMD * stand.TPA * kBasalAreaFactor);
  CapMinimum(stand);
}

void SwitchSurvivalModel(ModelNotes& notes, StandRecord& residual, double SI25,
                         StandRecord& stand) {
  notes.Step("Subroutine switch called.");
  stand.TPA = SurvivalUnthinned(residual, stand.Age, SI25);
  ProjectDiameters(notes, residual, stand);
  // BA = QMD^2 N 0.005454154, square feet per acre; no diameter caps here.
  stand.BA = Checked(stand.QMD * stand.QMD * stand.TPA * kBasalAreaFactorFine);
}

}  // namespace grovix
