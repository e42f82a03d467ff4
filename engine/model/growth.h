#pragma once

#include <cstdint>

#include "engine/model/model_notes.h"
#include "engine/model/stand_record.h"

namespace grovix {

// Trees per acre at Age (years) of a stand never thinned, surviving from the residual stand five
// years before, on a site of index SI25 (feet).
double SurvivalUnthinned(const StandRecord& residual, std::int16_t Age, double SI25);

// Five-year projections, inches, of the 93rd-percentile, minimum and quadratic mean diameter of
// the residual stand. NextDmin traps its own arithmetic faults: it then tells the user (notes),
// sets the residual stand's Dmin to 0 and returns 0.
double NextD93(const StandRecord& residual);
double NextDmin(ModelNotes& notes, StandRecord& residual);
double NextDq(const StandRecord& residual);

// Grows the residual stand five years into stand, whose Age and HD are already set; SI25 is the
// site index at base age 25, feet.
void GrowUnthinnedStand(ModelNotes& notes, const StandRecord& residual, double SI25,
                        StandRecord& stand);
void GrowThinnedStand(ModelNotes& notes, StandRecord& residual, double SI25, StandRecord& stand);

// Regrows a thinned stand that came out above 125 square feet per acre with the survival of an
// unthinned stand.
void SwitchSurvivalModel(ModelNotes& notes, StandRecord& residual, double SI25, StandRecord& stand);

}  // namespace grovix
