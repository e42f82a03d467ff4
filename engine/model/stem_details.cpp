#include "engine/model/stem_details.h"

#include "engine/model/log_rules.h"
#include "engine/model/stand_density.h"
#include "engine/model/tree_volume.h"
#include "engine/model/weights.h"
#include "engine/services/checked_math.h"

namespace grovix {

namespace {

// Numbers of the class members that carry stand totals.
enum ClassMember : int {
  kCuFtIB0 = 4,
  kCuFtOB0 = 5,
  kCuFtIB4 = 6,
  kCuFtOB4 = 7,
  kCuFtIB8 = 8,
  kCuFtOB8 = 9,
  kCordsOB0 = 10,
  kBdFtIntl = 13,
  kBdFtDoyle = 14,
  kBdFtScribner = 15,
  kGreenTotal = 16,
  kDryTotal = 25,
};

constexpr double kEightInchTop = 8.0;  // inches, top of the log-rule stem
constexpr std::int16_t kFirstSawlogClass = 10;

// The three merchantable tops, inches, with their flags and outside-/inside-bark members.
struct CubicTop {
  double top;
  int flag;
  int outside;
  int inside;
};
constexpr CubicTop kCubicTops[] = {
    {0.0, kDoCubic0, kCuFtOB0, kCuFtIB0},
    {4.0, kDoCubic0 + 1, kCuFtOB4, kCuFtIB4},
    {8.0, kDoCubic0 + 2, kCuFtOB8, kCuFtIB8},
};

struct ClassWork {
  StandRecord& stand;
  const StandRecord& before;  // the stand before the thinning, for a residual stand
  const OutputFlags& DoVol;
  double CuftPerCord;
  std::int16_t k;
  double Age;
  bool IsThinned;

  DiameterClass& Class() { return stand.DiameterClass[k]; }
  double N() { return Class().TPA; }
  bool Chosen(int flag) const { return DoVol[flag]; }

  // Writes a class member and adds it into the stand total of that member.
  void Write(int member, double value) {
    Class().Member(member) = value;
    stand.Totals[member] = Checked(stand.Totals[member] + value);
  }
  void WritePerAcre(int member, double perTree) { Write(member, Checked(perTree * N())); }
};

// BA(k) = 0.005454 k^2 N(k), square feet per acre.
void BasalArea(ClassWork& w) {
  const double k = w.k;
  DiameterClass& c = w.Class();
  c.BasalArea = Checked(kBasalAreaFactor * k * k * w.N());
  w.stand.BA = Checked(w.stand.BA + c.BasalArea);
}

// Trees left by a thinning keep the heights they had before it.
void TreeHeight(ClassWork& w) {
  if (w.stand.ThinCode == kCodeAfterThin) {
    w.Class().Height = w.before.DiameterClass[w.k].Height;
    return;
  }
  const TreeHeightRow& a =
      w.IsThinned ? TreeHeightCoefficients.Thinned : TreeHeightCoefficients.NotThinned;
  const double k = w.k;
  const double A = w.Age;
  w.Class().Height =
      Exp(a.a0 + a.a1 * Log(w.stand.HD) - Div(a.a2, A) + a.a3 * Log(Div(w.stand.TPA, k)) +
          Div(a.a4, Checked(k * A)) - Div(a.a5, k));
}

// Cubic feet per tree to a t-inch top: V for the whole stem (t = 0), V R(t) for a higher top.
double CubicPerTree(const ClassWork& w, double top, std::int16_t bark, double H) {
  double volume = 0;
  TreeVolume(volume, w.IsThinned, bark, w.k, H);
  if (top == 0.0) {
    return volume;
  }
  double ratio = 0;
  MerchVolumeRatio(ratio, top, w.k, w.IsThinned, bark);
  return Checked(volume * ratio);
}

// A volume to a t-inch top exists only for classes above t.
void CubicVolumes(ClassWork& w) {
  const double H = w.Class().Height;
  for (const CubicTop& t : kCubicTops) {
    if (!w.Chosen(t.flag)) {
      continue;
    }
    if (w.k > t.top) {
      w.WritePerAcre(t.outside, CubicPerTree(w, t.top, kOutsideBark, H));
      w.WritePerAcre(t.inside, CubicPerTree(w, t.top, kInsideBark, H));
    } else {
      w.Write(t.outside, 0.0);
      w.Write(t.inside, 0.0);
    }
  }
}

// Board feet of the sawlog classes.
void SawlogBoardFeet(ClassWork& w) {
  if (w.k < kFirstSawlogClass) {
    return;
  }
  const DiameterClass& c = w.Class();
  const BoardFeet perTree = LogRuleVolumes(w.k, c.MerchHeight8, c.Height, w.IsThinned);
  if (w.Chosen(kDoIntl)) {
    w.WritePerAcre(kBdFtIntl, perTree.Intl);
  }
  if (w.Chosen(kDoDoyle)) {
    w.WritePerAcre(kBdFtDoyle, perTree.Doyle);
  }
  if (w.Chosen(kDoScribner)) {
    w.WritePerAcre(kBdFtScribner, perTree.Scribner);
  }
}

using WeightProcedure = TreeWeights (*)(std::int16_t, std::int16_t, double, bool);

// Five weight outputs from flag firstFlag on, stored from member firstMember on: the total, then
// the woody component, the bole and the merchantable stems to 4- and 8-inch tops, each as an
// inside-bark member followed by its outside-bark member (written outside bark first).
void Weights(ClassWork& w, WeightProcedure weigh, int firstFlag, int firstMember) {
  bool any = false;
  for (int flag = firstFlag; flag < firstFlag + 5; ++flag) {
    any = any || w.Chosen(flag);
  }
  if (!any) {
    return;
  }
  const TreeWeights t = weigh(w.k, CInt(w.Age), w.Class().Height, w.IsThinned);
  if (w.Chosen(firstFlag)) {
    w.WritePerAcre(firstMember, t.total);
  }
  const double pairs[4][2] = {{t.woodyOB, t.woodyIB},
                              {t.boleOB, t.boleIB},
                              {t.merch4OB, t.merch4IB},
                              {t.merch8OB, t.merch8IB}};
  for (int p = 0; p < 4; ++p) {
    if (w.Chosen(firstFlag + 1 + p)) {
      w.WritePerAcre(firstMember + 2 + 2 * p, pairs[p][0]);
      w.WritePerAcre(firstMember + 1 + 2 * p, pairs[p][1]);
    }
  }
}

// Cords = outside-bark cubic feet / cubic feet per cord; the stand cord totals follow the running
// cubic totals.
void Cords(ClassWork& w) {
  if (!w.Chosen(kDoCords)) {
    return;
  }
  const double perCord = w.CuftPerCord;
  for (int t = 0; t < 3; ++t) {
    const CubicTop& top = kCubicTops[t];
    if (w.Chosen(top.flag)) {
      w.Class().Member(kCordsOB0 + t) = Div(w.Class().Member(top.outside), perCord);
      w.stand.Totals[kCordsOB0 + t] = Div(w.stand.Totals[top.outside], perCord);
    }
  }
}

void FillClass(ClassWork& w) {
  BasalArea(w);
  TreeHeight(w);
  CubicVolumes(w);
  DiameterClass& c = w.Class();
  MerchHeight(c.MerchHeight8, c.Height, kEightInchTop, w.k, w.IsThinned, kOutsideBark);
  SawlogBoardFeet(w);
  Weights(w, GreenWeights, kDoGreenTotal, kGreenTotal);
  Weights(w, DryWeights, kDoDryTotal, kDryTotal);
  Cords(w);
}

}  // namespace

void CalculateStemDetails(ModelNotes& notes, StandRecord& stand, const StandRecord& before,
                          double Age, bool IsThinned, const OutputFlags& DoVol,
                          double CuftPerCord) {
  notes.Step("Stem details calculated.");
  stand.BA = 0;
  for (int k = stand.MinClass; k <= stand.MaxClass; ++k) {
    ClassWork w{stand, before, DoVol, CuftPerCord, static_cast<std::int16_t>(k), Age, IsThinned};
    FillClass(w);
  }
  stand.SDI = StandDensityIndex(stand.TPA, stand.QMD);
}

}  // namespace grovix
