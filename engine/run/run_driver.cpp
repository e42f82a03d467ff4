#include "engine/run/run_driver.h"

#include <optional>
#include <string>

#include "engine/model/diameter_distribution.h"
#include "engine/model/growth.h"
#include "engine/model/site_index.h"
#include "engine/model/spb_hazard.h"
#include "engine/model/stand_density.h"
#include "engine/model/starting_stand.h"
#include "engine/model/stem_details.h"
#include "engine/model/thinning.h"
#include "engine/model/weibull.h"
#include "engine/run/error_reporter.h"
#include "engine/run/program_context.h"
#include "engine/run/progress_log.h"
#include "engine/run/run_notes.h"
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
  ctx.desktop.dialogs->ShowMessage({.text = "A negative minimum diameter was calculated.",
                                    .title = "Error",
                                    .icon = MsgIcon::Critical,
                                    .helpButton = true,
                                    .helpContext = kNegativeDiameterHelp,
                                    .systemModal = true});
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
    ctx.desktop.dialogs->ShowMessage({.text = where, .icon = MsgIcon::Information});
  }
}

// One run, age by age; false at the first failure (the caller then closes the output).
class Run {
 public:
  Run(ProgramContext& ctx, ModelNotes& notes, RunOutput& output)
      : ctx_(ctx), p_(ctx.params), notes_(notes), output_(output) {}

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
  void StemDetails(StandArray& Stands, std::int16_t i, double age);
  bool Due(std::int16_t i) {
    return ThinningDue(ctx_.StandBefore[i], p_.ThinTrigger[i], p_.ThinTarget[i],
                       p_.ThinTriggerMethod, p_.ThinMethod);
  }
  // The residual stand five years before age index i, which growth starts from.
  StandRecord& GrownFrom(std::int16_t i) { return ctx_.StandAfter[Sub16(i, 1)]; }
  void Write(const StandArray& Stands, std::int16_t i) { output_.WriteAgeTable(Stands, i); }

  ProgramContext& ctx_;
  RunParameters& p_;
  ModelNotes& notes_;
  RunOutput& output_;
  std::optional<double> age_;
};

void Run::StartTrees() {
  if (p_.TS > 0) {
    return;
  }
  if (p_.StandIsThinned) {
    StartTreesThinned(p_.TS, p_.AgeThinned, p_.StartAge, p_.ThinTS, p_.BA, p_.ThinBA, p_.HD);
  } else {
    StartTreesUnthinned(p_.TS, p_.StartAge, p_.BA, p_.TP, p_.HD);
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
      InitialStandThinned(notes_, B, CInt(age), CInt(p_.AgeThinned), p_.TimesPrevThin, p_.ThinBA,
                          p_.ThinTS);
    } else {
      InitialStandUnthinned(notes_, B, CInt(age));
    }
  } else if (p_.StandIsThinned) {
    GrowThinnedStand(notes_, GrownFrom(i), p_.SI25, B);
    if (B.BA > kSwitchBasalArea) {
      SwitchSurvivalModel(notes_, GrownFrom(i), p_.SI25, B);
    }
  } else {
    GrowUnthinnedStand(notes_, GrownFrom(i), p_.SI25, B);
  }
}

bool Run::FillRecord(StandArray& Stands, std::int16_t i, double age, bool& Failed) {
  StandRecord& R = Stands[i];
  SolveWeibull(notes_, R.Weibull, R.Dmin, R.D93, R.QMD, Failed);
  if (Failed) {
    return false;
  }
  if (R.Dmin < 0) {
    ShowNegativeDiameter(ctx_);
    Failed = true;
    return false;
  }
  DiameterDistribution(notes_, Stands, i, ctx_.StandBefore, ctx_.StandAfter, p_.StartIndex);
  StemDetails(Stands, i, age);
  if (AnyHazardModel(p_)) {
    CalculateSPBHazard(Stands, i, p_.SPB, HazardInputs{p_.StartAge, p_.SI, p_.BaseAge},
                       ctx_.StandBefore, ctx_.StandAfter);
  }
  return true;
}

// The stem details have their own error handler: a run-time error inside is reported under
// their name and ends the program.
void Run::StemDetails(StandArray& Stands, std::int16_t i, double age) {
  try {
    CalculateStemDetails(notes_, Stands[i], ctx_.StandBefore[i], age, p_.StandIsThinned, p_.DoVol,
                         p_.CuftPerCord);
  } catch (const ProgramEndUnwind&) {
    throw;
  } catch (...) {
    ReportError(ctx_, "CalculateStemDetails", CurrentError());
  }
}

// The residual stand of the age's thinning, then the removed component; the thinned-stand
// equations apply from the next age on.
bool Run::Thin(std::int16_t i, double age, bool& Failed) {
  StandRecord& A = ctx_.StandAfter[i];
  A.Age = CInt(age);
  A.HD = ctx_.StandBefore[i].HD;
  A.ThinCode = kCodeAfterThin;
  ThinStand(notes_, p_.ThinMethod, p_.ThinTarget[i], p_.StandIsThinned, ctx_.StandBefore[i], A);
  if (!FillRecord(ctx_.StandAfter, i, age, Failed)) {
    return false;
  }
  Write(ctx_.StandAfter, i);
  p_.StandIsThinned = true;
  CalculateRemovedComponent(ctx_.StandBefore[i], A, p_.DoVol, ctx_.StandRemoved[i]);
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

void RunSimulation(ProgramContext& ctx, bool& Failed) {
  RunNotes notes(ctx);
  RunSimulation(ctx, Failed, notes);
}

void RunSimulation(ProgramContext& ctx, bool& Failed, ModelNotes& notes) {
  Failed = false;
  RunOutput& output = ChosenOutput(ctx);
  Run run(ctx, notes, output);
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
