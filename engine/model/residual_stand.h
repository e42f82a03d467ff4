#pragma once

#include <cstdint>

namespace grovix {

struct ProgramContext;

// Fills the residual stand StandAfter(i) (Dmin, QMD, D93, TPA, BA) from the stand before the
// thinning StandBefore(i) and the residual basal area BAres, square feet per acre. kind is the
// target kind (0 basal area, 1 trees per acre, 2 stand density index) and target the age's
// thinning target in that unit.
//
// ThinUnthinnedStand: the first thinning of a stand never thinned before.
void ThinUnthinnedStand(ProgramContext& ctx, std::int16_t kind, double target, std::int16_t i,
                        double BAres);
// ThinThinnedStand: a stand already thinned, before the run or earlier in it.
void ThinThinnedStand(ProgramContext& ctx, std::int16_t kind, double target, std::int16_t i,
                      double BAres);

}  // namespace grovix
