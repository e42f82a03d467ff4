#pragma once

#include <string>

#include "engine/run/desktop.h"

namespace grovix {

// The first line of both reports: the program's name and version, then the date and time of the
// run in the desktop's long formats ("Grovix  Version 1.0.11", ten blanks, date, two blanks, time).
std::string VersionLine(Clock& clock);

}  // namespace grovix
