#include "engine/model/stem_details.h"

#include <vector>

#include "engine/model/coefficient_rows.h"
#include "engine/model/log_rules.h"
#include "engine/model/output_table.h"
#include "engine/model/stand_density.h"
#include "engine/model/tree_volume.h"
#include "engine/model/weights.h"
#include "engine/services/checked_math.h"

namespace grovix {

namespace {

constexpr std::int16_t kFirstSawlogClass = 10;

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
  for (int output : ChosenIn(w.DoVol, OutputGroup::CubicVolume)) {
    const double top = OutputOf(output).top;
    const OutputMembers& m = MembersOf(output);
    if (w.k > top) {
      w.WritePerAcre(m.outside, CubicPerTree(w, top, kOutsideBark, H));
      w.WritePerAcre(m.inside, CubicPerTree(w, top, kInsideBark, H));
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

// The outside- and inside-bark weights of one tree, pounds, of the part a weight output weighs;
// the total has only an outside-bark weight.
struct PartWeights {
  double outside, inside;
};
PartWeights WeightsOf(const TreeWeights& t, WeightPart part) {
  switch (part) {
    case WeightPart::Total:
      return {t.total, 0.0};
    case WeightPart::WoodyComponent:
      return {t.woodyOB, t.woodyIB};
    case WeightPart::Bole:
      return {t.boleOB, t.boleIB};
    case WeightPart::Stem4:
      return {t.merch4OB, t.merch4IB};
    case WeightPart::Stem8:
      return {t.merch8OB, t.merch8IB};
    case WeightPart::None:
      break;
  }
  return {0.0, 0.0};  // not a weight output
}

// The chosen weights of one group (green or dry), each weighed once per tree; a pair is written
// outside bark first.
void Weights(ClassWork& w, WeightProcedure weigh, OutputGroup group) {
  const std::vector<std::int16_t> chosen = ChosenIn(w.DoVol, group);
  if (chosen.empty()) {
    return;
  }
  const TreeWeights t = weigh(w.k, CInt(w.Age), w.Class().Height, w.IsThinned);
  for (int output : chosen) {
    const OutputMembers& m = MembersOf(output);
    const PartWeights perTree = WeightsOf(t, OutputOf(output).weighs);
    w.WritePerAcre(m.outside, perTree.outside);
    if (m.BarkPair()) {
      w.WritePerAcre(m.inside, perTree.inside);
    }
  }
}

// Cords = outside-bark cubic feet / cubic feet per cord; the stand cord totals follow the running
// cubic totals.
void Cords(ClassWork& w) {
  if (!CordsShown(w.DoVol)) {
    return;
  }
  const double perCord = w.CuftPerCord;
  for (int output : ChosenIn(w.DoVol, OutputGroup::CubicVolume)) {
    const OutputMembers& m = MembersOf(output);
    w.Class().Member(m.cords) = Div(w.Class().Member(m.outside), perCord);
    w.stand.Totals[m.cords] = Div(w.stand.Totals[m.outside], perCord);
  }
}

void FillClass(ClassWork& w) {
  BasalArea(w);
  TreeHeight(w);
  CubicVolumes(w);
  DiameterClass& c = w.Class();
  MerchHeight(c.MerchHeight8, c.Height, kEightInchTop, w.k, w.IsThinned, kOutsideBark);
  SawlogBoardFeet(w);
  Weights(w, GreenWeights, OutputGroup::GreenWeight);
  Weights(w, DryWeights, OutputGroup::DryWeight);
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
