#include "ui/stand_validation.h"

#include <cmath>
#include <cstdint>

#include "engine/run/run_parameters.h"
#include "engine/services/checked_math.h"

// "Continue" of the stand description screen: the rules and range questions in the order they
// are tried, each on the entries as the screen shows them or on the stand as stored.
namespace grovix {
namespace {

void StoreOutputs(const StandEntries& e, RunParameters& p) {
  for (int k = 1; k <= 17; ++k) {
    p.DoVol[k] = e.Outputs[k];
  }
  p.CuftPerCord = e.Cuft;
}

// The stand as "Continue" stores it: the boxes' values, with the thinning history only for a
// stand thinned before.
void StoreStand(const StandEntries& e, RunParameters& p) {
  p.StartAge = e.StartAge;
  p.FinalAge = e.FinalAge;
  p.HD = e.Height;
  p.SI = e.SiteIndex;
  p.BaseAge = e.BaseAge25 ? 25 : 50;
  p.TS = e.SurvivingTrees;
  p.BA = e.BasalArea;
  p.TP = e.TreesPlanted;
  p.StandIsThinned = e.Thinned;
  p.Thinned = e.Thinned;
  p.TimesPrevThin = e.Thinned ? CInt(e.TimesPrevThin) : std::int16_t{0};
  p.AgeThinned = e.Thinned ? e.AgeLastThinned : 0;
  p.ThinBA = e.Thinned ? e.BALast : 0;
  p.ThinTS = e.Thinned ? e.TSLast : 0;
}

// An age rounded to whole years (halves to even) that is not a multiple of 5 years.
bool NotFiveYearAge(double age) {
  return std::fmod(RoundHalfEven(age), 5.0) != 0;
}

bool OutsideRange(double value, double low, double high) {
  return value > 0 && (value < low || value > high);
}

// A trees-planted box holding "0" (or a blank) counts as filled in, but an unthinned stand with
// no surviving trees, no basal area and no trees planted has nothing to start from: its run would
// end the program on a division by zero, so it fails R3 as an empty box does.
bool NoTreesPlanted(const StandEntries& e) {
  return e.TreesPlantedEmpty || (!e.Thinned && e.TreesPlanted <= 0);
}

// Whether the check fails (a rule) or asks (a question) for these entries; s is the stand as
// stored, which the checks from R7 on test.
bool Applies(StandCheck check, const StandEntries& e, const RunParameters& s) {
  switch (check) {
    case StandCheck::R1:
      return e.StartAge == 0;
    case StandCheck::R2:
      return e.Height == 0 && e.SiteIndex == 0;
    case StandCheck::R3:
      return e.SurvivingTrees == 0 && e.BasalArea == 0 && NoTreesPlanted(e);
    case StandCheck::R4:
      return e.Height > 0 && e.SiteIndex > 0;
    case StandCheck::R5:
      return e.Outputs[17] && e.Cuft < 10;
    case StandCheck::R6:
      return e.AgeLastThinnedEnabled && e.StartAge < e.AgeLastThinned;
    case StandCheck::R7:
      return s.Thinned &&
             !((s.ThinBA != 0 || s.ThinTS != 0) && s.TimesPrevThin != 0 && s.AgeThinned != 0);
    case StandCheck::R8:
      return s.StartAge > 50;
    case StandCheck::R9:
      return s.FinalAge > 50;
    case StandCheck::R10:
      return NotFiveYearAge(s.StartAge);
    case StandCheck::R11:
      return NotFiveYearAge(s.FinalAge);
    case StandCheck::R12:
      return s.StartAge < 10;
    case StandCheck::R13:
      return !(s.StartAge > 0 && s.FinalAge > 0);
    case StandCheck::R14:
      return s.FinalAge < s.StartAge;
    case StandCheck::R15:
      return s.AgeThinned > s.StartAge;
    case StandCheck::Q1:
      return OutsideRange(s.BA, 50, 130);
    case StandCheck::Q2:
      return OutsideRange(s.TP, 200, 1500);
    case StandCheck::Q3:
      return s.BaseAge == 25 && OutsideRange(s.SI, 40, 80);
    case StandCheck::Q4:
      return s.BaseAge == 50 && OutsideRange(s.SI, 55, 110);
    case StandCheck::R16:
      return s.ThinTS != 0 && s.ThinTS < s.TS;
    case StandCheck::Pass:
      break;
  }
  return false;
}

std::string FocusOf(StandCheck check, const StandEntries& e) {
  switch (check) {
    case StandCheck::R4:
      return "txtHeight";
    case StandCheck::R5:
      // The conversion box is disabled while no cubic volume is chosen: the focus then goes to
      // the first cubic volume box.
      return e.CuftEnabled ? "txtCuft" : "chkOut(1)";
    case StandCheck::R8:
    case StandCheck::R10:
    case StandCheck::R12:
    case StandCheck::R13:
      return "txtStartAge";
    case StandCheck::R9:
    case StandCheck::R11:
    case StandCheck::R14:
      return "txtFinalAge";
    case StandCheck::R15:
      return "txtAgeLastThinned";
    case StandCheck::Q1:
      return "txtBasalArea";
    case StandCheck::Q2:
      return "txtTreesPlanted";
    case StandCheck::Q3:
    case StandCheck::Q4:
      return "txtSiteIndex";
    case StandCheck::R16:
      return "txtTSLast";
    default:
      return "";
  }
}

}  // namespace

StandCheck NextStandCheck(StandCheck check) {
  return check == StandCheck::Pass ? StandCheck::Pass
                                   : static_cast<StandCheck>(static_cast<int>(check) + 1);
}

StandFinding StandFindingFrom(const StandEntries& entries, StandCheck from) {
  RunParameters stored;  // the stand as stored, worked out when the checks reach it
  bool standStored = false;
  for (StandCheck check = from; check != StandCheck::Pass; check = NextStandCheck(check)) {
    if (check >= StandCheck::R7 && !standStored) {
      StoreStand(entries, stored);
      standStored = true;
    }
    if (Applies(check, entries, stored)) {
      return {check, FocusOf(check, entries)};
    }
  }
  return {};
}

StandMessage MessageOf(StandCheck check) {
  switch (check) {
    case StandCheck::R1:
      return {"Stand age must be known", "Age"};
    case StandCheck::R2:
      return {"Average height or site index must be known", "HD or SI"};
    case StandCheck::R3:
      return {"Surviving trees or basal area or trees planted must be known", "TS, BA, or TP"};
    case StandCheck::R4:
      return {
          "You should enter either height of dominants at starting age OR site index, but "
          "not both.",
          "site or height?"};
    case StandCheck::R5:
      return {"To calculate cordwood you must supply a conversion", "Age"};
    case StandCheck::R6:
      return {
          "A stand previously thinned must be thinned before the first age of the "
          "projection.  If it is thinned later then the thinning should be included as a "
          "new thinning.",
          "Previous cannot be after"};
    case StandCheck::R7:
      return {
          "In previously thinned stands you must supply at least the number of times "
          "previously thinned, the age at the last thinning, and the basal area or surviving "
          "trees after thinning.",
          ""};
    case StandCheck::R8:
      return {"Starting stand Age cannot be greater than 50!", ""};
    case StandCheck::R9:
      return {"Final stand Age cannot be greater than 50!", ""};
    case StandCheck::R10:
      return {" Starting stand age must be a multiple of 5!", ""};
    case StandCheck::R11:
      return {"Final stand age must be a multiple of 5!", ""};
    case StandCheck::R12:
      return {"Stand age cannot be less than 10!", ""};
    case StandCheck::R13:
      return {"You must provide a starting and ending age!", ""};
    case StandCheck::R14:
      return {"Final stand age must be higher than starting age!", ""};
    case StandCheck::R15:
      return {"Age last thinned exceeds current age!  You can add new thinnings later.", ""};
    case StandCheck::Q1:
      return {
          "Basal area is not within the range of data used to construct the model.  This "
          "range is 50 to 130 square feet per acre.  Do you want to continue with this value?",
          "", true};
    case StandCheck::Q2:
      return {
          "Trees planted is not within the range of data used to construct the model.  This "
          "range is 200 to 1500 trees per acre. Do you want to continue with this value?",
          "", true};
    case StandCheck::Q3:
      return {
          "Site index at base age 25 is not within the range of data used to construct the "
          "model.  This range is 40 to 80 feet.  Do you want to continue with this value?",
          "", true};
    case StandCheck::Q4:
      return {
          "Site index at base age 50 is not within the range of data used to construct the "
          "model.  This range is 55 to 110 feet.  Do you want to continue with this value?",
          "", true};
    case StandCheck::R16:
      return {
          "There cannot be more trees surviving at the beginning of the simulation than "
          "there were after the last thinning",
          ""};
    case StandCheck::Pass:
      break;
  }
  return {};
}

void StoreBefore(StandCheck check, const StandEntries& e, RunParameters& p) {
  if (check >= StandCheck::R5) {
    StoreOutputs(e, p);
  }
  if (check >= StandCheck::R7) {
    StoreStand(e, p);
  }
}

}  // namespace grovix
