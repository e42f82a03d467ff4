#include "engine/model/stem_details.h"

#include "engine/model/coefficient_rows.h"
#include "engine/model/log_rules.h"
#include "engine/model/output_members.h"
#include "engine/model/stand_density.h"
#include "engine/model/tree_volume.h"
#include "engine/model/weights.h"
#include "engine/services/checked_math.h"

namespace grovix {

namespace {

constexpr std::int16_t kFirstSawlogClass = 10;

// The tops of the three cubic volumes, inches: the whole stem (0-inch top), 4- and 8-inch tops.
struct CubicTop {
  double top;
  int output;
};
constexpr CubicTop kCubicTops[] = {
    {0.0, kDoCubic0}, {kFourInchTop, kDoCubic4}, {kEightInchTop, kDoCubic8}};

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
  const TreeHeightRow& a = w.IsThinned ? kTreeHeight.Thinned : kTreeHeight.NotThinned;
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
    if (!w.Chosen(t.output)) {
      continue;
    }
    const OutputMembers& m = MembersOf(t.output);
    if (w.k > t.top) {
      w.WritePerAcre(m.outside, CubicPerTree(w, t.top, kOutsideBark, H));
      w.WritePerAcre(m.inside, CubicPerTree(w, t.top, kInsideBark, H));
    } else {
      w.Write(m.outside, 0.0);
      w.Write(m.inside, 0.0);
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
    w.WritePerAcre(MembersOf(kDoIntl).outside, perTree.Intl);
  }
  if (w.Chosen(kDoDoyle)) {
    w.WritePerAcre(MembersOf(kDoDoyle).outside, perTree.Doyle);
  }
  if (w.Chosen(kDoScribner)) {
    w.WritePerAcre(MembersOf(kDoScribner).outside, perTree.Scribner);
  }
}

using WeightProcedure = TreeWeights (*)(std::int16_t, std::int16_t, double, bool);

// The five weight outputs of green or dry weight: the total, then the woody component, the bole
// and the merchantable stems to 4- and 8-inch tops, the four in TreeWeights' bark pairs.
struct WeightOutputs {
  int total;
  int woody, bole, merch4, merch8;
};
constexpr WeightOutputs kGreenOutputs{kDoGreenTotal, kDoGreenWoody, kDoGreenBole, kDoGreenMerch4,
                                      kDoGreenMerch8};
constexpr WeightOutputs kDryOutputs{kDoDryTotal, kDoDryWoody, kDoDryBole, kDoDryMerch4,
                                    kDoDryMerch8};

// Each chosen pair is written outside bark first.
void Weights(ClassWork& w, WeightProcedure weigh, const WeightOutputs& outputs) {
  struct Pair {
    int output;
    double outside, inside;
  };
  const int all[5] = {outputs.total, outputs.woody, outputs.bole, outputs.merch4, outputs.merch8};
  bool any = false;
  for (int output : all) {
    any = any || w.Chosen(output);
  }
  if (!any) {
    return;
  }
  const TreeWeights t = weigh(w.k, CInt(w.Age), w.Class().Height, w.IsThinned);
  if (w.Chosen(outputs.total)) {
    w.WritePerAcre(MembersOf(outputs.total).outside, t.total);
  }
  const Pair pairs[4] = {{outputs.woody, t.woodyOB, t.woodyIB},
                         {outputs.bole, t.boleOB, t.boleIB},
                         {outputs.merch4, t.merch4OB, t.merch4IB},
                         {outputs.merch8, t.merch8OB, t.merch8IB}};
  for (const Pair& pair : pairs) {
    if (w.Chosen(pair.output)) {
      const OutputMembers& m = MembersOf(pair.output);
      w.WritePerAcre(m.outside, pair.outside);
      w.WritePerAcre(m.inside, pair.inside);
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
  for (const CubicTop& top : kCubicTops) {
    if (w.Chosen(top.output)) {
      const OutputMembers& m = MembersOf(top.output);
      w.Class().Member(m.cords) = Div(w.Class().Member(m.outside), perCord);
      w.stand.Totals[m.cords] = Div(w.stand.Totals[m.outside], perCord);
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
  Weights(w, GreenWeights, kGreenOutputs);
  Weights(w, DryWeights, kDryOutputs);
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
