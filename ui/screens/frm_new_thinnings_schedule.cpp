// The future thinnings screen's load, activation, kind options and row buttons, a recovered
// schedule shown, and the schedule read into the run parameters and saved ("Save Settings").
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <vector>

#include "engine/model/stand_record.h"
#include "engine/run/box_value.h"
#include "engine/run/desktop.h"
#include "engine/run/program_context.h"
#include "engine/run/progress_log.h"
#include "engine/run/screen_recovery.h"
#include "engine/run/screen_storing.h"
#include "settings/settings_file.h"
#include "ui/desktop/settings_dialogs.h"
#include "ui/layout/twips.h"
#include "ui/screens/frm_known.h"
#include "ui/screens/frm_new_thinnings.h"
#include "ui/screens/frm_spb.h"
#include "ui/screens/screen_menus.h"
#include "ui/widgets/box_text.h"
#include "ui/widgets/hazard_list.h"

namespace grovix {

namespace {
constexpr int kTriggerNarrowWidth = 240;
constexpr int kTriggerNumberWidth = 420;
constexpr int kTriggerNumberLimit = 4;
constexpr int kTargetLimit[3] = {4, 5, 4};
constexpr int kTargetWidth[3] = {420, 550, 420};

constexpr const char* kTriggerCaption[6] = {"Basal Area",    "Trees/Acre",    "Stand Density Index",
                                            "Hazard Rating", "Hazard Rating", "Hazard Rating"};
constexpr const char* kTargetCaption[3] = {"Basal Area", "Trees/Acre", "Stand Density Index"};

// The six hazard-class words in class order, as the lists show them before a kind is chosen.
QString ClassWord(std::int16_t hazardClass) {
  return HazardClassWord(kTriggerMississippi, hazardClass);
}

double ValueOf(const QLineEdit* box) {
  return BoxValue(box->text().toStdString());
}
}  // namespace

void frmNewThinnings::Form_Load() {
  RunParameters& p = screens_.ctx.params;
  WriteLog(screens_.ctx, "frmNewThinnings loaded.");
  RecordLoadLayout();
  // Every target box takes as many characters as a target of the kind can have, from load on as
  // the trigger boxes do, so that each shows whole whatever is typed into it.
  for (QLineEdit* target : txtTarget) {
    SetTypingLimit(*target, kTargetLimit[kTargetBasalArea]);
    RefitCaption(*target);
  }
  optThinType[0]->setChecked(true);
  optThinTrigger[0]->setChecked(true);
  p.ThinTriggerMethod = kTriggerBasalArea;
  lblTarget->setText(kTargetCaption[0]);
  lblTrigger->setText(kTriggerCaption[0]);
  p.ThinMethod = kTargetBasalArea;
  for (HazardList* list : ListTrigger) {
    for (std::int16_t k = 0; k < kHazardClasses; ++k) {
      list->addItem(ClassWord(k));
    }
  }
}

double frmNewThinnings::WidthRatio() const {
  return static_cast<double>(WidthTwips()) / OldWidth;
}

void frmNewThinnings::SetBoxWidth(QWidget* box, double widthTwips) {
  TwipsRect t = ControlTwips(*box);
  t.Width = static_cast<int>(widthTwips);
  PlaceControl(*box, t);
  if (!box->isHidden()) {
    RefitCaption(*box);  // wider where its widest number needs it; not behind the hazard lists
  }
}

void frmNewThinnings::Form_Activate() {
  RunParameters& p = screens_.ctx.params;
  WriteLog(screens_.ctx, "frmNewThinnings activated.");
  for (std::int16_t kind = kTriggerArkansas; kind <= kTriggerMississippi; ++kind) {
    optThinTrigger[kind]->setEnabled(TriggerKindOffered(p.SPB, kind));
  }
  if (FallBackToOfferedTrigger(p)) {
    optThinTrigger[kTriggerBasalArea]->setChecked(true);
  }
  for (std::int16_t i = 0; i <= 8; ++i) {
    SetBoxWidth(txtTrigger[i], p.ThinTriggerMethod >= kTriggerArkansas ? kTriggerNarrowWidth
                                                                       : kTriggerDesignWidth);
    const double age = IndexAge(i);
    const bool inSpan = p.StartAge <= age && age <= p.FinalAge;
    lblThin[i]->setEnabled(inSpan);
    txtTrigger[i]->setEnabled(inSpan);
    txtTarget[i]->setEnabled(inSpan);
    btnClear[i]->setVisible(inSpan);
    if (i >= 1) {
      btnCopy[i - 1]->setVisible(inSpan && age > p.StartAge);
    }
    FrameAge[i]->setVisible(inSpan);
  }
}

void frmNewThinnings::Form_Resize() {
  WriteLog(screens_.ctx, "frmNewThinnings resized.");
  LayOutForSize();
}

void frmNewThinnings::TriggerSet(std::int16_t kind) {
  const bool hazard = kind >= kTriggerArkansas;
  const bool threeClasses = kind == kTriggerArkansas || kind == kTriggerTexas;
  for (std::int16_t i = 0; i <= 8; ++i) {
    txtTrigger[i]->setEnabled(!hazard);
    txtTrigger[i]->setVisible(!hazard);
    ListTrigger[i]->setEnabled(hazard);
    ListTrigger[i]->setVisible(hazard);
    if (!hazard) {
      SetTypingLimit(*txtTrigger[i], kTriggerNumberLimit);
      SetBoxWidth(txtTrigger[i], kTriggerNumberWidth * WidthRatio());
      continue;
    }
    // The Arkansas and Texas models rate low, medium and high only.
    const std::int16_t wordsOf = threeClasses ? kind : std::int16_t{kTriggerMississippi};
    ListTrigger[i]->setItemText(1, HazardClassWord(wordsOf, 1));
    ListTrigger[i]->setItemText(5, HazardClassWord(wordsOf, 5));
    ListTrigger[i]->setTopIndex(HazardListPosition(screens_.ctx.params.ThinTrigger[i]));
  }
}

void frmNewThinnings::optThinTrigger_Click(std::int16_t Index) {
  WriteLog(screens_.ctx, "frmNewThinnings thinning trigger potentially changed.");
  screens_.ctx.params.ThinTriggerMethod = Index;
  lblTrigger->setText(kTriggerCaption[Index]);
  RefitCaption(*lblTrigger);
  TriggerSet(Index);
}

void frmNewThinnings::optThinType_Click(std::int16_t Index) {
  RunParameters& p = screens_.ctx.params;
  WriteLog(screens_.ctx, "frmNewThinnings thinning type potentially changed.");
  if (Index == p.ThinMethod) {
    return;
  }
  lblTarget->setText(kTargetCaption[Index]);
  RefitCaption(*lblTarget);
  p.ThinMethod = Index;
  for (QLineEdit* target : txtTarget) {
    SetTypingLimit(*target, kTargetLimit[Index]);
    SetBoxWidth(target, kTargetWidth[Index] * WidthRatio());
  }
}

void frmNewThinnings::btnClear_Click(std::int16_t Index) {
  if (screens_.ctx.params.ThinTriggerMethod >= kTriggerArkansas) {
    ListTrigger[Index]->setTopIndex(0);
  }
  txtTrigger[Index]->clear();
  txtTarget[Index]->clear();
}

void frmNewThinnings::btnCopy_Click(std::int16_t Index) {
  if (screens_.ctx.params.ThinTriggerMethod >= kTriggerArkansas) {
    ListTrigger[Index + 1]->setTopIndex(ListTrigger[Index]->topIndex());
  } else {
    ShowText(*txtTrigger[Index + 1], txtTrigger[Index]->text());
  }
  ShowText(*txtTarget[Index + 1], txtTarget[Index]->text());
}

void frmNewThinnings::EmptyRowBoxes(std::int16_t i) {
  txtTarget[i]->clear();
  txtTrigger[i]->clear();
}

void frmNewThinnings::cmdGoBack_Click() {
  WriteLog(screens_.ctx, "frmNewThinnings GoBack requested to return to frmSPB.");
  hide();
  screens_.Show(ScreenId::SPB);
}

void frmNewThinnings::txtTrigger_KeyPress(std::int16_t /*Index*/, std::int16_t& KeyAscii) {
  if (frmKnown* known = screens_.Known()) {
    known->NumericEntry(KeyAscii);
  }
}

void frmNewThinnings::txtTarget_KeyPress(std::int16_t /*Index*/, std::int16_t& KeyAscii) {
  if (frmKnown* known = screens_.Known()) {
    known->NumericEntry(KeyAscii);
  }
}

// The schedule is stored (StoreSchedule); the focus then goes to the target box of the last row
// without a target that can take it (a row inside the age span).
bool frmNewThinnings::ReadForm() {
  const RunParameters& p = screens_.ctx.params;
  WriteLog(screens_.ctx, "frmNewThinnings form values read.");
  ScheduleEntries shown;
  shown.TriggerKind = p.ThinTriggerMethod;
  for (std::int16_t k = 0; k <= 5; ++k) {
    if (optThinTrigger[k]->isChecked()) {
      shown.TriggerKind = k;
    }
  }
  shown.TargetKind = p.ThinMethod;
  for (std::int16_t k = 0; k <= 2; ++k) {
    if (optThinType[k]->isChecked()) {
      shown.TargetKind = k;
      break;
    }
  }
  for (std::int16_t i = 0; i <= 8; ++i) {
    shown.Trigger[i] = shown.TriggerKind < kTriggerArkansas
                           ? ValueOf(txtTrigger[i])
                           : HazardClassOfWord(ListTrigger[i]->topText().toStdString());
    shown.Target[i] = ValueOf(txtTarget[i]);
  }
  const std::vector<std::int16_t> withoutTarget = StoreSchedule(screens_.ctx, shown);
  for (const std::int16_t i : withoutTarget) {
    if (txtTarget[i]->isEnabled() && txtTarget[i]->isVisibleTo(this)) {
      txtTarget[i]->setFocus();
    }
  }
  return !withoutTarget.empty();
}

// The trigger option of the recovered kind is selected; its handler runs even when it was
// selected before, as a selection would, and shows the kind's caption and its boxes or its lists
// (scrolled to the recovered classes). The number boxes then show the recovered triggers.
void frmNewThinnings::ShowRecoveredSchedule(const RunParameters& p) {
  for (std::int16_t i = 0; i <= 8; ++i) {
    ShowNumber(*txtTarget[i], p.ThinTarget[i]);
  }
  const std::int16_t kind = p.ThinTriggerMethod;
  if (optThinTrigger[kind]->isChecked()) {
    optThinTrigger_Click(kind);
  } else {
    optThinTrigger[kind]->setChecked(true);
  }
  if (kind < kTriggerArkansas) {
    for (std::int16_t i = 0; i <= 8; ++i) {
      ShowNumber(*txtTrigger[i], p.ThinTrigger[i]);
    }
  }
}

void frmNewThinnings::ShowRecoveredTargetKind(const RunParameters& p) {
  optThinType[p.ThinMethod]->setChecked(true);
  lblTarget->setText(kTargetCaption[p.ThinMethod]);
  RefitCaption(*lblTarget);
}

// "Save Settings": the schedule is read first (a row without a target stops the saving); the
// stand description and the hazard options were stored when their screens were left.
void frmNewThinnings::cmdSave_Click() {
  ProgramContext& ctx = screens_.ctx;
  WriteLog(ctx, "Simulation parameters are stored.");
  if (ReadForm()) {
    return;
  }
  SelectIniFileForSave(ctx, ctx.params.ParameterFile);
  if (ctx.params.ParameterFile.empty()) {
    return;
  }
  SaveOptions(ctx);
}

void frmNewThinnings::Form_QueryUnload(bool& Cancel, int /*UnloadMode*/) {
  Cancel = QueryUnloadQuit(screens_.ctx, "frmNewThinnings Query unload");
}

}  // namespace grovix
