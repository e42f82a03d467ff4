// The program's own stand model: each step of a run reads what it needs from the program
// context, tells its progress through the run's notes and calls the model's equations.
#include "engine/model/diameter_distribution.h"
#include "engine/model/growth.h"
#include "engine/model/spb_hazard.h"
#include "engine/model/starting_stand.h"
#include "engine/model/stem_details.h"
#include "engine/model/thinning.h"
#include "engine/model/weibull.h"
#include "engine/run/error_reporter.h"
#include "engine/run/program_context.h"
#include "engine/run/run_driver.h"
#include "engine/run/run_notes.h"
#include "engine/services/checked_math.h"
#include "engine/services/errors.h"

namespace grovix {

namespace {

// The residual stand five years before age index i, which growth starts from.
StandRecord& GrownFrom(ProgramContext& ctx, std::int16_t i) {
  // Growth starts from the after-thinning record one index below i, so a thinning at the previous
  // age carries into this age.
  return ctx.StandAfter[Sub16(i, 1)];
}

// The stem details have their own error handler: a run-time error inside is reported under
// their name and ends the program.
void StemDetailsReported(ProgramContext& ctx, StandArray& Stands, std::int16_t i, double Age,
                         bool IsThinned) {
  // Each call makes a fresh RunNotes bound to ctx, so the model's steps and faults go to this
  // context's log and dialogs.
  RunNotes notes(ctx);
  try {
    CalculateStemDetails(notes, Stands[i], ctx.StandBefore[i], Age, IsThinned, ctx.params.DoVol,
                         ctx.params.CuftPerCord);
  } catch (const ProgramEndUnwind&) {
    // An end of the program already under way passes through untouched instead of being reported
    // again as a stem-details error.
    throw;
  } catch (...) {
    ReportError(ctx, "CalculateStemDetails", CurrentError());
  }
}

// Builds the table of model steps. Each entry adapts one model equation to a call taking the
// context and, for most, an age index: the entry reads the parameters and the three stand arrays
// from ctx itself and makes its own notes where the equation takes them.
RunModel MakeStandardRunModel() {
  RunModel m;
  // The start-tree equations take no notes and ignore the context; TS, StartAge and BA are passed
  // by reference so the equation can fill them in.
  m.StartTreesThinned = [](ProgramContext&, double& TS, double AgeThinned, double& StartAge,
                           double ThinTS, double& BA, double ThinBA, double HD) {
    StartTreesThinned(TS, AgeThinned, StartAge, ThinTS, BA, ThinBA, HD);
  };
  m.StartTreesUnthinned = [](ProgramContext&, double& TS, double StartAge, double BA, double TP,
                             double HD) { StartTreesUnthinned(TS, StartAge, BA, TP, HD); };
  // Age and AgeThinned arrive as whole years; any rounding from the double parameters is left to
  // the caller.
  m.InitialStandThinned = [](ProgramContext& ctx, std::int16_t i, std::int16_t Age,
                             std::int16_t AgeThinned, std::int16_t TimesPrevThin, double ThinBA,
                             double ThinTS) {
    RunNotes notes(ctx);
    InitialStandThinned(notes, ctx.StandBefore[i], Age, AgeThinned, TimesPrevThin, ThinBA, ThinTS);
  };
  m.InitialStandUnthinned = [](ProgramContext& ctx, std::int16_t i, std::int16_t Age) {
    RunNotes notes(ctx);
    InitialStandUnthinned(notes, ctx.StandBefore[i], Age);
  };
  m.GrowThinnedStand = [](ProgramContext& ctx, std::int16_t i) {
    RunNotes notes(ctx);
    GrowThinnedStand(notes, GrownFrom(ctx, i), ctx.params.SI25, ctx.StandBefore[i]);
  };
  m.GrowUnthinnedStand = [](ProgramContext& ctx, std::int16_t i) {
    RunNotes notes(ctx);
    GrowUnthinnedStand(notes, GrownFrom(ctx, i), ctx.params.SI25, ctx.StandBefore[i]);
  };
  // Takes the same grown-from stand and site index as GrowThinnedStand and writes into the same
  // record StandBefore[i].
  m.SwitchSurvivalModel = [](ProgramContext& ctx, std::int16_t i) {
    RunNotes notes(ctx);
    SwitchSurvivalModel(notes, GrownFrom(ctx, i), ctx.params.SI25, ctx.StandBefore[i]);
  };
  // Weibull and Failed are the outputs; the three diameters are inputs.
  m.SolveWeibull = [](ProgramContext& ctx, StandRecord::WeibullParameters& Weibull, double Dmin,
                      const double& D93, const double& QMD, bool& Failed) {
    RunNotes notes(ctx);
    SolveWeibull(notes, Weibull, Dmin, D93, QMD, Failed);
  };
  // Stands may be any of the three arrays; the before and after arrays and StartIndex are passed
  // alongside it.
  m.DiameterDistribution = [](ProgramContext& ctx, StandArray& Stands, std::int16_t i) {
    RunNotes notes(ctx);
    DiameterDistribution(notes, Stands, i, ctx.StandBefore, ctx.StandAfter, ctx.params.StartIndex);
  };
  // No adapter is needed: StemDetailsReported already has the table's signature and its own error
  // handling.
  m.CalculateStemDetails = StemDetailsReported;
  // The hazard takes no notes; StartAge, SI and BaseAge are bundled into HazardInputs.
  m.CalculateSPBHazard = [](ProgramContext& ctx, StandArray& Stands, std::int16_t i) {
    const RunParameters& p = ctx.params;
    CalculateSPBHazard(Stands, i, p.SPB, HazardInputs{p.StartAge, p.SI, p.BaseAge}, ctx.StandBefore,
                       ctx.StandAfter);
  };
  // The trigger and target kinds come from the caller, while the trigger and target values come
  // from the schedule at age index i.
  m.ThinningDue = [](const ProgramContext& ctx, std::int16_t i, std::int16_t TrigKind,
                     std::int16_t TargKind) {
    return ThinningDue(ctx.StandBefore[i], ctx.params.ThinTrigger[i], ctx.params.ThinTarget[i],
                       TrigKind, TargKind);
  };
  m.ThinStand = [](ProgramContext& ctx, std::int16_t i) {
    RunNotes notes(ctx);
    const RunParameters& p = ctx.params;
    return ThinStand(notes, p.ThinMethod, p.ThinTarget[i], p.StandIsThinned, ctx.StandBefore[i],
                     ctx.StandAfter[i]);
  };
  // The removed component is derived from StandBefore[i] and StandAfter[i], so it needs ThinStand
  // to have filled StandAfter[i] first.
  m.CalculateRemovedComponent = [](ProgramContext& ctx, std::int16_t i) {
    CalculateRemovedComponent(ctx.StandBefore[i], ctx.StandAfter[i], ctx.params.DoVol,
                              ctx.StandRemoved[i]);
  };
  return m;
}

}  // namespace

const RunModel& StandardRunModel() {
  // A function-local static is built on the first call only, and C++ makes that initialisation
  // happen once even across threads; every later call returns the same table.
  static const RunModel model = MakeStandardRunModel();
  return model;
}

void RunSimulation(ProgramContext& ctx, bool& Failed) {
  // The two-argument run always uses the standard table.
  RunSimulation(ctx, Failed, StandardRunModel());
}

}  // namespace grovix
