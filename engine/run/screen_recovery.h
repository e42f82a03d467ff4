#pragma once

#include <cstdint>

#include "engine/run/program_context.h"
#include "engine/run/run_parameters.h"
#include "engine/run/screen_storing.h"
#include "engine/run/stand_checks.h"

// Run parameters read back from a settings file and shown on the three input screens: what the
// screens make of values they have no choice for, and the entries each screen's "Continue" then
// reads back.
namespace grovix {

// A settings file may hold a kind the screens have no option for: such a kind is replaced by its
// start value (basal area for the trigger and the target, "Other" for the landform), and the user
// is told which through the desktop's dialogs.
void KeepKindsInRange(ProgramContext& ctx);

// The base age option a recovery selects: "25" for a base age of exactly 25, else "50".
bool BaseAge25Selected(double BaseAge);

// The item of a hazard list scrolled to the top for a stored trigger: the trigger rounded to a
// whole class (halves to even), the first item ("no thinning") for a trigger below 0 and the last
// for one above 5.
std::int16_t HazardListPosition(double trigger);

// What the screens show after a recovery of `recovered` in a program just started, as each
// screen's "Continue" reads it back: every number as its box shows it (NumberAsShown) and reads
// it (a blank reads as 0), the options the recovery selects, and each hazard trigger as the word
// its list shows for the class (so that under the Arkansas and Texas models a 1 reads as class 2
// and a 5 as class 4). The focus entries (CuftEnabled) keep their defaults.
StandEntries RecoveredStandEntries(const RunParameters& recovered);
HazardEntries RecoveredHazardEntries(const HazardOptions& recovered);
// The schedule as the future thinnings screen reads it with the trigger kind `shownKind`
// selected: the recovered kind, or basal area where that kind's model is not chosen
// (FallBackToOfferedTrigger). The number boxes of the triggers show the recovered triggers only
// for a number trigger: after a hazard trigger they are as a program just started has them,
// empty.
ScheduleEntries RecoveredScheduleEntries(const RunParameters& recovered, std::int16_t shownKind);

// Run parameters read back from a settings file (RetrieveOptions) and stored as a user who
// recovers them into a program just started and passes the three input screens with "Continue",
// changing nothing, stores them: the kinds kept in range, the stand checked and stored, the
// hazard options stored, the trigger kind kept to the models chosen, and the schedule checked and
// stored. Every message goes through the desktop's dialogs, whose answers to the range questions
// decide as the user's would. True when the run can start; false where a screen would stay (a
// rule failed, a range question was answered No, or a row has a trigger but no target).
[[nodiscard]] bool StoreAsTheScreensWould(ProgramContext& ctx);

}  // namespace grovix
