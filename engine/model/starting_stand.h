#pragma once

#include <cstdint>

#include "engine/model/model_notes.h"
#include "engine/model/stand_record.h"

namespace grovix {

// Surviving trees per acre at the starting age of a stand never thinned, from its basal area BA
// (square feet per acre), trees planted TP and dominant height HD (feet) at StartAge (years).
// TS is left alone when neither BA nor TP is above 0.
void StartTreesUnthinned(double& TS, double StartAge, double BA, double TP, double HD);

// Surviving trees per acre at the starting age of a stand with a thinning history. When the last
// thinning was at the starting age and left no known tree count, StartAge becomes AgeThinned and
// BA becomes ThinBA before TS is predicted from them.
void StartTreesThinned(double& TS, double AgeThinned, double& StartAge, double ThinTS, double& BA,
                       double ThinBA, double HD);

// Quadratic mean, minimum and 93rd-percentile diameters of the starting stand of a stand never
// thinned, from its trees per acre and dominant height; Age is the starting age in whole years.
void InitialStandUnthinned(ModelNotes& notes, StandRecord& stand, std::int16_t Age);

// Diameters and basal area of the starting stand of a stand thinned before: AgeThinned is the
// age of the last thinning, TimesPrevThin the number of thinnings, ThinBA and ThinTS the basal
// area and trees per acre that the last thinning left.
void InitialStandThinned(ModelNotes& notes, StandRecord& stand, std::int16_t Age,
                         std::int16_t AgeThinned, std::int16_t TimesPrevThin, double ThinBA,
                         double ThinTS);

}  // namespace grovix
