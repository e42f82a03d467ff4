#pragma once

#include <string>

#include "engine/run/program_context.h"

// A run from a settings file without the screens: the scenario runner's, the benchmarks' and the
// tests' way to set a run up.
namespace grovix::testing {

// What the stand description, hazard model and future thinnings screens store besides the saved
// parameters when the user presses Continue on each of them, with the report to be written to
// output (a workbook when its extension asks for one).
void StoreAsTheScreensWould(ProgramContext& ctx, const std::string& output);

// The settings file of the whole run that the benchmarks time and the expected files keep,
// bench/floor/whole_run.ini (it says what the run is).
std::string WholeRunSettings();

// The whole run's parameters read from its settings file and stored as the screens would, to be
// written to output. The settings are read into a context of their own; a message while reading
// them is thrown as an error.
RunParameters WholeRunParameters(const std::string& output);

}  // namespace grovix::testing
