#include "engine/program_context.h"

namespace grovix {

void ProgramContext::ClearStandArrays() {
  // Each record is set to its cleared value in place.
  for (StandArray* stands : {&StandBefore, &StandAfter, &StandRemoved}) {
    for (StandRecord& record : *stands) {
      record = StandRecord{};
    }
  }
}

}  // namespace grovix
