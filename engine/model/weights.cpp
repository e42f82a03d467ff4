/*
 * Computes per-tree green or dry weights, with both entry points passing their own table to Weigh.
 * Weigh takes ln D and ln H once and feeds them to the bole and crown-term equations. The woody
 * and total weights are sums of crown terms and one bole. The merchantable weights scale a bole by
 * its share below a 4- or 8-inch top, with the row chosen by stand type and bark side.
 */
#include "engine/model/weights.h"

#include "engine/services/checked_math.h"

namespace grovix {

namespace {

// bole = exp(c0 + c1 ln D + c2 ln H + c3 A^2), pounds.
double Bole(const BoleRow& c, double lnD, double lnH, std::int16_t Age) {
  // Age enters squared, not logged: at A = 20 the term is c3 times 400.
  return Exp(c.c0 + c.c1 * lnD + c.c2 * lnH + c.c3 * Pow(Age, 2));
}

// T = exp(e0 + e1 ln D - e2 ln H), pounds.
double CrownTerm(const CrownTermRow& c, double lnD, double lnH) {
  // e2 is subtracted, so with a positive e2 the term shrinks as H grows.
  return Exp(c.e0 + c.e1 * lnD - c.e2 * lnH);
}

// R(t) = exp(r1 t^r2 / D^r3), share of the bole below a t-inch top.
double MerchRatio(const WeightRatioRow& c, double t, double D) {
  return Exp(Div(Checked(c.r1 * Pow(t, c.r2)), Pow(D, c.r3)));
}

TreeWeights Weigh(const WeightTable& table, std::int16_t k, std::int16_t Age, double H,
                  bool IsThinned) {
  // The class number k is taken as the diameter in inches.
  const double D = k;
  const double lnD = Log(D);
  const double lnH = Log(H);
  TreeWeights w;
  w.boleOB = Bole(table.BoleOutside, lnD, lnH, Age);
  w.boleIB = Bole(table.BoleInside, lnD, lnH, Age);
  const double T1 = CrownTerm(table.T1, lnD, lnH);
  w.woodyIB = Checked(T1 + w.boleIB);
  const double T2 = CrownTerm(table.T2, lnD, lnH);
  w.woodyOB = Checked(T1 + T2 + w.boleOB);
  const double T3 = CrownTerm(table.T3, lnD, lnH);
  // The total adds T3 to the outside-bark woody sum, so it always builds on the outside-bark bole.
  w.total = Checked(T1 + T2 + T3 + w.boleOB);
  const WeightRatioRow& outside = table.MerchRatio.For(IsThinned, kOutsideBark);
  const WeightRatioRow& inside = table.MerchRatio.For(IsThinned, kInsideBark);
  // Outside-bark merchantable weights use the outside ratio row on the outside bole, and
  // inside-bark weights use the inside row on the inside bole.
  w.merch4OB = Checked(w.boleOB * MerchRatio(outside, kFourInchTop, D));
  w.merch4IB = Checked(w.boleIB * MerchRatio(inside, kFourInchTop, D));
  w.merch8OB = Checked(w.boleOB * MerchRatio(outside, kEightInchTop, D));
  w.merch8IB = Checked(w.boleIB * MerchRatio(inside, kEightInchTop, D));
  return w;
}

}  // namespace

TreeWeights GreenWeights(std::int16_t k, std::int16_t Age, double H, bool IsThinned) {
  return Weigh(WeightCoefficients.Green, k, Age, H, IsThinned);
}

TreeWeights DryWeights(std::int16_t k, std::int16_t Age, double H, bool IsThinned) {
  return Weigh(WeightCoefficients.Dry, k, Age, H, IsThinned);
}

}  // namespace grovix
