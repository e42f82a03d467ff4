/*
 * Resets the before, after and removed stand arrays by filling each with a default StandRecord.
 */
#include "engine/run/program_context.h"

namespace grovix {

void ProgramContext::ClearStandArrays() {
  StandBefore.Fill(StandRecord{});
  StandAfter.Fill(StandRecord{});
  StandRemoved.Fill(StandRecord{});
}

}  // namespace grovix
