#pragma once

#include <cstdint>

#include "engine/model/model_notes.h"
#include "engine/model/stand_record.h"

namespace grovix {

// Fills the residual stand after (Dmin, QMD, D93, TPA, BA) from the stand before the thinning
// and the residual basal area BAres, square feet per acre. kind is the target kind (0 basal
// area, 1 trees per acre, 2 stand density index) and target the age's thinning target in that
// unit.
//
// ThinUnthinnedStand: the first thinning of a stand never thinned before.
void ThinUnthinnedStand(ModelNotes& notes, std::int16_t kind, double target,
                        const StandRecord& before, double BAres, StandRecord& after);
// ThinThinnedStand: a stand already thinned, before the run or earlier in it.
void ThinThinnedStand(ModelNotes& notes, std::int16_t kind, double target,
                      const StandRecord& before, double BAres, StandRecord& after);

}  // namespace grovix
