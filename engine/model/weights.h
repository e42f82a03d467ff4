#pragma once

#include <cstdint>

#include "engine/model/coefficient_rows.h"

// Green and dry above-ground weights of one loblolly pine of a 1-inch diameter class, pounds per
// tree, from its diameter D = k inches, its height H feet and the stand age A years: one table
// for green and one for dry weight, the merchantable ratios by stand type and bark side.
namespace grovix {

struct BoleRow {
  double c0, c1, c2, c3;
};
struct CrownTermRow {
  double e0, e1, e2;
};
struct WeightRatioRow {
  double r1, r2, r3;
};

struct WeightTable {
  // bole = exp(c0 + c1 ln D + c2 ln H + c3 A^2)
  BoleRow BoleOutside;
  BoleRow BoleInside;
  // T = exp(e0 + e1 ln D - e2 ln H); T1 enters both woody weights, T2 the outside-bark woody
  // weight and the total, T3 the total only.
  CrownTermRow T1;
  CrownTermRow T2;
  CrownTermRow T3;
  // Share of the bole below a t-inch top: R(t) = exp(r1 t^r2 / D^r3).
  StandBarkRows<WeightRatioRow> MerchRatio;
};

struct WeightTables {
  WeightTable Green;
  WeightTable Dry;
};

inline constexpr WeightTables WeightCoefficients{
    .Green =
        {
            .BoleOutside = {-2.06033, 1.93926, 1.05077, 0.00006},
            .BoleInside = {-2.53232, 1.96524, 1.12691, 0.00006},
            .T1 = {1.735217, 3.492293, 1.243386},
            .T2 = {1.203148, 3.023912, 1.13603},
            .T3 = {3.652443, 2.864732, 1.454774},
            .MerchRatio =
                {
                    {-1.15373, 4.91154, 4.72388},
                    {-1.17135, 4.95718, 4.77292},
                    {-2.05891, 5.12487, 5.17042},
                    {-2.07504, 5.172, 5.21817},
                },
        },
    .Dry =
        {
            .BoleOutside = {-3.31353, 1.91029, 1.19118, 0.000076},
            .BoleInside = {-4.20913, 1.87667, 1.38064, 0.000088},
            .T1 = {0.379049, 3.454388, 1.088445},
            .T2 = {0.264828, 3.033934, 1.109824},
            .T3 = {2.796233, 2.912819, 1.474651},
            .MerchRatio =
                {
                    {-0.84251, 5.1282, 4.85489},
                    {-0.93273, 5.10185, 4.85745},
                    {-1.8752, 5.34603, 5.39776},
                    {-2.02028, 5.36731, 5.43664},
                },
        },
};

// The weights of one tree, pounds: total above ground; bole, woody component and merchantable
// stem to 4- and 8-inch tops, inside (IB) and outside (OB) bark.
struct TreeWeights {
  double total = 0;
  double boleIB = 0, boleOB = 0;
  double woodyIB = 0, woodyOB = 0;
  double merch4IB = 0, merch4OB = 0;
  double merch8IB = 0, merch8OB = 0;
};

// Green weights per tree. IsThinned chooses the merchantable ratios of a thinned stand.
TreeWeights GreenWeights(std::int16_t k, std::int16_t Age, double H, bool IsThinned);

// The same nine weights oven-dry.
TreeWeights DryWeights(std::int16_t k, std::int16_t Age, double H, bool IsThinned);

}  // namespace grovix
