#pragma once

#include <string>

#include "engine/model/output_flags.h"
#include "engine/run/desktop.h"

// The checks of "Continue" on the stand description screen: the rules a stand must pass, and the
// range questions about values outside the data behind the growth model, which the user may
// accept. Every front end that starts a run from a stand description checks it with these.
namespace grovix {

struct RunParameters;

// What the stand description screen shows when "Continue" reads it: the value of each box (the
// number its text begins with), whether the trees-planted box holds any character, the options
// selected, the output boxes checked, and whether the two boxes whose state a rule reads are
// enabled.
struct StandEntries {
  double StartAge = 0;
  double FinalAge = 0;
  double Height = 0;
  double SiteIndex = 0;
  double SurvivingTrees = 0;
  double BasalArea = 0;
  double TreesPlanted = 0;
  bool TreesPlantedEmpty = true;
  bool BaseAge25 = true;  // "25" selected, else "50"
  bool Thinned = false;   // "Yes" selected for the thinning history
  double TimesPrevThin = 0;
  double AgeLastThinned = 0;
  double BALast = 0;
  double TSLast = 0;
  bool AgeLastThinnedEnabled = false;
  OutputFlags Outputs{};
  double Cuft = 0;
  bool CuftEnabled = false;
};

// The checks of "Continue", named in the order they are tried: the rules R1 to R15, the range
// questions Q1 to Q4 (values outside the data behind the growth model, which the user may accept),
// then R16. Pass follows the last. Each check's condition, focus and message are one row of the
// table of checks (stand_checks.cpp), which holds that order.
enum class StandCheck {
  R1,
  R2,
  R3,
  R4,
  R5,
  R6,
  R7,
  R8,
  R9,
  R10,
  R11,
  R12,
  R13,
  R14,
  R15,
  Q1,
  Q2,
  Q3,
  Q4,
  R16,
  Pass
};

// A check that failed or asks, with the name of the control that takes the focus after its
// message (empty: the focus stays where it is).
struct StandFinding {
  StandCheck check = StandCheck::Pass;
  std::string focus;
};

// The first check, from `from` on, that fails or asks its question; Pass when none does. The
// rules from R7 on test the stand as it is stored (StoreStand), so a number of times previously
// thinned too large for a 16-bit integer raises the overflow error that storing it raises.
StandFinding StandFindingFrom(const StandEntries& entries, StandCheck from = StandCheck::R1);

// The check tried after `check` (Pass after the last).
StandCheck NextStandCheck(StandCheck check);

// The message box of a check: a rule's text and title (empty: the application title) with the
// OK button, or a range question's text, with the line that tells what Yes and No do, and the
// buttons Yes (the default) and No.
Message MessageOf(StandCheck check);

// Whether the check is a range question, which the answer Yes lets pass.
bool IsRangeQuestion(StandCheck check);

// What "Continue" has stored into the run parameters by the time it tries `check`: the outputs
// and the cords conversion before R5, the stand before R7, everything at Pass.
void StoreBefore(StandCheck check, const StandEntries& entries, RunParameters& p);

}  // namespace grovix
