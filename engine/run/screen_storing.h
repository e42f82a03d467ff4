#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/run/program_context.h"
#include "engine/run/run_parameters.h"
#include "engine/run/stand_checks.h"
#include "engine/services/based_array.h"

// What the input screens store into the run parameters as the user leaves each one forward, from
// the entries their boxes, lists and options hold, with the checks and messages on the way. The
// screens store through these, and so does a run set up from a settings file without the screens
// (StoreAsTheScreensWould, screen_recovery.h): both front ends store alike.
namespace grovix {

// "Continue" of the stand description screen: the stand arrays cleared, then the checks tried in
// their order (stand_checks.h) and the entries stored at their fixed points. A failed rule, or a
// range question, is shown through the desktop's dialogs; a question answered Yes goes on with
// the next check. Returns the check that stopped it, with the control that takes the focus, or
// Pass when everything was stored.
StandFinding CheckAndStoreStand(ProgramContext& ctx, const StandEntries& entries);

// Once the thinning-history answer (Thinned) is stored: the simulated stand starts as thinned
// (StandIsThinned) as the answer says, and a stand not thinned before keeps no thinning history.
void StoreThinningHistory(RunParameters& p);

// What the hazard model screen shows: the models checked, and the landform option selected (0
// "Ridge", 1 "Bottom", 2 "Other").
struct HazardEntries {
  bool AR = false;
  bool TX = false;
  bool MS = false;
  std::int16_t landform = kLandformRidge;
};

// "&Continue" of the hazard model screen: the models chosen and, with the Texas model, its
// landform and the landform's words (StoreLandformWords); without it the landform stays.
void StoreHazardOptions(const HazardEntries& entries, HazardOptions& SPB);

// With the Texas model chosen, the words of its landform for the Texas hazard sentence of the
// reports.
void StoreLandformWords(HazardOptions& SPB);

// Whether the future thinnings screen offers a trigger kind: a hazard class only of a model
// chosen on the hazard model screen, every other kind always.
bool TriggerKindOffered(const HazardOptions& SPB, std::int16_t kind);

// As the future thinnings screen is shown: a schedule triggered by the hazard class of a model
// not chosen falls back to the basal-area trigger. True when it fell back.
bool FallBackToOfferedTrigger(RunParameters& p);

// The hazard class a hazard list's top word stands for: the first of the six hazard-class words,
// in class order, that it matches exactly (case and blanks count); 0 for no match. With the
// words of the Arkansas and Texas models the second item ("low") is therefore class 2 and the
// last ("high") class 4.
double HazardClassOfWord(std::string_view word);

// What the future thinnings screen holds: the trigger and target kinds selected, and per age
// row the trigger (the number of its box, or the hazard class of its list's top word) and the
// target (the number of its box).
struct ScheduleEntries {
  std::int16_t TriggerKind = kTriggerBasalArea;
  std::int16_t TargetKind = kTargetBasalArea;
  BasedArray<double, 0, 8> Trigger{};
  BasedArray<double, 0, 8> Target{};
};

// The message of a row with a trigger but no target.
Message NoTargetMessage();

// The schedule stored, as "Continue" and "Save Settings" of the future thinnings screen store it:
// the kinds and every row, inside the age span or not. A row with a trigger above 0 and a target
// of 0 cannot be thinned to anything: each such row's message is shown through the desktop's
// dialogs, in row order. Returns those rows; the caller goes on only when there are none.
std::vector<std::int16_t> StoreSchedule(ProgramContext& ctx, const ScheduleEntries& entries);

}  // namespace grovix
