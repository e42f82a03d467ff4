#include "engine/model/thinning.h"

#include <algorithm>
#include <array>

#include "engine/model/residual_stand.h"
#include "engine/model/stand_density.h"
#include "engine/services/checked_math.h"

namespace grovix {

namespace {

// Residual basal area of a trees-per-acre target T on a stand of BA square feet per acre and
// N trees per acre:  BAres = BA (1 - (1 - T / N)^p)^q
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

// Class members (numbered as in DiameterClass) filled by each output choice 1 to 16.
struct OutputMembers {
  int first;
  int count;
};
constexpr std::array<OutputMembers, 16> kOutputMembers{{
    {4, 2},   // 1 cubic feet to a 0-inch top
    {6, 2},   // 2 cubic feet to a 4-inch top
    {8, 2},   // 3 cubic feet to an 8-inch top
    {13, 1},  // 4 International 1/4-inch board feet
    {14, 1},  // 5 Doyle board feet
    {15, 1},  // 6 Scribner board feet
    {16, 1},  // 7 green total weight
    {17, 2},  // 8 green woody weight
    {19, 2},  // 9 green bole weight
    {21, 2},  // 10 green stem weight to a 4-inch top
    {23, 2},  // 11 green stem weight to an 8-inch top
    {25, 1},  // 12 dry total weight
    {26, 2},  // 13 dry woody weight
    {28, 2},  // 14 dry bole weight
    {30, 2},  // 15 dry stem weight to a 4-inch top
    {32, 2},  // 16 dry stem weight to an 8-inch top
}};
constexpr int kFirstCordsMember = 10;  // cords of cubic volume 1, 2, 3 are members 10, 11, 12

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

// member = before - after, added to its stand total.
void RemoveMember(const DiameterClass& before, const DiameterClass& after, DiameterClass& removed,
                  StandRecord& record, int member) {
  removed.Member(member) = Checked(before.Member(member) - after.Member(member));
  record.Totals[member] += removed.Member(member);
}

void RemoveChosenOutputs(const OutputFlags& DoVol, const DiameterClass& before,
                         const DiameterClass& after, DiameterClass& removed, StandRecord& record) {
  for (int output = 1; output <= static_cast<int>(kOutputMembers.size()); ++output) {
    if (!DoVol[output]) {
      continue;
    }
    const OutputMembers& members = kOutputMembers[static_cast<std::size_t>(output - 1)];
    for (int m = members.first; m < members.first + members.count; ++m) {
      RemoveMember(before, after, removed, record, m);
    }
  }
  if (CordsShown(DoVol)) {
    for (int volume = kDoCubic0; volume <= kDoCubic0 + 2; ++volume) {
      if (DoVol[volume]) {
        RemoveMember(before, after, removed, record, kFirstCordsMember + volume - kDoCubic0);
      }
    }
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

  for (long k = removed.MinClass; k <= removed.MaxClass; ++k) {
    const DiameterClass& b = before.DiameterClass[k];
    const DiameterClass& a = after.DiameterClass[k];
    DiameterClass& r = removed.DiameterClass[k];
    r.TPA = Checked(b.TPA - a.TPA);
    removed.TPA += r.TPA;
    r.BasalArea = Checked(b.BasalArea - a.BasalArea);
    removed.BA += r.BasalArea;
    r.Height = b.Height;
    RemoveChosenOutputs(DoVol, b, a, r, removed);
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
