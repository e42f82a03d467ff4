// A whole projection from age 10 to 50 with every output, all three hazard models and a thinning
// scheduled at every age, written as a text report to a temporary file.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/run_driver.h"
#include "reports/text_report.h"
#include "tests/support/test_desktop.h"

namespace grovix {
namespace {

void SetFullRun(RunParameters& p, const std::string& output) {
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
  p.ThinTriggerMethod = kTriggerBasalArea;
  p.ThinMethod = kTargetBasalArea;
  for (int i = 0; i <= 8; ++i) {
    p.ThinTrigger[i] = 90;
    p.ThinTarget[i] = 70;
  }
  p.SPB.AR = p.SPB.MS = p.SPB.TX = true;
  p.SPB.landform = kLandformOther;
  p.SPB.LandformText = LandformWords(p.SPB.landform);
  p.OutputFile = output;
}

void BM_WholeRunEveryOutput(benchmark::State& state) {
  testing::TestDesktop t;
  const std::string output =
      (std::filesystem::temp_directory_path() / "grovix-bench-report.txt").string();
  TextReportOutput text(t.ctx);
  t.ctx.outputs.text = &text;
  int thinned = 0;
  for (auto _ : state) {
    SetFullRun(t.ctx.params, output);
    t.ctx.ClearStandArrays();
    bool Failed = false;
    RunSimulation(t.ctx, Failed);
    if (Failed) {
      state.SkipWithError("the run failed");
      break;
    }
    thinned = 0;
    for (const auto& removed : t.ctx.StandRemoved) {
      thinned += removed.TPA > 0 ? 1 : 0;
    }
  }
  state.counters["thinned_ages"] = thinned;
  std::filesystem::remove(output);
}
BENCHMARK(BM_WholeRunEveryOutput)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace grovix

BENCHMARK_MAIN();
