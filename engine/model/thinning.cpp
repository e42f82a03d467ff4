#include "engine/model/thinning.h"

#include <algorithm>
#include <vector>

#include "engine/model/output_table.h"
#include "engine/model/residual_stand.h"
#include "engine/model/stand_density.h"
#include "engine/services/checked_math.h"

namespace grovix {

namespace {

// Residual basal area (square feet per acre) of a trees-per-acre target T on a stand of BA
// square feet per acre and N trees per acre:  BAres = BA (1 - (1 - T / N)^p)^q
// One row for a thinned and one for an unthinned stand.
struct TreeTargetCoefficients {
  double p, q;
};
constexpr TreeTargetCoefficients kTreeTargetThinned{0.85566, 0.56963};
constexpr TreeTargetCoefficients kTreeTargetUnthinned{0.83888, 0.71395};

// First estimate of the residual basal area of a stand-density-index target on a stand never
// thinned: BAres = T BA / SDI + 1.0 square feet per acre.
constexpr double kFirstDensityIndexAllowance = 1.0;

// Removed classes with more than this many trees per acre set the removed component's top class.
constexpr double kRemovedClassTrees = 0.001;
constexpr std::int16_t kNoClass = -1;

bool TriggerFires(const StandRecord& stand, std::int16_t kind, double G) {
  switch (kind) {
    case kTriggerBasalArea:
      return stand.BA > G;
    case kTriggerTreesPerAcre:
      return stand.TPA > G;
    case kTriggerDensityIndex:
      return stand.SDI > G;
    case kTriggerArkansas:
      return stand.ARClass >= G;
    case kTriggerTexas:
      return stand.TXClass >= G;
    case kTriggerMississippi:
      return stand.MSClass >= G;
    default:
      return false;
  }
}

bool TargetAllows(const StandRecord& stand, std::int16_t kind, double T) {
  switch (kind) {
    case kTargetBasalArea:
      return T < stand.BA;
    case kTargetTreesPerAcre:
      return T < stand.TPA;
    case kTargetDensityIndex:
      return T < stand.SDI;
    default:
      return false;
  }
}

// Each member of a chosen output: before - after, added to its stand total.
void RemoveChosenOutputs(const std::vector<ChosenMember>& chosen, const DiameterClass& before,
                         const DiameterClass& after, DiameterClass& removed, StandRecord& record) {
  for (const ChosenMember& m : chosen) {
    removed.Member(m.member) = Checked(before.Member(m.member) - after.Member(m.member));
    record.Totals[m.member] += removed.Member(m.member);
  }
}

std::int16_t TopRemovedClass(const StandRecord& removed) {
  std::int16_t top = kNoClass;
  for (std::int16_t k = kFirstClass; k <= kLastClass; ++k) {
    if (removed.DiameterClass[k].TPA > kRemovedClassTrees) {
      top = k;
    }
  }
  return top;
}

}  // namespace

bool ThinningDue(const StandRecord& stand, double G, double T, std::int16_t TrigKind,
                 std::int16_t TargKind) {
  if (G == 0.0) {
    return false;
  }
  return TriggerFires(stand, TrigKind, G) && TargetAllows(stand, TargKind, T);
}

double ThinStand(ModelNotes& notes, std::int16_t kind, double T, bool StandIsThinned,
                 const StandRecord& before, StandRecord& after) {
  const bool thinned = StandIsThinned;
  const auto thin = [&](double BAres) {
    if (thinned) {
      ThinThinnedStand(notes, kind, T, before, BAres, after);
    } else {
      ThinUnthinnedStand(notes, kind, T, before, BAres, after);
    }
  };

  double BAres = 0.0;
  switch (kind) {
    case kTargetBasalArea:
      BAres = T;
      thin(BAres);
      break;
    case kTargetTreesPerAcre: {
      // BAres = BA (1 - (1 - T / N)^p)^q
      const TreeTargetCoefficients& b = thinned ? kTreeTargetThinned : kTreeTargetUnthinned;
      const double removedShare = 1.0 - Pow(1.0 - Div(T, before.TPA), b.p);
      BAres = Checked(before.BA * Pow(removedShare, b.q));
      thin(BAres);
      break;
    }
    case kTargetDensityIndex:
      // First estimate BAres = T BA / SDI (+ 1.0 on a stand never thinned), then again with the
      // ratio BA / SDI of that first residual stand.
      BAres = Div(T * before.BA, before.SDI);
      if (!thinned) {
        BAres += kFirstDensityIndexAllowance;
      }
      thin(BAres);
      after.SDI = StandDensityIndex(after.TPA, after.QMD);
      BAres = Div(T * after.BA, after.SDI);
      thin(BAres);
      break;
    default:
      break;
  }
  return BAres;
}

void CalculateRemovedComponent(const StandRecord& before, const StandRecord& after,
                               const OutputFlags& DoVol, StandRecord& removed) {
  removed.ThinCode = kCodeRemoved;
  removed.HD = after.HD;
  removed.Age = after.Age;
  removed.MinClass = std::min(before.MinClass, after.MinClass);
  removed.MaxClass = std::max(before.MaxClass, after.MaxClass);

  const std::vector<ChosenMember> chosen = ChosenMembers(DoVol);
  for (long k = removed.MinClass; k <= removed.MaxClass; ++k) {
    const DiameterClass& b = before.DiameterClass[k];
    const DiameterClass& a = after.DiameterClass[k];
    DiameterClass& r = removed.DiameterClass[k];
    r.TPA = Checked(b.TPA - a.TPA);
    removed.TPA += r.TPA;
    r.BasalArea = Checked(b.BasalArea - a.BasalArea);
    removed.BA += r.BasalArea;
    r.Height = b.Height;
    RemoveChosenOutputs(chosen, b, a, r, removed);
  }

  removed.MaxClass = TopRemovedClass(removed);
  // QMD = sqrt(BA / N / 0.005454), inches. A thinning that took no tree leaves an empty removal
  // with no mean diameter.
  if (removed.TPA > 0.0) {
    removed.QMD = Sqrt(Div(Div(removed.BA, removed.TPA), kBasalAreaFactor));
  } else {
    removed.QMD = 0.0;
  }
}

}  // namespace grovix
