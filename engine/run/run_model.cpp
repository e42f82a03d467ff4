#include "engine/model/diameter_distribution.h"
#include "engine/model/growth.h"
#include "engine/model/spb_hazard.h"
#include "engine/model/starting_stand.h"
#include "engine/model/stem_details.h"
#include "engine/model/thinning.h"
#include "engine/model/weibull.h"
#include "engine/run/run_driver.h"

namespace grovix {

const RunModel& StandardRunModel() {
  static const RunModel model = [] {
    RunModel m;
    m.StartTreesThinned = StartTreesThinned;
    m.StartTreesUnthinned = StartTreesUnthinned;
    m.InitialStandThinned = InitialStandThinned;
    m.InitialStandUnthinned = InitialStandUnthinned;
    m.GrowThinnedStand = GrowThinnedStand;
    m.GrowUnthinnedStand = GrowUnthinnedStand;
    m.SwitchSurvivalModel = SwitchSurvivalModel;
    m.SolveWeibull = SolveWeibull;
    m.DiameterDistribution = DiameterDistribution;
    m.CalculateStemDetails = CalculateStemDetails;
    m.CalculateSPBHazard = CalculateSPBHazard;
    m.ThinningDue = ThinningDue;
    m.ThinStand = ThinStand;
    m.CalculateRemovedComponent = CalculateRemovedComponent;
    return m;
  }();
  return model;
}

void RunSimulation(ProgramContext& ctx, bool& Failed) {
  RunSimulation(ctx, Failed, StandardRunModel());
}

}  // namespace grovix
