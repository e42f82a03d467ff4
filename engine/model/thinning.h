#pragma once

#include <cstdint>

namespace grovix {

struct ProgramContext;

// True when the stand StandBefore(i) is thinned at age index i: the age's trigger is set and
// fires on the stand (TrigKind 0 basal area, 1 trees per acre, 2 stand density index above the
// trigger; 3 Arkansas, 4 Texas, 5 Mississippi hazard class at or above it), and the age's target
// lies below the stand's value of the TargKind measure (0 basal area, 1 trees per acre, 2 stand
// density index). Reads only; changes nothing.
bool ThinningDue(ProgramContext& ctx, std::int16_t i, std::int16_t TrigKind, std::int16_t TargKind);

// Thins StandBefore(i) to the age's target: works out the residual basal area BAres (square feet
// per acre) and fills StandAfter(i) through the residual-stand equations of a stand thinned
// before or not. A stand-density-index target is reached in two passes, the second with BAres
// corrected by the first residual stand's ratio of basal area to density index. Returns the
// BAres of the residual stand kept.
double ThinStand(ProgramContext& ctx, std::int16_t i);

// Fills StandRemoved(i) with the component removed by the thinning at age index i: the stand
// before minus the stand after, class by class, with the totals of the chosen outputs.
void CalculateRemovedComponent(ProgramContext& ctx, std::int16_t i);

}  // namespace grovix
