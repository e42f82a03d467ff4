#pragma once

#include <cstdint>

namespace grovix {

struct ProgramContext;

// Height of the dominant and codominant trees, feet, at Age years on a site of index SI25 (feet
// at base age 25): HD = SI25 ((1 - exp(-0.025042 Age)) 2.14915)^0.755862
double DominantHeight(double SI25, double Age);

// Trees per acre at age index i of a stand never thinned, surviving from StandAfter(i - 1).
double SurvivalUnthinned(ProgramContext& ctx, std::int16_t i);

// Five-year projections, inches, of the 93rd-percentile, minimum and quadratic mean diameter of
// the residual stand StandAfter(j). NextDmin traps its own arithmetic faults: it then tells the
// user, sets StandAfter(j).Dmin to 0 and returns 0.
double NextD93(ProgramContext& ctx, std::int16_t j);
double NextDmin(ProgramContext& ctx, std::int16_t j);
double NextDq(ProgramContext& ctx, std::int16_t j);

// Grows StandAfter(i - 1) five years into StandBefore(i), whose Age and HD are already set.
void GrowUnthinnedStand(ProgramContext& ctx, std::int16_t i);
void GrowThinnedStand(ProgramContext& ctx, std::int16_t i);

// Regrows a thinned stand that came out above 125 square feet per acre with the survival of an
// unthinned stand.
void SwitchSurvivalModel(ProgramContext& ctx, std::int16_t i);

}  // namespace grovix
