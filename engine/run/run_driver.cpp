#include "engine/run/run_driver.h"

#include <optional>
#include <string>

#include "engine/model/site_index.h"
#include "engine/model/stand_density.h"
#include "engine/run/program_context.h"
#include "engine/run/progress_log.h"
#include "engine/services/checked_math.h"
#include "engine/services/display_mask.h"
#include "engine/services/errors.h"

namespace grovix {
namespace {

constexpr double kSwitchBasalArea = 125.0;  // square feet per acre
constexpr double kThinnedAgeTrees = 0.1;    // removed trees per acre marking a thinned age
constexpr int kNegativeDiameterHelp = 1010;

RunOutput& ChosenOutput(const ProgramContext& ctx) {
  RunOutput* output = ctx.params.ExcelOutput ? ctx.outputs.workbook : ctx.outputs.text;
  if (output == nullptr) {
    throw RuntimeError(kErrInternal, kProgramErrorSource, "No output branch for this run");
  }
  return *output;
}

void ShowNegativeDiameter(const ProgramContext& ctx) {
  Message box;
  box.text = "A negative minimum diameter was calculated.";
  box.title = "Error";
  box.icon = MsgIcon::Critical;
  box.helpButton = true;
  box.helpContext = kNegativeDiameterHelp;
  box.systemModal = true;
  ctx.desktop.dialogs->ShowMessage(box);
}

bool AnyHazardModel(const RunParameters& p) {
  return p.SPB.AR || p.SPB.MS || p.SPB.TX;
}

// Where a run stopped, in the log and, once the run has reached its first age (the messages of the
// model's faults name the fault but not the age), in a message: the output is written only when
// the run is finished, so nothing else shows how far the run came.
std::string StoppedAt(const RunParameters& p, std::optional<double> age) {
  return (age ? "The run stopped at age " + FormatMask(*age, "##0") + "."
              : std::string("The run stopped before its first age.")) +
         "  Nothing was written to " + p.OutputFile + ".";
}

void TellStopped(ProgramContext& ctx, std::optional<double> age) {
  const std::string where = StoppedAt(ctx.params, age);
  WriteLog(ctx, where);
  if (age) {
    Message box;
    box.text = where;
    box.icon = MsgIcon::Information;
    ctx.desktop.dialogs->ShowMessage(box);
  }
}

// One run, age by age; false at the first failure (the caller then closes the output).
class Run {
 public:
  Run(ProgramContext& ctx, const RunModel& model, RunOutput& output)
      : ctx_(ctx), p_(ctx.params), model_(model), output_(output) {}

  bool Project(bool& Failed);
  void WriteSummary();
  void Finish() { output_.Finish(); }
  bool SetUp(bool& Failed) {
    output_.Setup(Failed);
    return !Failed;
  }
  // The age the run was at, once it has reached its first age.
  std::optional<double> Age() const { return age_; }

 private:
  void StartTrees();
  void BuildOrGrow(std::int16_t i, double age);
  // Weibull recovery, diameter classes, stem details and hazard of Stands(i); false on a failure.
  bool FillRecord(StandArray& Stands, std::int16_t i, double age, bool& Failed);
  bool Thin(std::int16_t i, double age, bool& Failed);
  bool Due(std::int16_t i) {
    return model_.ThinningDue(ctx_, i, p_.ThinTriggerMethod, p_.ThinMethod);
  }
  void Write(const StandArray& Stands, std::int16_t i) { output_.WriteAgeTable(Stands, i); }

  ProgramContext& ctx_;
  RunParameters& p_;
  const RunModel& model_;
  RunOutput& output_;
  std::optional<double> age_;
};

void Run::StartTrees() {
  if (p_.TS > 0) {
    return;
  }
  if (p_.StandIsThinned) {
    model_.StartTreesThinned(ctx_, p_.TS, p_.AgeThinned, p_.StartAge, p_.ThinTS, p_.BA, p_.ThinBA,
                             p_.HD);
  } else {
    model_.StartTreesUnthinned(ctx_, p_.TS, p_.StartAge, p_.BA, p_.TP, p_.HD);
  }
}

// The starting stand at the first age, the stand grown from the age before at every later one.
void Run::BuildOrGrow(std::int16_t i, double age) {
  StandRecord& B = ctx_.StandBefore[i];
  if (age == p_.StartAge) {
    if (p_.TS != 0 && p_.BA != 0) {
      B.QMD = Sqrt(Div(Div(p_.BA, p_.TS), kBasalAreaFactor));  // QMD = sqrt(BA / TS / 0.005454)
    }
    if (p_.StandIsThinned) {
      model_.InitialStandThinned(ctx_, i, CInt(age), CInt(p_.AgeThinned), p_.TimesPrevThin,
                                 p_.ThinBA, p_.ThinTS);
    } else {
      model_.InitialStandUnthinned(ctx_, i, CInt(age));
    }
  } else if (p_.StandIsThinned) {
    model_.GrowThinnedStand(ctx_, i);
    if (B.BA > kSwitchBasalArea) {
      model_.SwitchSurvivalModel(ctx_, i);
    }
  } else {
    model_.GrowUnthinnedStand(ctx_, i);
  }
}

bool Run::FillRecord(StandArray& Stands, std::int16_t i, double age, bool& Failed) {
  StandRecord& R = Stands[i];
  model_.SolveWeibull(ctx_, R.Weibull, R.Dmin, R.D93, R.QMD, Failed);
  if (Failed) {
    return false;
  }
  if (R.Dmin < 0) {
    ShowNegativeDiameter(ctx_);
    Failed = true;
    return false;
  }
  model_.DiameterDistribution(ctx_, Stands, i);
  model_.CalculateStemDetails(ctx_, Stands, i, age, p_.StandIsThinned);
  if (AnyHazardModel(p_)) {
    model_.CalculateSPBHazard(ctx_, Stands, i);
  }
  return true;
}

// The residual stand of the age's thinning, then the removed component; the thinned-stand
// equations apply from the next age on.
bool Run::Thin(std::int16_t i, double age, bool& Failed) {
  StandRecord& A = ctx_.StandAfter[i];
  A.Age = CInt(age);
  A.HD = ctx_.StandBefore[i].HD;
  A.ThinCode = kCodeAfterThin;
  model_.ThinStand(ctx_, i);
  if (!FillRecord(ctx_.StandAfter, i, age, Failed)) {
    return false;
  }
  Write(ctx_.StandAfter, i);
  p_.StandIsThinned = true;
  model_.CalculateRemovedComponent(ctx_, i);
  Write(ctx_.StandRemoved, i);
  return true;
}

bool Run::Project(bool& Failed) {
  CompleteSiteIndexOrHeight(p_.HD, p_.SI, p_.BaseAge, p_.SI25, p_.StartAge);
  StartTrees();
  std::int16_t i = AgeIndex(p_.StartAge);
  p_.StartIndex = i;
  ctx_.StandBefore[i].TPA = p_.TS;
  ctx_.StandBefore[i].ThinCode = kCodeNoThin;
  for (double age = p_.StartAge; age <= p_.FinalAge; age += kProjectionStep) {
    age_ = age;
    i = AgeIndex(age);
    StandRecord& B = ctx_.StandBefore[i];
    B.Age = CInt(age);
    B.HD = DominantHeight(p_.SI25, age);
    BuildOrGrow(i, age);
    if (!FillRecord(ctx_.StandBefore, i, age, Failed)) {
      return false;
    }
    const bool due = Due(i);
    B.ThinCode = due ? kCodeBeforeThin : kCodeNoThin;
    Write(ctx_.StandBefore, i);
    if (due) {
      if (!Thin(i, age, Failed)) {
        return false;
      }
    } else {
      ctx_.StandAfter[i] = B;
    }
  }
  return true;
}

// Before-thinning rows of every age; after-thinning and removed rows where trees were removed.
void Run::WriteSummary() {
  output_.SummaryHeader();
  for (double age = p_.StartAge; age <= p_.FinalAge; age += kProjectionStep) {
    const std::int16_t i = AgeIndex(age);
    output_.SummaryRow(SummaryRows::BeforeAfter, ctx_.StandBefore, i);
    if (ctx_.StandRemoved[i].TPA > kThinnedAgeTrees) {
      output_.SummaryRow(SummaryRows::BeforeAfter, ctx_.StandAfter, i);
      output_.SummaryRow(SummaryRows::Removed, ctx_.StandRemoved, i);
    }
  }
}

}  // namespace

void RunSimulation(ProgramContext& ctx, bool& Failed, const RunModel& model) {
  Failed = false;
  RunOutput& output = ChosenOutput(ctx);
  Run run(ctx, model, output);
  try {
    if (!run.SetUp(Failed) || !run.Project(Failed)) {
      output.CloseAfterFailure();
      Failed = true;
      TellStopped(ctx, run.Age());
      return;
    }
    run.WriteSummary();
    run.Finish();
  } catch (const RuntimeError&) {
    // An error of the model ends the program at the screen that started the run, with a message
    // that names the error but not the age.
    TellStopped(ctx, run.Age());
    throw;
  }
}

}  // namespace grovix
