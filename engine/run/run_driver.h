#pragma once

#include "engine/model/model_notes.h"

namespace grovix {

struct ProgramContext;

// One run of the projection from StartAge to FinalAge in five-year steps into the output chosen
// by ExcelOutput (ctx.outputs.workbook or ctx.outputs.text). Failed is false after a run whose
// output was finished and opened; true after a failure, the output then closed and not opened.
// The model tells its steps and the two faults it gets past through the run's notes: the
// progress log and the dialogs of ctx (RunNotes), or notes of the caller's own.
void RunSimulation(ProgramContext& ctx, bool& Failed);
void RunSimulation(ProgramContext& ctx, bool& Failed, ModelNotes& notes);

}  // namespace grovix
