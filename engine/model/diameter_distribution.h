#pragma once

#include <cstdint>

#include "engine/model/model_notes.h"
#include "engine/model/stand_record.h"

namespace grovix {

// Spreads the trees per acre of Stands(i) over the 1-inch classes 1 to 35 from its Weibull
// parameters, sets the occupied range MinClass..MaxClass, folds the thin tails into the range
// and, for a residual stand (code "A"), keeps every class at or below its count before the
// thinning, StandBefore(i), and reconciles the classes with the residual trees per acre. A grown
// stand starts no lower than the residual stand StandAfter(i - 1) it grew from, except at the
// run's first age index StartIndex. The record's TPA ends as the sum of its classes.
void DiameterDistribution(ModelNotes& notes, StandArray& Stands, std::int16_t i,
                          const StandArray& StandBefore, const StandArray& StandAfter,
                          std::int16_t StartIndex);

// Adds missing trees to the residual stand, walking the classes from FromClass to ToClass in
// steps of ClassStep (+1 or -1): each class takes at most 2.0 trees and never more than it held
// before the thinning (stand before). Missing is lowered by what was added.
void AddMissingTrees(std::int16_t FromClass, std::int16_t ToClass, std::int16_t ClassStep,
                     StandRecord& stand, const StandRecord& before, double& Missing);

}  // namespace grovix
