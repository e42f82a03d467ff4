#pragma once

#include <cstdint>
#include <functional>

#include "engine/model/stand_record.h"

namespace grovix {

struct ProgramContext;

// The model operations a run calls, gathered in one place: the program runs the stand model
// itself (StandardRunModel), a test can put doubles in to watch the order of a run.
struct RunModel {
  std::function<void(ProgramContext&, double& TS, double AgeThinned, double& StartAge,
                     double ThinTS, double& BA, double ThinBA, double HD)>
      StartTreesThinned;
  std::function<void(ProgramContext&, double& TS, double StartAge, double BA, double TP, double HD)>
      StartTreesUnthinned;
  std::function<void(ProgramContext&, std::int16_t i, std::int16_t Age, std::int16_t AgeThinned,
                     std::int16_t TimesPrevThin, double ThinBA, double ThinTS)>
      InitialStandThinned;
  std::function<void(ProgramContext&, std::int16_t i, std::int16_t Age)> InitialStandUnthinned;
  std::function<void(ProgramContext&, std::int16_t i)> GrowThinnedStand;
  std::function<void(ProgramContext&, std::int16_t i)> GrowUnthinnedStand;
  std::function<void(ProgramContext&, std::int16_t i)> SwitchSurvivalModel;
  std::function<void(ProgramContext&, StandRecord::WeibullParameters& Weibull, double Dmin,
                     const double& D93, const double& QMD, bool& Failed)>
      SolveWeibull;
  std::function<void(ProgramContext&, StandArray& Stands, std::int16_t i)> DiameterDistribution;
  std::function<void(ProgramContext&, StandArray& Stands, std::int16_t i, double Age,
                     bool IsThinned)>
      CalculateStemDetails;
  std::function<void(ProgramContext&, StandArray& Stands, std::int16_t i)> CalculateSPBHazard;
  std::function<bool(const ProgramContext&, std::int16_t i, std::int16_t TrigKind,
                     std::int16_t TargKind)>
      ThinningDue;
  // Works out the residual basal area of the age's thinning and fills StandAfter(i); returns
  // that basal area (square feet per acre).
  std::function<double(ProgramContext&, std::int16_t i)> ThinStand;
  std::function<void(ProgramContext&, std::int16_t i)> CalculateRemovedComponent;
};

// The stand model of the program.
const RunModel& StandardRunModel();

// One run of the projection from StartAge to FinalAge in five-year steps into the output chosen
// by ExcelOutput (ctx.outputs.workbook or ctx.outputs.text). Failed is false after a run whose
// output was finished and opened; true after a failure, the output then closed and not opened.
void RunSimulation(ProgramContext& ctx, bool& Failed);
void RunSimulation(ProgramContext& ctx, bool& Failed, const RunModel& model);

}  // namespace grovix
