#include "engine/model/residual_stand.h"

#include "engine/model/stand_density.h"
#include "engine/model/thinning.h"
#include "engine/services/checked_math.h"

namespace grovix {

namespace {

// A residual diameter X' (inches), linear in the same diameter X before the thinning (inches),
// the dominant height HD (feet) and the retained share r of the basal area (no unit):
//   X' = bX X + b0 + bHD HD + br r        summed from left to right
// for the quadratic mean, minimum and 93rd-percentile diameters, one set for the first thinning
// of an unthinned stand and one for a further thinning of a thinned stand.
struct ResidualDiameter {
  double bX, b0, bHD, br;
};

// The residual-stand equations of one stand type, with the progress line of their step.
struct ResidualDiameters {
  const char* step;
  ResidualDiameter QMD, Dmin, D93;
};

constexpr ResidualDiameters kUnthinnedResidual{
    "Calculate stand parameters after thinning for previously unthinned stand.",
    {1.069587, 0.0, 0.0, -0.350918},      // QMD
    {1.28767, 0.0, 0.0, -0.410403},       // Dmin
    {0.95074, 0.0, 0.017485, -0.298543},  // D93
};

constexpr ResidualDiameters kThinnedResidual{
    "Calculate stand parameters after thinning in a stand that was previously thinned.",
    {0.953873, 1.278159, 0.008981, -1.265008},  // QMD
    {0.766348, 2.63243, 0.06102, -5.144246},    // Dmin
    {0.972118, 1.084635, 0.0, -0.6733},         // D93
};

double Residual(const ResidualDiameter& b, double X, double HD, double r) {
  return Checked(b.bX * X + b.b0 + b.bHD * HD + b.br * r);
}

// Trees per acre and basal area of the residual stand: a trees-per-acre target keeps exactly
// the target trees, BA = QMD^2 N 0.005454; the other targets keep exactly BAres,
// N = BAres / (QMD^2 0.005454).
void ResidualDensity(StandRecord& after, std::int16_t kind, double target, double BAres) {
  if (kind == kTargetTreesPerAcre) {
    after.TPA = target;
    after.BA = Checked(after.QMD * after.QMD * after.TPA * kBasalAreaFactor);
  } else {
    after.TPA = Div(BAres, Checked(after.QMD * after.QMD * kBasalAreaFactor));
    after.BA = BAres;
  }
}

// r = BAres / BA is the share of the basal area the thinning keeps.
void ThinResidual(ModelNotes& notes, const ResidualDiameters& b, std::int16_t kind, double target,
                  const StandRecord& before, double BAres, StandRecord& after) {
  notes.Step(b.step);
  const double r = Div(BAres, before.BA);
  after.QMD = Residual(b.QMD, before.QMD, before.HD, r);
  after.Dmin = Residual(b.Dmin, before.Dmin, before.HD, r);
  after.D93 = Residual(b.D93, before.D93, before.HD, r);
  ResidualDensity(after, kind, target, BAres);
}

}  // namespace

void ThinUnthinnedStand(ModelNotes& notes, std::int16_t kind, double target,
                        const StandRecord& before, double BAres, StandRecord& after) {
  ThinResidual(notes, kUnthinnedResidual, kind, target, before, BAres, after);
}

void ThinThinnedStand(ModelNotes& notes, std::int16_t kind, double target,
                      const StandRecord& before, double BAres, StandRecord& after) {
  ThinResidual(notes, kThinnedResidual, kind, target, before, BAres, after);
}

}  // namespace grovix
