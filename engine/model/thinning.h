#pragma once

#include <cstdint>

#include "engine/model/model_notes.h"
#include "engine/model/output_flags.h"
#include "engine/model/stand_record.h"

namespace grovix {

// Trigger kinds of the future-thinning schedule (ThinTriggerMethod).
enum TriggerKind : std::int16_t {
  kTriggerBasalArea = 0,
  kTriggerTreesPerAcre = 1,
  kTriggerDensityIndex = 2,
  kTriggerArkansas = 3,
  kTriggerTexas = 4,
  kTriggerMississippi = 5,
};
// Target kinds of the future-thinning schedule (ThinMethod).
enum TargetKind : std::int16_t {
  kTargetBasalArea = 0,
  kTargetTreesPerAcre = 1,
  kTargetDensityIndex = 2,
};

// True when the stand is thinned at its age: the age's trigger G is set (not 0) and fires on the
// stand (TrigKind 0 basal area, 1 trees per acre, 2 stand density index above G; 3 Arkansas,
// 4 Texas, 5 Mississippi hazard class at or above G), and the age's target T lies below the
// stand's value of the TargKind measure (0 basal area, 1 trees per acre, 2 stand density index).
bool ThinningDue(const StandRecord& stand, double G, double T, std::int16_t TrigKind,
                 std::int16_t TargKind);

// Thins the stand before to the target T of kind (ThinMethod): works out the residual basal
// area BAres (square feet per acre) and fills the residual stand after through the
// residual-stand equations of a stand thinned before (StandIsThinned) or not. A
// stand-density-index target is reached in two passes, the second with BAres corrected by the
// first residual stand's ratio of basal area to density index. Returns the BAres of the
// residual stand kept.
double ThinStand(ModelNotes& notes, std::int16_t kind, double T, bool StandIsThinned,
                 const StandRecord& before, StandRecord& after);

// Fills the removed component of a thinning: the stand before minus the stand after, class by
// class, with the totals of the outputs chosen in DoVol.
void CalculateRemovedComponent(const StandRecord& before, const StandRecord& after,
                               const OutputFlags& DoVol, StandRecord& removed);

}  // namespace grovix
