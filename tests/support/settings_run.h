#pragma once

#include <string>

#include "engine/run/run_parameters.h"

// The whole run from its settings file without the screens: the benchmarks' and the tests' way to
// set it up.
namespace grovix::testing {

// The settings file of the whole run that the benchmarks time and the expected files keep,
// bench/floor/whole_run.ini (it says what the run is).
std::string WholeRunSettings();

// The whole run's parameters read from its settings file and stored as the screens would
// (StoreAsTheScreensWould), to be written to output (a workbook when its extension asks for one).
// The settings are read into a context of their own; a message while reading or storing them is
// thrown as an error.
RunParameters WholeRunParameters(const std::string& output);

}  // namespace grovix::testing
