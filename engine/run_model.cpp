/*
 * Wires the standard model into a run. StandardRunModel fills one RunModel with the functions for
 * the starting stand, growth, survival switch, Weibull solution, diameter distribution, stem
 * details, SPB hazard and thinning. RunSimulation without a model hands that set to the overload
 * that takes one.
 */
#include "engine/diameter_distribution.h"
#include "engine/growth.h"
#include "engine/run_driver.h"
#include "engine/spb_hazard.h"
#include "engine/starting_stand.h"
#include "engine/stem_details.h"
#include "engine/thinning.h"
#include "engine/weibull.h"

namespace grovix {

const RunModel& StandardRunModel() {
  // Built once, on the first call; every later call returns the same object.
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
