#pragma once

#include <string>

namespace grovix {

// Whether another running program holds the progress log at `path` (a copy of this program
// started earlier in the same folder holds it for as long as it runs).
bool LogHeldByAnotherProgram(const std::string& path);

// The note a copy of the program started beside a running one writes once to the terminal: it
// runs without a log, since the log belongs to the first.
inline constexpr const char* kLogHeldNote =
    "GROVIX: the progress log grovix.log in this folder belongs to the GROVIX that is already "
    "running here; this GROVIX runs without a log.";

}  // namespace grovix
