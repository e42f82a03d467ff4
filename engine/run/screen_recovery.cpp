/*
 * Replays settings read from a file through what the three input screens would do with them.
 * Out-of-range kinds are first replaced and announced, then a copy of the parameters is taken.
 * Each number is turned into the text its box would show and read back as the box would read it.
 * The entries are then passed to the stand, hazard and schedule storing in the screens' order,
 * with the trigger kind narrowed to the chosen models before the schedule.
 */
#include "engine/run/screen_recovery.h"

#include <string>
#include <vector>

#include "engine/model/site_index.h"
#include "engine/run/box_value.h"
#include "engine/services/checked_math.h"

namespace grovix {

namespace {

// The value a stand description box reads back after the recovery showed `value` in it.
double StandBoxShowing(double value) {
  // The value is rendered as text and parsed back by the stand boxes' reader, so the result is
  // what the box yields rather than the stored number.
  return StandBoxValue(NumberAsShown(value));
}

// The value a future thinnings box reads back after the recovery showed `value` in it.
double ScheduleBoxShowing(double value) {
  // Future-thinning boxes are read back with BoxValue, not with the stand reader.
  return BoxValue(NumberAsShown(value));
}

}  // namespace

void KeepKindsInRange(ProgramContext& ctx) {
  RunParameters& p = ctx.params;
  std::vector<std::string> replaced;
  // Kinds are valid only between the first and last constant of their range; a value outside it
  // falls back to the start value.
  if (p.ThinTriggerMethod < kTriggerBasalArea || p.ThinTriggerMethod > kTriggerMississippi) {
    p.ThinTriggerMethod = kTriggerBasalArea;
    replaced.push_back("the thinning trigger by basal area");
  }
  if (p.ThinMethod < kTargetBasalArea || p.ThinMethod > kTargetDensityIndex) {
    p.ThinMethod = kTargetBasalArea;
    replaced.push_back("the thinning target by basal area");
  }
  if (p.SPB.landform < kLandformRidge || p.SPB.landform > kLandformOther) {
    p.SPB.landform = kLandformOther;
    replaced.push_back("the landform Other");
  }
  if (replaced.empty()) {
    return;
  }
  // Joins the items as "A", "A and B" or "A, B and C": for three items, n=1 gives ", " and n=2
  // (n+1 equals the size) gives " and ".
  std::string list = replaced[0];
  for (std::size_t n = 1; n < replaced.size(); ++n) {
    list += (n + 1 == replaced.size() ? " and " : ", ") + replaced[n];
  }
  // Only informs the user: the replaced kinds stay in the parameters and the recovery goes on.
  ctx.desktop.dialogs->ShowMessage(
      {.text = "Some settings in " + p.ParameterFile +
               " are outside the choices of the screens; they are shown as " + list + ".",
       .icon = MsgIcon::Information});
}

bool BaseAge25Selected(double BaseAge) {
  // Exact equality, so only 25 selects the "25" option; 0 or any other value selects 50.
  return BaseAge == kBaseAge25;
}

std::int16_t HazardListPosition(double trigger) {
  constexpr std::int16_t kLast = kHazardClasses - 1;
  // Examples: -1 gives 0, 7 gives 5, and within range 2.5 and 3.5 round to 2 and 4.
  if (trigger < 0) {
    return 0;
  }
  return trigger <= kLast ? CInt(trigger) : kLast;
}

StandEntries RecoveredStandEntries(const RunParameters& recovered) {
  const RunParameters& p = recovered;
  StandEntries e;
  e.StartAge = StandBoxShowing(p.StartAge);
  e.FinalAge = StandBoxShowing(p.FinalAge);
  e.Height = StandBoxShowing(p.HD);
  e.SiteIndex = StandBoxShowing(p.SI);
  e.SurvivingTrees = StandBoxShowing(p.TS);
  e.BasalArea = StandBoxShowing(p.BA);
  e.TreesPlanted = StandBoxShowing(p.TP);
  // Records whether TP is shown as blank text, which the number read back cannot show because a
  // blank reads as 0.
  e.TreesPlantedEmpty = NumberAsShown(p.TP).empty();
  e.BaseAge25 = BaseAge25Selected(p.BaseAge);
  e.Thinned = p.Thinned;
  e.TimesPrevThin = StandBoxShowing(p.TimesPrevThin);
  e.AgeLastThinned = StandBoxShowing(p.AgeThinned);
  e.BALast = StandBoxShowing(p.ThinBA);
  e.TSLast = StandBoxShowing(p.ThinTS);
  // The history boxes are enabled exactly when the answer is Yes.
  e.AgeLastThinnedEnabled = p.Thinned;  // the answer "Yes" enables the history boxes
  e.Outputs = p.DoVol;
  // The cubic-feet box is rendered with NumberText rather than NumberAsShown.
  e.Cuft = StandBoxValue(NumberText(p.CuftPerCord));
  return e;
}

HazardEntries RecoveredHazardEntries(const HazardOptions& recovered) {
  // Brace order: AR, TX, MS, landform.
  return {recovered.AR, recovered.TX, recovered.MS, recovered.landform};
}

ScheduleEntries RecoveredScheduleEntries(const RunParameters& recovered, std::int16_t shownKind) {
  const RunParameters& p = recovered;
  ScheduleEntries e;
  e.TriggerKind = shownKind;
  e.TargetKind = p.ThinMethod;
  for (std::int16_t i = 0; i <= 8; ++i) {
    // Hazard kinds are those from kTriggerArkansas up; the stored number becomes a list item, then
    // that item's word, then the class the word stands for. Under Arkansas, a stored 1 gives the
    // word "low", which reads back as class 2.
    if (shownKind >= kTriggerArkansas) {
      const std::int16_t item = HazardListPosition(p.ThinTrigger[i]);
      e.Trigger[i] = HazardClassOfWord(HazardClassWord(shownKind, item));
    } else if (p.ThinTriggerMethod < kTriggerArkansas) {
      e.Trigger[i] = ScheduleBoxShowing(p.ThinTrigger[i]);
    } else {
      e.Trigger[i] = 0;  // the empty boxes of a program just started
    }
    // Targets are shown and read back whatever the trigger kind.
    e.Target[i] = ScheduleBoxShowing(p.ThinTarget[i]);
  }
  return e;
}

bool StoreAsTheScreensWould(ProgramContext& ctx) {
  RunParameters& p = ctx.params;
  KeepKindsInRange(ctx);
  // The copy is taken after the kinds are fixed but before any storing writes into p, so every
  // screen's entries come from the recovered values and not from what an earlier step stored.
  const RunParameters recovered = p;
  if (CheckAndStoreStand(ctx, RecoveredStandEntries(recovered)).check != StandCheck::Pass) {
    return false;
  }
  StoreHazardOptions(RecoveredHazardEntries(recovered.SPB), p.SPB);
  // May change ThinTriggerMethod; the schedule entries are then built with the new kind as
  // shownKind, while recovered still holds the old one.
  FallBackToOfferedTrigger(p);
  // The run can start only when StoreSchedule returns an empty result.
  return StoreSchedule(ctx, RecoveredScheduleEntries(recovered, p.ThinTriggerMethod)).empty();
}

}  // namespace grovix
