/*
 * Builds the report's first line from the version text and the clock's long date and time.
 */
#include "reports/version_line.h"

#include "grovix_version.h"

namespace grovix {

std::string VersionLine(Clock& clock) {
  return "Grovix  Version " + std::string(kVersionText) + std::string(10, ' ') + clock.LongDate() +
         std::string(2, ' ') + clock.LongTime();
}

}  // namespace grovix
