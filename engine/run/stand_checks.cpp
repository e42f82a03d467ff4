#include "engine/run/stand_checks.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/model/site_index.h"
#include "engine/model/stand_record.h"
#include "engine/run/run_parameters.h"
#include "engine/run/screen_storing.h"
#include "engine/services/checked_math.h"

// The rules and range questions in the order they are tried, each on the entries as the stand
// description screen shows them or on the stand as stored.
namespace grovix {
namespace {

// The ages a projection can start and end at: the projection ages, 10 to 50 years in steps of
// five years.
constexpr int kYoungestAge = kFirstProjectionAge;
constexpr int kAgeStep = kProjectionStep;
constexpr int kOldestAge = kFirstProjectionAge + StandArray::kUpper * kProjectionStep;

// The least conversion, cubic feet per cord, with which cords can be worked out.
constexpr double kLeastCuftPerCord = 10;

// The range of the data behind the growth model, limits included: a value outside it asks
// whether to go on with it.
struct DataRange {
  int low;
  int high;
};
constexpr DataRange kBasalAreaData{50, 130};       // square feet per acre
constexpr DataRange kTreesPlantedData{200, 1500};  // trees per acre
constexpr DataRange kSiteIndex25Data{40, 80};      // feet at base age 25
constexpr DataRange kSiteIndex50Data{55, 110};     // feet at base age 50

// The control names the focus goes to.
constexpr const char* kNoFocus = "";
constexpr const char* kCuftBox = "txtCuft";
constexpr const char* kFirstCubicBox = "chkOut(1)";

std::string Number(int n) {
  return std::to_string(n);
}

// An age rounded to whole years (halves to even) that is not a multiple of the age step.
bool OffTheAgeSteps(double age) {
  return std::fmod(RoundHalfEven(age), static_cast<double>(kAgeStep)) != 0;
}

bool OutsideTheData(double value, DataRange range) {
  return value > 0 && (value < range.low || value > range.high);
}

// A range question's text; the unit comes with the point and the blanks that follow it.
std::string OutsideTheDataText(const std::string& what, DataRange range, const char* unitThen) {
  return what + " is not within the range of data used to construct the model.  This range is " +
         Number(range.low) + " to " + Number(range.high) + " " + unitThen +
         "Do you want to continue with this value?";
}

// A trees-planted box holding "0" (or a blank) counts as filled in, but an unthinned stand with
// no surviving trees, no basal area and no trees planted has nothing to start from: its run would
// end the program on a division by zero, so it fails R3 as an empty box does.
bool NoTreesPlanted(const StandEntries& e) {
  return e.TreesPlantedEmpty || (!e.Thinned && e.TreesPlanted <= 0);
}

// Whether a check fails (a rule) or asks (a question): on the entries e as the screen shows them,
// or on the stand s as stored, which the checks from R7 on test.
using Condition = bool (*)(const StandEntries& e, const RunParameters& s);

// The words of a check's message: a rule's text and title (empty: the application title), or a
// range question's text.
struct CheckWords {
  std::string text;
  std::string title;
  bool question = false;
};

// What a range question adds below its text.
constexpr const char* kRangeQuestionEnd =
    "\r\nClick yes to continue or no to return to parameter input.";

// One check: its condition, the control that takes the focus after its message, and the message.
struct CheckRow {
  StandCheck check;
  Condition applies;
  const char* focus;
  CheckWords message;
};

// The checks in the order they are tried.
const std::vector<CheckRow>& Checks() {
  using C = StandCheck;
  using E = const StandEntries&;
  using S = const RunParameters&;
  static const std::vector<CheckRow> checks = {
      {C::R1, [](E e, S) { return e.StartAge == 0; }, kNoFocus, {"Stand age must be known", "Age"}},
      {C::R2,
       [](E e, S) { return e.Height == 0 && e.SiteIndex == 0; },
       kNoFocus,
       {"Average height or site index must be known", "HD or SI"}},
      {C::R3,
       [](E e, S) { return e.SurvivingTrees == 0 && e.BasalArea == 0 && NoTreesPlanted(e); },
       kNoFocus,
       {"Surviving trees or basal area or trees planted must be known", "TS, BA, or TP"}},
      {C::R4,
       [](E e, S) { return e.Height > 0 && e.SiteIndex > 0; },
       "txtHeight",
       {"You should enter either height of dominants at starting age OR site index, but not "
        "both.",
        "site or height?"}},
      {C::R5,
       [](E e, S) { return e.Outputs[kDoCords] && e.Cuft < kLeastCuftPerCord; },
       kCuftBox,
       {"To calculate cordwood you must supply a conversion", "Age"}},
      {C::R6,
       [](E e, S) { return e.AgeLastThinnedEnabled && e.StartAge < e.AgeLastThinned; },
       kNoFocus,
       {"A stand previously thinned must be thinned before the first age of the projection.  If "
        "it is thinned later then the thinning should be included as a new thinning.",
        "Previous cannot be after"}},
      {C::R7,
       [](E, S s) {
         return s.Thinned &&
                !((s.ThinBA != 0 || s.ThinTS != 0) && s.TimesPrevThin != 0 && s.AgeThinned != 0);
       },
       kNoFocus,
       {"In previously thinned stands you must supply at least the number of times previously "
        "thinned, the age at the last thinning, and the basal area or surviving trees after "
        "thinning.",
        ""}},
      {C::R8,
       [](E, S s) { return s.StartAge > kOldestAge; },
       "txtStartAge",
       {"Starting stand Age cannot be greater than " + Number(kOldestAge) + "!", ""}},
      {C::R9,
       [](E, S s) { return s.FinalAge > kOldestAge; },
       "txtFinalAge",
       {"Final stand Age cannot be greater than " + Number(kOldestAge) + "!", ""}},
      {C::R10,
       [](E, S s) { return OffTheAgeSteps(s.StartAge); },
       "txtStartAge",
       {" Starting stand age must be a multiple of " + Number(kAgeStep) + "!", ""}},
      {C::R11,
       [](E, S s) { return OffTheAgeSteps(s.FinalAge); },
       "txtFinalAge",
       {"Final stand age must be a multiple of " + Number(kAgeStep) + "!", ""}},
      {C::R12,
       [](E, S s) { return s.StartAge < kYoungestAge; },
       "txtStartAge",
       {"Stand age cannot be less than " + Number(kYoungestAge) + "!", ""}},
      {C::R13,
       [](E, S s) { return !(s.StartAge > 0 && s.FinalAge > 0); },
       "txtStartAge",
       {"You must provide a starting and ending age!", ""}},
      {C::R14,
       [](E, S s) { return s.FinalAge < s.StartAge; },
       "txtFinalAge",
       {"Final stand age must be higher than starting age!", ""}},
      {C::R15,
       [](E, S s) { return s.AgeThinned > s.StartAge; },
       "txtAgeLastThinned",
       {"Age last thinned exceeds current age!  You can add new thinnings later.", ""}},
      {C::Q1,
       [](E, S s) { return OutsideTheData(s.BA, kBasalAreaData); },
       "txtBasalArea",
       {OutsideTheDataText("Basal area", kBasalAreaData, "square feet per acre.  "), "", true}},
      // This question has one blank after the unit's point, the others two.
      {C::Q2,
       [](E, S s) { return OutsideTheData(s.TP, kTreesPlantedData); },
       "txtTreesPlanted",
       {OutsideTheDataText("Trees planted", kTreesPlantedData, "trees per acre. "), "", true}},
      {C::Q3,
       [](E, S s) { return s.BaseAge == kBaseAge25 && OutsideTheData(s.SI, kSiteIndex25Data); },
       "txtSiteIndex",
       {OutsideTheDataText("Site index at base age " + Number(kBaseAge25), kSiteIndex25Data,
                           "feet.  "),
        "", true}},
      {C::Q4,
       [](E, S s) { return s.BaseAge == kBaseAge50 && OutsideTheData(s.SI, kSiteIndex50Data); },
       "txtSiteIndex",
       {OutsideTheDataText("Site index at base age " + Number(kBaseAge50), kSiteIndex50Data,
                           "feet.  "),
        "", true}},
      {C::R16,
       [](E, S s) { return s.ThinTS != 0 && s.ThinTS < s.TS; },
       "txtTSLast",
       {"There cannot be more trees surviving at the beginning of the simulation than there were "
        "after the last thinning",
        ""}},
  };
  return checks;
}

// Where a check stands in the order of the checks; Pass after the last.
std::size_t Position(StandCheck check) {
  const auto& checks = Checks();
  const auto row = std::find_if(checks.begin(), checks.end(),
                                [check](const CheckRow& r) { return r.check == check; });
  return static_cast<std::size_t>(row - checks.begin());
}

// The cords conversion box is disabled while no cubic volume is chosen (the cord rule of the
// screen), and R5 can fail in just that state: the focus then goes to the first cubic volume box.
std::string FocusOf(const CheckRow& row, const StandEntries& e) {
  const std::string box = row.focus;
  return box == kCuftBox && !e.CuftEnabled ? kFirstCubicBox : box;
}

void StoreOutputs(const StandEntries& e, RunParameters& p) {
  p.DoVol = e.Outputs;
  p.CuftPerCord = e.Cuft;
}

// The stand as "Continue" stores it: the boxes' values, with the thinning history only for a
// stand thinned before (a number of times too large for a 16-bit integer is the overflow error of
// storing it).
void StoreStand(const StandEntries& e, RunParameters& p) {
  p.StartAge = e.StartAge;
  p.FinalAge = e.FinalAge;
  p.HD = e.Height;
  p.SI = e.SiteIndex;
  p.BaseAge = e.BaseAge25 ? kBaseAge25 : kBaseAge50;
  p.TS = e.SurvivingTrees;
  p.BA = e.BasalArea;
  p.TP = e.TreesPlanted;
  p.Thinned = e.Thinned;
  if (e.Thinned) {
    p.TimesPrevThin = CInt(e.TimesPrevThin);
    p.AgeThinned = e.AgeLastThinned;
    p.ThinBA = e.BALast;
    p.ThinTS = e.TSLast;
  }
  StoreThinningHistory(p);
}

}  // namespace

StandCheck NextStandCheck(StandCheck check) {
  const std::size_t next = Position(check) + 1;
  return next < Checks().size() ? Checks()[next].check : StandCheck::Pass;
}

StandFinding StandFindingFrom(const StandEntries& entries, StandCheck from) {
  RunParameters stored;  // the stand as stored, worked out when the checks reach it
  bool standStored = false;
  const auto& checks = Checks();
  for (std::size_t n = Position(from); n < checks.size(); ++n) {
    const CheckRow& row = checks[n];
    if (!standStored && n >= Position(StandCheck::R7)) {
      StoreStand(entries, stored);
      standStored = true;
    }
    if (row.applies(entries, stored)) {
      return {row.check, FocusOf(row, entries)};
    }
  }
  return {};
}

Message MessageOf(StandCheck check) {
  const std::size_t n = Position(check);
  if (n >= Checks().size()) {
    return {};
  }
  const CheckWords& words = Checks()[n].message;
  if (!words.question) {
    return {.text = words.text, .title = words.title};
  }
  return {.text = words.text + kRangeQuestionEnd,
          .title = words.title,
          .buttons = MsgButtons::YesNo,
          .defaultButton = 1};
}

bool IsRangeQuestion(StandCheck check) {
  const std::size_t n = Position(check);
  return n < Checks().size() && Checks()[n].message.question;
}

void StoreBefore(StandCheck check, const StandEntries& e, RunParameters& p) {
  if (Position(check) >= Position(StandCheck::R5)) {
    StoreOutputs(e, p);
  }
  if (Position(check) >= Position(StandCheck::R7)) {
    StoreStand(e, p);
  }
}

}  // namespace grovix
