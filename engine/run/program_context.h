#pragma once

#include "engine/model/stand_record.h"
#include "engine/run/desktop.h"
#include "engine/run/progress_log.h"
#include "engine/run/run_output.h"
#include "engine/run/run_parameters.h"

namespace grovix {

// Program-wide state: the run parameters, the three stand arrays, the progress log, the desktop
// services and the output branches of the run under way. The program holds one; every test
// makes a fresh one.
struct ProgramContext {
  RunParameters params;
  StandArray StandBefore;   // the stand grown to each age, before any thinning there
  StandArray StandAfter;    // the residual stand after each age's thinning
  StandArray StandRemoved;  // the component removed by each age's thinning
  ProgressLog log;
  Desktop desktop;
  RunOutputs outputs;  // the text report and workbook branches of a run

  // Clears the three stand arrays: every number 0, every text empty.
  void ClearStandArrays();
};

}  // namespace grovix
