/*
 * Stores what the stand description, hazard model and future thinnings screens hold into the run
 * parameters, and shows rule, question and missing-target messages through the desktop's dialogs.
 * The hazard models chosen here decide which trigger kinds the schedule may keep.
 */
#include "engine/run/screen_storing.h"

namespace grovix {

StandFinding CheckAndStoreStand(ProgramContext& ctx, const StandEntries& entries) {
  ctx.ClearStandArrays();
  StandCheck from = StandCheck::R1;
  // Each pass retries the checks from `from`; a range question answered Yes resumes at the check
  // after it, so an accepted Q1 goes on with Q2.
  for (;;) {
    const StandFinding finding = StandFindingFrom(entries, from);
    // Stored before returning, so even a stopping check leaves what Continue had stored by then,
    // and Pass leaves everything stored.
    StoreBefore(finding.check, entries, ctx.params);
    if (finding.check == StandCheck::Pass) {
      return finding;
    }
    const MsgAnswer answer = ctx.desktop.dialogs->ShowMessage(MessageOf(finding.check));
    if (!IsRangeQuestion(finding.check) || answer != MsgAnswer::Yes) {
      return finding;
    }
    from = NextStandCheck(finding.check);
  }
}

void StoreThinningHistory(RunParameters& p) {
  p.StandIsThinned = p.Thinned;
  if (!p.Thinned) {
    p.TimesPrevThin = 0;
    p.AgeThinned = 0;
    p.ThinBA = 0;
    p.ThinTS = 0;
  }
}

void StoreHazardOptions(const HazardEntries& entries, HazardOptions& SPB) {
  SPB.AR = entries.AR;
  SPB.TX = entries.TX;
  // Without the Texas model the landform keeps its earlier value and no new words are worked out.
  if (SPB.TX) {
    SPB.landform = entries.landform;
  }
  StoreLandformWords(SPB);
  SPB.MS = entries.MS;
}

void StoreLandformWords(HazardOptions& SPB) {
  if (SPB.TX) {
    SPB.LandformText = LandformWords(SPB.landform);
  }
}

bool TriggerKindOffered(const HazardOptions& SPB, std::int16_t kind) {
  switch (kind) {
    case kTriggerArkansas:
      return SPB.AR;
    case kTriggerTexas:
      return SPB.TX;
    case kTriggerMississippi:
      return SPB.MS;
    default:
      // Any kind that is not a model's hazard class is always offered.
      return true;
  }
}

bool FallBackToOfferedTrigger(RunParameters& p) {
  if (TriggerKindOffered(p.SPB, p.ThinTriggerMethod)) {
    return false;
  }
  p.ThinTriggerMethod = kTriggerBasalArea;
  return true;
}

double HazardClassOfWord(std::string_view word) {
  for (std::int16_t k = 0; k < kHazardClasses; ++k) {
    if (word == HazardClassWord(kTriggerMississippi, k)) {
      return k;
    }
  }
  return 0;
}

Message NoTargetMessage() {
  return {.text =
              "If you are setting a thinning trigger then you must set"
              " a thinning target greater than zero.  If you intend to clearcut, "
              "just end the simulation at this age since there is no regeneration "
              "component."};
}

std::vector<std::int16_t> StoreSchedule(ProgramContext& ctx, const ScheduleEntries& entries) {
  RunParameters& p = ctx.params;
  p.ThinTriggerMethod = entries.TriggerKind;
  p.ThinMethod = entries.TargetKind;
  std::vector<std::int16_t> withoutTarget;
  for (std::int16_t i = 0; i <= 8; ++i) {
    p.ThinTrigger[i] = entries.Trigger[i];
    p.ThinTarget[i] = entries.Target[i];
    // Each row is stored even when it is flagged; if rows 2 and 5 have a trigger above 0 and a
    // target of 0, the message shows twice and {2, 5} comes back.
    if (p.ThinTarget[i] == 0 && p.ThinTrigger[i] > 0) {
      ctx.desktop.dialogs->ShowMessage(NoTargetMessage());
      withoutTarget.push_back(i);
    }
  }
  return withoutTarget;
}

}  // namespace grovix
