#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include <cmath>
#include <limits>
#include <string>

#include "engine/run/progress_log.h"
#include "engine/services/checked_math.h"
#include "engine/services/errors.h"
#include "ui/box_value.h"
#include "ui/frm_known.h"

// "Continue" of the stand description screen: the entries are checked rule by rule and stored
// into the run parameters, and the hazard model screen follows.
namespace grovix {
namespace {

constexpr const char* kRangeQuestionEnd =
    "\r\nClick yes to continue or no to return to parameter input.";

// Whether the control itself is enabled, whatever its frame.
bool OwnEnabled(const QWidget* control) {
  return !control->testAttribute(Qt::WA_ForceDisabled);
}

// An age rounded to whole years (halves to even) that is not a multiple of 5 years.
bool NotFiveYearAge(double age) {
  return std::fmod(RoundHalfEven(age), 5.0) != 0;
}

bool OutsideRange(double value, double low, double high) {
  return value > 0 && (value < low || value > high);
}

}  // namespace

// A number too large to hold reads as the largest number of its sign, so that the age and
// range rules reject it with their own message.
double frmKnown::Value(const QLineEdit* box) const {
  const std::string text = box->text().toStdString();
  try {
    return BoxValue(text);
  } catch (const RuntimeError&) {
    const std::size_t first = text.find_first_not_of(" \t");
    const bool negative = first != std::string::npos && text[first] == '-';
    return negative ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max();
  }
}

void frmKnown::Fail(bool& Cancel, const std::string& text, const std::string& title,
                    QWidget* focus) {
  if (!text.empty()) {
    Message box;
    box.text = text;
    box.title = title;
    screens_.ctx.desktop.dialogs->ShowMessage(box);
  }
  screens_.Show(ScreenId::Known);
  Cancel = true;
  if (focus != nullptr) {
    focus->setFocus(Qt::OtherFocusReason);
  }
}

bool frmKnown::Accept(bool& Cancel, const std::string& text, QWidget* focus) {
  Message question;
  question.text = text + kRangeQuestionEnd;
  question.buttons = MsgButtons::YesNo;
  question.defaultButton = 1;
  if (screens_.ctx.desktop.dialogs->ShowMessage(question) == MsgAnswer::Yes) {
    return true;
  }
  Fail(Cancel, "", "", focus);
  return false;
}

void frmKnown::menu_run_Click() {
  cmdRun_Click();
}

void frmKnown::cmdRun_Click() {
  WriteLog(screens_.ctx, "frmKnown continue selected.");
  hide();
  bool Cancel = false;
  Continue(Cancel);
  if (!Cancel) {
    screens_.Show(ScreenId::SPB);
  }
}

void frmKnown::Continue(bool& Cancel) {
  ProgramContext& ctx = screens_.ctx;
  RunParameters& p = ctx.params;
  WriteLog(ctx, "frmKnown Continue subroutine started.");
  ctx.ClearStandArrays();
  Cancel = false;

  // R1 to R4 on the boxes; nothing is stored yet.
  if (Value(txtStartAge) == 0) {
    return Fail(Cancel, "Stand age must be known", "Age", nullptr);
  }
  if (Value(txtHeight) == 0 && Value(txtSiteIndex) == 0) {
    return Fail(Cancel, "Average height or site index must be known", "HD or SI", nullptr);
  }
  // A trees-planted box holding "0" (or a blank) counts as filled in, but an unthinned stand
  // with no surviving trees, no basal area and no trees planted has nothing to start from: its
  // run would end the program on a division by zero, so it fails here with the same message.
  const bool noTreesPlanted = txtTreesPlanted->text().isEmpty() ||
                              (!optThinned[0]->isChecked() && Value(txtTreesPlanted) <= 0);
  if (Value(txtSurvivingTrees) == 0 && Value(txtBasalArea) == 0 && noTreesPlanted) {
    return Fail(Cancel, "Surviving trees or basal area or trees planted must be known",
                "TS, BA, or TP", nullptr);
  }
  if (Value(txtHeight) > 0 && Value(txtSiteIndex) > 0) {
    return Fail(Cancel,
                "You should enter either height of dominants at starting age OR site index, but "
                "not both.",
                "site or height?", txtHeight);
  }

  for (int k = 1; k <= 17; ++k) {
    p.DoVol[k] = chkOut[k]->checkState() == Qt::Checked;
  }
  p.CuftPerCord = Value(txtCuft);

  // R5, R6.
  if (p.DoVol[17] && p.CuftPerCord < 10) {
    // The conversion box is disabled while no cubic volume is chosen: the focus then goes to
    // the first cubic volume box.
    QWidget* focus = txtCuft->isEnabled() ? static_cast<QWidget*>(txtCuft) : chkOut[1];
    return Fail(Cancel, "To calculate cordwood you must supply a conversion", "Age", focus);
  }
  if (OwnEnabled(txtAgeLastThinned) && Value(txtStartAge) < Value(txtAgeLastThinned)) {
    return Fail(Cancel,
                "A stand previously thinned must be thinned before the first age of the "
                "projection.  If it is thinned later then the thinning should be included as a "
                "new thinning.",
                "Previous cannot be after", nullptr);
  }

  p.StartAge = Value(txtStartAge);
  p.FinalAge = Value(txtFinalAge);
  p.HD = Value(txtHeight);
  p.SI = Value(txtSiteIndex);
  p.BaseAge = optBaseAge[0]->isChecked() ? 25 : 50;
  p.TS = Value(txtSurvivingTrees);
  p.BA = Value(txtBasalArea);
  p.TP = Value(txtTreesPlanted);
  p.StandIsThinned = optThinned[0]->isChecked();
  p.Thinned = p.StandIsThinned;
  if (!p.StandIsThinned) {
    p.TimesPrevThin = 0;
    p.AgeThinned = p.ThinBA = p.ThinTS = 0;
  } else {
    p.TimesPrevThin = CInt(Value(txtTimesPreThin));
    p.AgeThinned = Value(txtAgeLastThinned);
    p.ThinBA = Value(txtBALast);
    p.ThinTS = Value(txtTSLast);
    const bool complete =
        (p.ThinBA != 0 || p.ThinTS != 0) && p.TimesPrevThin != 0 && p.AgeThinned != 0;
    if (!complete) {
      return Fail(Cancel,
                  "In previously thinned stands you must supply at least the number of times "
                  "previously thinned, the age at the last thinning, and the basal area or "
                  "surviving trees after thinning.",
                  "", nullptr);
    }
  }

  if (AgeRulesFail(Cancel) || RangeQuestionsRefused(Cancel)) {
    return;
  }
  if (p.ThinTS != 0 && p.ThinTS < p.TS) {
    return Fail(Cancel,
                "There cannot be more trees surviving at the beginning of the simulation than "
                "there were after the last thinning",
                "", txtTSLast);
  }
  hide();
}

// R8 to R15 on the stored parameters.
bool frmKnown::AgeRulesFail(bool& Cancel) {
  const RunParameters& p = screens_.ctx.params;
  struct AgeRule {
    bool fails;
    const char* text;
    QWidget* focus;
  };
  const AgeRule rules[] = {
      {p.StartAge > 50, "Starting stand Age cannot be greater than 50!", txtStartAge},
      {p.FinalAge > 50, "Final stand Age cannot be greater than 50!", txtFinalAge},
      {NotFiveYearAge(p.StartAge), " Starting stand age must be a multiple of 5!", txtStartAge},
      {NotFiveYearAge(p.FinalAge), "Final stand age must be a multiple of 5!", txtFinalAge},
      {p.StartAge < 10, "Stand age cannot be less than 10!", txtStartAge},
      {!(p.StartAge > 0 && p.FinalAge > 0), "You must provide a starting and ending age!",
       txtStartAge},
      {p.FinalAge < p.StartAge, "Final stand age must be higher than starting age!", txtFinalAge},
      {p.AgeThinned > p.StartAge,
       "Age last thinned exceeds current age!  You can add new thinnings later.",
       txtAgeLastThinned},
  };
  for (const AgeRule& rule : rules) {
    if (rule.fails) {
      Fail(Cancel, rule.text, "", rule.focus);
      return true;
    }
  }
  return false;
}

// Q1 to Q4: values outside the range of the data behind the growth model.
bool frmKnown::RangeQuestionsRefused(bool& Cancel) {
  const RunParameters& p = screens_.ctx.params;
  if (OutsideRange(p.BA, 50, 130) &&
      !Accept(Cancel,
              "Basal area is not within the range of data used to construct the model.  This "
              "range is 50 to 130 square feet per acre.  Do you want to continue with this value?",
              txtBasalArea)) {
    return true;
  }
  if (OutsideRange(p.TP, 200, 1500) &&
      !Accept(Cancel,
              "Trees planted is not within the range of data used to construct the model.  This "
              "range is 200 to 1500 trees per acre. Do you want to continue with this value?",
              txtTreesPlanted)) {
    return true;
  }
  if (p.BaseAge == 25 && OutsideRange(p.SI, 40, 80) &&
      !Accept(Cancel,
              "Site index at base age 25 is not within the range of data used to construct the "
              "model.  This range is 40 to 80 feet.  Do you want to continue with this value?",
              txtSiteIndex)) {
    return true;
  }
  if (p.BaseAge == 50 && OutsideRange(p.SI, 55, 110) &&
      !Accept(Cancel,
              "Site index at base age 50 is not within the range of data used to construct the "
              "model.  This range is 55 to 110 feet.  Do you want to continue with this value?",
              txtSiteIndex)) {
    return true;
  }
  return false;
}

}  // namespace grovix
