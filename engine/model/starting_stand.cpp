#include "engine/model/starting_stand.h"

#include "engine/model/stand_density.h"
#include "engine/model/unthinned_diameters.h"
#include "engine/services/checked_math.h"

namespace grovix {

namespace {

// --- Surviving trees of a stand never thinned -------------------------------------------------
// Surviving trees per acre TS at the starting age A (years) of a plantation never thinned, from
// its basal area BA (square feet per acre), its trees planted TP (trees per acre), or both, and
// its dominant height HD (feet).

// TS = b0 BA^bBA A^bAge HD^bHD, from basal area alone.
struct TreesFromBasalArea {
  double b0, bBA, bAge, bHD;
};
constexpr TreesFromBasalArea kTreesFromBasalArea{770.439, 1.44102, 0.20927, -2.06002};

// TS = TP / exp(A (bHD HD + bLnTP ln TP + bRootHD HD^0.5)), from trees planted alone.
struct TreesFromPlanted {
  double bHD, bLnTP, bRootHD, rootExponent;
};
constexpr TreesFromPlanted kTreesFromPlanted{0.00139956, 0.01348, -0.01937002, 0.5};

// TS = b0 TP^bTP BA^bBA HD^bHD exp(bInvAge / A), from trees planted and basal area.
struct TreesFromPlantedAndBasalArea {
  double b0, bTP, bBA, bHD, bInvAge;
};
constexpr TreesFromPlantedAndBasalArea kTreesFromPlantedAndBasalArea{54.2829, 0.48472, 0.77999,
                                                                     -1.21868, -0.34826};

// --- Surviving trees of a stand thinned before --------------------------------------------------
// Surviving trees per acre TS at the starting age A (years) of a plantation with a thinning
// history.

// Survival since the last thinning at age At (years), from its residual trees Nt (trees per
// acre):  TS = (Nt^p + s (A^q - At^q))^(-1 / p')
struct SurvivalSinceThinning {
  double p, s, q, pOuter;
};
constexpr SurvivalSinceThinning kSurvivalSinceThinning{-0.49173, 0.02615, 0.22923, 0.49173};

// ln TS = b0 + bLnBA ln BA + bInvAge / A + bLnHD ln HD, from the basal area BA that the last
// thinning left (square feet per acre) and the dominant height HD (feet).
struct TreesFromResidualBasalArea {
  double b0, bLnBA, bInvAge, bLnHD;
};
// Thinned before the starting age: the age term is absent.
constexpr TreesFromResidualBasalArea kTreesThinnedEarlier{9.3609, 1.36683, 0.0, -2.50256};
// Thinned at the starting age.
constexpr TreesFromResidualBasalArea kTreesThinnedAtStart{8.8847, 1.46161, 5.9966, -2.53453};

// --- Starting diameters of a stand thinned before -----------------------------------------------
// Four sets by when the stand was last thinned and whether its residual basal area is known.

// y = b0 + bLnN ln N + bLnNt ln Nt + bInvA / A + bLnH ln H + bLnB ln B + bK K, with N trees
// per acre now, Nt trees per acre left by the last thinning, A age (years), H dominant height
// (feet), B basal area left by the last thinning (square feet per acre), K number of thinnings.
// A term whose coefficient is 0 is absent from the equation.
struct LogLinear {
  double b0 = 0, bLnN = 0, bLnNt = 0, bInvA = 0, bLnH = 0, bLnB = 0, bK = 0;
};

// What the third equation of a set gives: the basal area left (copied), the quadratic mean
// diameter, or the basal area now.
enum class ThirdEquation { ResidualBasalArea, QuadraticMean, BasalArea };

// D93 = exp(y) and Dmin = y, inches; then the third quantity, = exp(y) where it is an equation
// (QMD inches, basal area square feet per acre).
struct ThinnedStartSet {
  LogLinear D93, Dmin, third;
  ThirdEquation thirdKind;
};

// Set 1: last thinned at the starting age, its residual basal area known.
constexpr ThinnedStartSet kThinnedAtStartWithBasalArea{
    {.b0 = 2.4725,
     .bLnN = -0.39193,
     .bInvA = -4.50229,
     .bLnH = 0.07186,
     .bLnB = 0.43344,
     .bK = -0.01569},
    {.bLnN = -2.55643, .bLnH = 2.14632, .bLnB = 2.06889},
    {},
    ThirdEquation::ResidualBasalArea};
// Set 2: last thinned at the starting age, residual basal area not known.
constexpr ThinnedStartSet kThinnedAtStartWithoutBasalArea{
    {.b0 = 1.52776, .bLnN = -0.20735, .bInvA = -6.37968, .bLnH = 0.56741, .bK = -0.02799},
    {.bLnN = -1.87098, .bLnH = 3.57714},
    {.b0 = 1.51587, .bLnN = -0.28708, .bInvA = -2.16571, .bLnH = 0.57165, .bK = -0.01419},
    ThirdEquation::QuadraticMean};
// Set 3: last thinned before the starting age, its residual basal area known.
constexpr ThinnedStartSet kThinnedEarlierWithBasalArea{
    {.b0 = 2.41821,
     .bLnN = -0.34964,
     .bInvA = -4.0988,
     .bLnH = 0.1923,
     .bLnB = 0.29965,
     .bK = -0.02193},
    {.bLnN = -2.54703, .bLnH = 1.87307, .bLnB = 2.40481},
    {.bLnN = 0.06726, .bInvA = 2.91111, .bLnH = 0.18343, .bLnB = 0.76544},
    ThirdEquation::BasalArea};
// Set 4: last thinned before the starting age, residual basal area not known.
constexpr ThinnedStartSet kThinnedEarlierWithoutBasalArea{
    {.b0 = 1.62513, .bLnNt = -0.2009, .bInvA = -6.21844, .bLnH = 0.53681, .bK = -0.0283},
    {.bLnNt = -2.2325, .bLnH = 4.30786, .bK = -0.44458},
    {.b0 = -1.97764, .bLnNt = 0.39567, .bInvA = -5.05779, .bLnH = 1.13626, .bK = -0.03388},
    ThirdEquation::BasalArea};

struct ThinnedStartInputs {
  double N, Nt, A, H, B, K;
};

double LogTerm(double coefficient, double x) {
  return coefficient == 0.0 ? 0.0 : Checked(coefficient * Log(x));
}

double Evaluate(const LogLinear& b, const ThinnedStartInputs& x) {
  double y = b.b0;
  y += LogTerm(b.bLnN, x.N);
  y += LogTerm(b.bLnNt, x.Nt);
  y += b.bInvA == 0.0 ? 0.0 : Div(b.bInvA, x.A);
  y += LogTerm(b.bLnH, x.H);
  y += LogTerm(b.bLnB, x.B);
  y += b.bK * x.K;
  return Checked(y);
}

const ThinnedStartSet& ChooseThinnedStartSet(std::int16_t Age, std::int16_t AgeThinned,
                                             double ThinBA) {
  if (AgeThinned >= Age) {
    return ThinBA != 0.0 ? kThinnedAtStartWithBasalArea : kThinnedAtStartWithoutBasalArea;
  }
  return ThinBA != 0.0 ? kThinnedEarlierWithBasalArea : kThinnedEarlierWithoutBasalArea;
}

}  // namespace

void StartTreesUnthinned(double& TS, double StartAge, double BA, double TP, double HD) {
  const double A = StartAge;
  if (BA > 0.0 && !(TP > 0.0)) {
    const auto& b = kTreesFromBasalArea;
    TS = Checked(b.b0 * Pow(BA, b.bBA) * Pow(A, b.bAge) * Pow(HD, b.bHD));
  } else if (!(BA > 0.0) && TP > 0.0) {
    const auto& b = kTreesFromPlanted;
    const double rate = b.bHD * HD + b.bLnTP * Log(TP) + b.bRootHD * Pow(HD, b.rootExponent);
    TS = Div(TP, Exp(A * rate));
  } else if (BA > 0.0 && TP > 0.0) {
    const auto& b = kTreesFromPlantedAndBasalArea;
    TS = Checked(b.b0 * Pow(TP, b.bTP) * Pow(BA, b.bBA) * Pow(HD, b.bHD) * Exp(Div(b.bInvAge, A)));
  }
}

void StartTreesThinned(double& TS, double AgeThinned, double& StartAge, double ThinTS, double& BA,
                       double ThinBA, double HD) {
  if (AgeThinned < StartAge) {
    if (ThinTS > 0.0) {
      const auto& b = kSurvivalSinceThinning;
      const double ageTerm = Pow(StartAge, b.q) - Pow(AgeThinned, b.q);
      TS = Pow(Pow(ThinTS, b.p) + b.s * ageTerm, Div(-1.0, b.pOuter));
    } else {
      const auto& b = kTreesThinnedEarlier;
      TS = Exp(b.b0 + b.bLnBA * Log(ThinBA) + b.bLnHD * Log(HD));
    }
    return;
  }
  if (ThinTS > 0.0) {
    TS = ThinTS;
    return;
  }
  // Thinned at the starting age with no residual tree count: the stand starts from what the
  // thinning left.
  StartAge = AgeThinned;
  BA = ThinBA;
  const auto& b = kTreesThinnedAtStart;
  TS = Exp(b.b0 + b.bLnBA * Log(BA) + Div(b.bInvAge, StartAge) + b.bLnHD * Log(HD));
}

void InitialStandUnthinned(ModelNotes& notes, StandRecord& stand, std::int16_t Age) {
  notes.Step("Create initial stand that was previously unthinned.");
  const double N = stand.TPA;
  const double A = Age;
  double H = stand.HD;
  if (stand.QMD == 0.0) {
    stand.QMD = UnthinnedDiameter(kUnthinnedQMD, H, N, A);
  } else {
    // A stand whose basal area and trees are both known keeps its quadratic mean diameter; the
    // other diameters follow the height that this diameter implies.
    H = ImpliedHeight(kUnthinnedQMD, stand.QMD, N, A);
  }
  stand.Dmin = UnthinnedDiameter(kUnthinnedDmin, H, N, A);
  stand.D93 = UnthinnedDiameter(kUnthinnedD93, H, N, A);
}

void InitialStandThinned(ModelNotes& notes, StandRecord& stand, std::int16_t Age,
                         std::int16_t AgeThinned, std::int16_t TimesPrevThin, double ThinBA,
                         double ThinTS) {
  notes.Step("Create initial stand that was previously thinned.");
  const ThinnedStartInputs x{stand.TPA, ThinTS, static_cast<double>(Age),
                             stand.HD,  ThinBA, static_cast<double>(TimesPrevThin)};
  const ThinnedStartSet& set = ChooseThinnedStartSet(Age, AgeThinned, ThinBA);
  stand.D93 = Exp(Evaluate(set.D93, x));
  stand.Dmin = Evaluate(set.Dmin, x);
  switch (set.thirdKind) {
    case ThirdEquation::ResidualBasalArea:
      stand.BA = ThinBA;
      break;
    case ThirdEquation::QuadraticMean:
      stand.QMD = Exp(Evaluate(set.third, x));
      break;
    case ThirdEquation::BasalArea:
      stand.BA = Exp(Evaluate(set.third, x));
      break;
  }
  // QMD = sqrt(BA / (N 0.005454)), inches, unless already known.
  if (!(stand.QMD > 0.0)) {
    stand.QMD = Sqrt(Div(stand.BA, Checked(stand.TPA * kBasalAreaFactor)));
  }
}

}  // namespace grovix
