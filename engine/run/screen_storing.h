#pragma once

#include "engine/run/program_context.h"
#include "engine/run/run_parameters.h"

// What the input screens store into the run parameters as the user leaves each one forward,
// beside the values their boxes and options show. The screens store it through these, and a run
// set up from a settings file without the screens (the scenario runner) stores it the same way.
namespace grovix {

// "Continue" of the stand description screen, once the thinning-history answer (Thinned) is
// stored: the simulated stand starts as thinned (StandIsThinned) as the answer says, and a stand
// not thinned before keeps no thinning history.
void StoreThinningHistory(RunParameters& p);

// "&Continue" of the hazard model screen, once the models and the landform are stored: with the
// Texas model chosen, the words of its landform for the Texas hazard sentence of the reports.
void StoreLandformWords(HazardOptions& SPB);

// Run parameters read back from a settings file, stored as passing the three input screens with
// "Continue", changing nothing on them, stores them: the stand arrays cleared, the thinning
// history and the landform words.
void StoreAsTheScreensWould(ProgramContext& ctx);

}  // namespace grovix
