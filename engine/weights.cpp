#include "engine/weights.h"

#include "engine/checked_math.h"
#include "engine/class_top_memo.h"

namespace grovix {

namespace {

struct TreeWeights {
  double total, boleIB, boleOB, woodyIB, woodyOB, merch4IB, merch4OB, merch8IB, merch8OB;
};

// bole = exp(c0 + c1 ln D + c2 ln H + c3 A^2), pounds.
double Bole(const BoleRow& c, double lnD, double lnH, std::int16_t Age) {
  return Exp(c.c0 + c.c1 * lnD + c.c2 * lnH + c.c3 * RepeatedPow(Age, 2));
}

// T = exp(e0 + e1 ln D - e2 ln H), pounds.
double CrownTerm(const CrownTermRow& c, double lnD, double lnH) {
  return Exp(c.e0 + c.e1 * lnD - c.e2 * lnH);
}

// The merchantable ratios of the green and the dry table, per stand type and bark side (rows 0
// to 7), top and class.
struct WeightRatios : ClassTopMemo<8> {};

// R(t) = exp(r1 t^r2 / D^r3), share of the bole below a t-inch top, D = k. The same for every
// tree of a class: kept per row, top and class.
double MerchRatio(const WeightTable& table, bool IsThinned, std::int16_t bark, double t,
                  std::int16_t k) {
  const std::size_t row = (&table == &WeightCoefficients.Green ? 0 : 4) + (IsThinned ? 2 : 0) +
                          (bark != kOutsideBark ? 1 : 0);
  return PerThread<WeightRatios>().Get(row, t, k, [&] {
    const WeightRatioRow& c = table.MerchRatio.For(IsThinned, bark);
    const double D = k;
    return Exp(Div(Checked(c.r1 * RepeatedPow(t, c.r2)), RepeatedPow(D, c.r3)));
  });
}

TreeWeights Weigh(const WeightTable& table, std::int16_t k, std::int16_t Age, double H,
                  bool IsThinned) {
  const double D = k;
  const double lnD = Log(D);
  const double lnH = Log(H);
  TreeWeights w{};
  w.boleOB = Bole(table.BoleOutside, lnD, lnH, Age);
  w.boleIB = Bole(table.BoleInside, lnD, lnH, Age);
  const double T1 = CrownTerm(table.T1, lnD, lnH);
  w.woodyIB = Checked(T1 + w.boleIB);
  const double T2 = CrownTerm(table.T2, lnD, lnH);
  w.woodyOB = Checked(T1 + T2 + w.boleOB);
  const double T3 = CrownTerm(table.T3, lnD, lnH);
  w.total = Checked(T1 + T2 + T3 + w.boleOB);
  w.merch4OB = Checked(w.boleOB * MerchRatio(table, IsThinned, kOutsideBark, 4.0, k));
  w.merch4IB = Checked(w.boleIB * MerchRatio(table, IsThinned, kInsideBark, 4.0, k));
  w.merch8OB = Checked(w.boleOB * MerchRatio(table, IsThinned, kOutsideBark, 8.0, k));
  w.merch8IB = Checked(w.boleIB * MerchRatio(table, IsThinned, kInsideBark, 8.0, k));
  return w;
}

void Hand(const TreeWeights& w, double& total, double& boleIB, double& boleOB, double& woodyIB,
          double& woodyOB, double& merch4IB, double& merch4OB, double& merch8IB, double& merch8OB) {
  total = w.total;
  boleIB = w.boleIB;
  boleOB = w.boleOB;
  woodyIB = w.woodyIB;
  woodyOB = w.woodyOB;
  merch4IB = w.merch4IB;
  merch4OB = w.merch4OB;
  merch8IB = w.merch8IB;
  merch8OB = w.merch8OB;
}

}  // namespace

void GreenWeights(std::int16_t k, std::int16_t Age, double H, bool IsThinned, double& total,
                  double& boleIB, double& boleOB, double& woodyIB, double& woodyOB,
                  double& merch4IB, double& merch4OB, double& merch8IB, double& merch8OB) {
  Hand(Weigh(WeightCoefficients.Green, k, Age, H, IsThinned), total, boleIB, boleOB, woodyIB,
       woodyOB, merch4IB, merch4OB, merch8IB, merch8OB);
}

void DryWeights(std::int16_t k, std::int16_t Age, double H, bool IsThinned, double& total,
                double& boleIB, double& boleOB, double& woodyIB, double& woodyOB, double& merch4IB,
                double& merch4OB, double& merch8IB, double& merch8OB) {
  Hand(Weigh(WeightCoefficients.Dry, k, Age, H, IsThinned), total, boleIB, boleOB, woodyIB, woodyOB,
       merch4IB, merch4OB, merch8IB, merch8OB);
}

}  // namespace grovix
