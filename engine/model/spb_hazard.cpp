#include "engine/model/spb_hazard.h"

#include "engine/model/site_index.h"
#include "engine/model/stand_record.h"
#include "engine/services/checked_math.h"

namespace grovix {

namespace {

constexpr HazardRating kArkansasLow{"   Low", 2};
constexpr HazardRating kArkansasMedium{"Medium", 3};
constexpr HazardRating kArkansasHigh{"  High", 4};
// Arkansas: the scores at which a stand's rating steps down from high: to medium from the lower
// one (itself included), to low above the upper one (itself not).
constexpr double kArkansasLowerScore = 1.0;
constexpr double kArkansasUpperScore = 100.0;

constexpr HazardRating kMississippiVeryLow{" Very Low", 1};
constexpr HazardRating kMississippiLow{"      Low", 2};
constexpr HazardRating kMississippiMedium{"   Medium", 3};
constexpr HazardRating kMississippiHigh{"     High", 4};
constexpr HazardRating kMississippiVeryHigh{"Very High", 5};
// Mississippi hazard B: the scores at which a stand's rating steps up: to low from the first
// (itself included), to medium, high and very high above the others (themselves not).
constexpr double kMississippiLowScore = 11.0;
constexpr double kMississippiMediumScore = 61.0;
constexpr double kMississippiHighScore = 167.0;
constexpr double kMississippiVeryHighScore = 219.0;

constexpr HazardRating kTexasLow{"   Low", 2};
constexpr HazardRating kTexasMedium{"Medium", 3};
constexpr HazardRating kTexasHigh{"  High", 4};

// Arkansas score = b0 A + b1 G - b2 BA (no unit), A stand age in years, G quadratic mean
// diameter growth in inches per five years, BA basal area in square feet per acre.
struct ArkansasScoreRow {
  double b0, b1, b2;
};
constexpr ArkansasScoreRow kArkansasScore{3.3, 64.3, 1.5};

// Mississippi hazard-B score = b1 BA + b2 BA + b3 A + b4 N + b5 SI50 - b0 (no unit), BA basal
// area in square feet per acre, A stand age in years, N trees per acre, SI50 site index at base
// age 50 in feet.
struct MississippiScoreRow {
  double b0, b1, b2, b3, b4, b5;
};
constexpr MississippiScoreRow kMississippiScore{206.315, 0.4085, 1.8342, 0.705, 0.002, 0.88};

// Five-year loss projection of a Texas rating.
struct TexasLoss {
  const char* text;
  std::int16_t hazardClass;
  double spots;  // spots per acre
  double trees;  // trees per acre with live beetles
};
constexpr TexasLoss kTexasLosses[] = {
    {"  High", 4, 0.016, 1.4},
    {"Medium", 3, 0.007, 0.135},
    {"   Low", 2, 0.002, 0.04},
};

// Quadratic mean diameter growth, inches per five years: at the first age the mean over the
// stand's life, five years on the growth since the previous residual stand, later half the
// growth since the residual stand of ten years before. The five-year steps since the start are
// counted on the age index, since a starting age such as 10.4 years gives records of age 10,
// 15, ... that never equal it.
double ArkansasGrowth(std::int16_t i, double StartAge, const StandArray& StandBefore,
                      const StandArray& StandAfter) {
  const double QMD = StandBefore[i].QMD;
  const std::int16_t steps = Sub16(i, AgeIndex(StartAge));
  if (steps == 0) {
    return Checked(Div(QMD, StartAge) * kProjectionStep);
  }
  if (steps == 1) {
    return Checked(QMD - StandAfter[Sub16(i, 1)].QMD);
  }
  return Div(Checked(QMD - StandAfter[Sub16(i, 2)].QMD), 2.0);
}

// The Arkansas score of the stand (kArkansasScore) and its rating.
void RateArkansas(StandRecord& stand, double G) {
  const double Age = stand.Age;
  const ArkansasScoreRow& b = kArkansasScore;
  stand.ARScore = Checked(b.b0 * Age + b.b1 * G - b.b2 * stand.BA);
  const HazardRating rating = ArkansasRating(stand.ARScore);
  stand.ARRating = rating.text;
  stand.ARClass = rating.hazardClass;
}

// The Mississippi hazard-B score of the stand (kMississippiScore) and its rating.
void RateMississippi(StandRecord& stand, double SI, double BaseAge) {
  const double SI50 = SiteIndex50(SI, BaseAge);
  const double BA = stand.BA;
  const double Age = stand.Age;
  const MississippiScoreRow& b = kMississippiScore;
  // The model states basal area in two terms, b1 BA + b2 BA, both on the stand's own BA. Keep
  // the two terms as they are: merged into (b1 + b2) BA the score can differ in its last bit,
  // and with it a printed score or, at a class limit, a class.
  stand.MSScore =
      Checked(b.b1 * BA + b.b2 * BA + b.b3 * Age + b.b4 * stand.TPA + b.b5 * SI50 - b.b0);
  const HazardRating rating = MississippiRating(stand.MSScore);
  stand.MSRating = rating.text;
  stand.MSClass = rating.hazardClass;
}

void RateTexas(StandRecord& stand, std::int16_t landform) {
  stand.TXRating = TexasRating(stand.QMD, stand.BA, landform).text;
  for (const TexasLoss& loss : kTexasLosses) {
    if (stand.TXRating == loss.text) {
      stand.TXClass = loss.hazardClass;
      stand.TXSpots = loss.spots;
      stand.TXTrees = loss.trees;
    }
  }
}

// Texas: the basal areas, square feet per acre, at which a stand's rating steps up: from the
// lower one (itself included) and above the upper one (itself not).
constexpr double kTexasLowerBasalArea = 80.0;
constexpr double kTexasUpperBasalArea = 120.0;
// Texas size groups by quadratic mean diameter, inches: small below kTexasMiddleQMD, middle from
// it to kTexasLargeQMD (both included), large above.
constexpr double kTexasMiddleQMD = 6.0;
constexpr double kTexasLargeQMD = 12.0;

// How the Texas model rates the basal area BA of a landform and size group.
enum class TexasRule {
  Low,               // low whatever the basal area
  MediumFromLower,   // medium from the lower basal area, else low
  MediumAboveUpper,  // medium above the upper basal area, else low
  HighFromLower,     // high from the lower basal area, else low
  ThreeSteps,        // low below the lower, medium up to the upper, high above it
};
// Rows: ridge, bottom, any other landform; columns: small, middle, large trees.
constexpr TexasRule kTexasRules[3][3] = {
    {TexasRule::Low, TexasRule::MediumAboveUpper, TexasRule::MediumFromLower},
    {TexasRule::MediumFromLower, TexasRule::ThreeSteps, TexasRule::HighFromLower},
    {TexasRule::MediumAboveUpper, TexasRule::ThreeSteps, TexasRule::ThreeSteps},
};

HazardRating RateTexasBasalArea(TexasRule rule, double BA) {
  switch (rule) {
    case TexasRule::MediumFromLower:
      return BA >= kTexasLowerBasalArea ? kTexasMedium : kTexasLow;
    case TexasRule::MediumAboveUpper:
      return BA > kTexasUpperBasalArea ? kTexasMedium : kTexasLow;
    case TexasRule::HighFromLower:
      return BA >= kTexasLowerBasalArea ? kTexasHigh : kTexasLow;
    case TexasRule::ThreeSteps:
      if (BA < kTexasLowerBasalArea) {
        return kTexasLow;
      }
      return BA <= kTexasUpperBasalArea ? kTexasMedium : kTexasHigh;
    case TexasRule::Low:
      break;
  }
  return kTexasLow;
}

}  // namespace

HazardRating ArkansasRating(double ARScore) {
  if (ARScore > kArkansasUpperScore) {
    return kArkansasLow;
  }
  return ARScore >= kArkansasLowerScore ? kArkansasMedium : kArkansasHigh;
}

HazardRating MississippiRating(double MSScore) {
  if (MSScore > kMississippiVeryHighScore) {
    return kMississippiVeryHigh;
  }
  if (MSScore > kMississippiHighScore) {
    return kMississippiHigh;
  }
  if (MSScore > kMississippiMediumScore) {
    return kMississippiMedium;
  }
  return MSScore >= kMississippiLowScore ? kMississippiLow : kMississippiVeryLow;
}

HazardRating TexasRating(double QMD, double BA, std::int16_t landform) {
  const int row = landform == kLandformRidge ? 0 : landform == kLandformBottom ? 1 : 2;
  const int column = QMD < kTexasMiddleQMD ? 0 : QMD > kTexasLargeQMD ? 2 : 1;
  return RateTexasBasalArea(kTexasRules[row][column], BA);
}

void CalculateSPBHazard(StandArray& Stands, std::int16_t i, const HazardOptions& SPB,
                        const HazardInputs& run, const StandArray& StandBefore,
                        const StandArray& StandAfter) {
  StandRecord& stand = Stands[i];
  if (SPB.AR) {
    RateArkansas(stand, ArkansasGrowth(i, run.StartAge, StandBefore, StandAfter));
  }
  if (SPB.MS) {
    RateMississippi(stand, run.SI, run.BaseAge);
  }
  if (SPB.TX) {
    RateTexas(stand, SPB.landform);
  }
}

}  // namespace grovix
