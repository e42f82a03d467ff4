#pragma once

#include <cstdint>

#include "engine/model/stand_record.h"

namespace grovix {

struct ProgramContext;

// Spreads the trees per acre of Stands(i) over the 1-inch classes 1 to 35 from its Weibull
// parameters, sets the occupied range MinClass..MaxClass, folds the thin tails into the range
// and, for a residual stand (code "A"), keeps every class at or below its count before the
// thinning and reconciles the classes with the residual trees per acre. The record's TPA ends
// as the sum of its classes.
void DiameterDistribution(ProgramContext& ctx, StandArray& Stands, std::int16_t i);

// Adds missing trees to the residual stand Stands(i), walking the classes from FromClass to
// ToClass in steps of ClassStep (+1 or -1): each class takes at most 2.0 trees and never more
// than it held before the thinning. Missing is lowered by what was added.
void AddMissingTrees(ProgramContext& ctx, std::int16_t FromClass, std::int16_t ToClass,
                     std::int16_t ClassStep, StandArray& Stands, std::int16_t i, double& Missing);

}  // namespace grovix
