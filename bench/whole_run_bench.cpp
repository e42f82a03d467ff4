// Whole projections from age 10 to 50 with every output, all three hazard models and a thinning
// at every age, written as a text report and as a workbook into a temporary folder.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/run_driver.h"
#include "reports/text_report.h"
#include "reports/workbook.h"
#include "tests/support/test_desktop.h"

namespace grovix {
namespace {

// A stand planted at 800 trees per acre on site index 70 (base age 25), thinned by trees per
// acre at every age: the trigger of 1 tree per acre always fires and each target lies below the
// stand, so all nine ages carry before, after and removed tables.
void WholeRunParameters(RunParameters& p, const std::string& outputFile, bool workbook) {
  p = RunParameters{};
  p.StartAge = 10;
  p.FinalAge = 50;
  p.SI = 70;
  p.BaseAge = 25;
  p.TP = 800;
  p.CuftPerCord = 86;
  for (int k = 1; k <= 17; ++k) {
    p.DoVol[k] = true;
  }
  p.SPB.AR = p.SPB.MS = p.SPB.TX = true;
  p.SPB.landform = kLandformOther;
  p.SPB.LandformText = LandformWords(kLandformOther);
  p.ThinTriggerMethod = kTriggerTreesPerAcre;
  p.ThinMethod = kTargetTreesPerAcre;
  constexpr double kTargets[9] = {560, 480, 410, 350, 300, 255, 215, 180, 150};
  for (int i = 0; i <= 8; ++i) {
    p.ThinTrigger[i] = 1;
    p.ThinTarget[i] = kTargets[i];
  }
  p.OutputFile = outputFile;
  p.ExcelOutput = workbook;
}

template <typename Output>
void WholeRun(benchmark::State& state, const char* fileName, bool workbook) {
  testing::TempFolder folder;
  int thinned = 0;
  for (auto _ : state) {
    testing::TestDesktop desktop;
    Output output(desktop.ctx);
    desktop.ctx.outputs = workbook ? RunOutputs{nullptr, &output} : RunOutputs{&output, nullptr};
    WholeRunParameters(desktop.ctx.params, folder.File(fileName), workbook);
    desktop.ctx.ClearStandArrays();
    bool Failed = true;
    RunSimulation(desktop.ctx, Failed);
    if (Failed) {
      state.SkipWithError("the run failed");
      break;
    }
    thinned = 0;
    for (const auto& removed : desktop.ctx.StandRemoved) {
      thinned += removed.TPA > 0 ? 1 : 0;
    }
  }
  state.counters["thinned_ages"] = thinned;
}

void BM_WholeRunTextReport(benchmark::State& state) {
  WholeRun<TextReportOutput>(state, "run.txt", false);
}
void BM_WholeRunWorkbook(benchmark::State& state) {
  WholeRun<WorkbookOutput>(state, "run.xlsx", true);
}

BENCHMARK(BM_WholeRunTextReport)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_WholeRunWorkbook)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace grovix
