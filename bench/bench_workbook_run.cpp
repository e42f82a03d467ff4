/*
 * Times one whole projection written as a workbook. WholeRunParameters fills a fixed stand with
 * every output, all three hazard models and a thinning at each of nine ages. Each iteration builds
 * a fresh test desktop, attaches a new workbook output, stores the parameters and runs the
 * simulation. The temporary folder outlives the iterations, so every run writes the same file
 * path.
 */
#include <benchmark/benchmark.h>

#include "engine/program_context.h"
#include "engine/run_driver.h"
#include "reports/workbook.h"
#include "tests/support/test_desktop.h"

namespace grovix {
namespace {

// A stand planted at 800 trees per acre on site index 70, projected from 10 to 50 with every
// output and hazard model, thinned by trees per acre at every age.
void WholeRunParameters(RunParameters& p, const std::string& outputFile) {
  p.StartAge = 10;
  p.FinalAge = 50;
  p.SI = 70;
  p.BaseAge = 25;
  p.TP = 800;
  p.CuftPerCord = 86;
  // Volume outputs 1 to 17 are switched on; index 0 is left untouched.
  for (int k = 1; k <= 17; ++k) {
    p.DoVol[k] = true;
  }
  p.SPB.AR = true;
  p.SPB.MS = true;
  p.SPB.TX = true;
  p.SPB.landform = kLandformOther;
  p.SPB.LandformText = LandformWords(kLandformOther);
  p.ThinTriggerMethod = kTriggerTreesPerAcre;
  p.ThinMethod = kTargetTreesPerAcre;
  // One target per thinning slot 0 to 8, falling from 560 to 150 trees per acre.
  constexpr double kTargets[9] = {560, 480, 410, 350, 300, 255, 215, 180, 150};
  for (int i = 0; i <= 8; ++i) {
    p.ThinTrigger[i] = 1;
    p.ThinTarget[i] = kTargets[i];
  }
  p.OutputFile = outputFile;
  p.ExcelOutput = true;
}

void BM_WholeWorkbookRun(benchmark::State& state) {
  testing::TempFolder folder;
  for (auto _ : state) {
    testing::TestDesktop desktop;
    WorkbookOutput output(desktop.ctx);
    desktop.ctx.outputs.workbook = &output;
    WholeRunParameters(desktop.ctx.params, folder.File("run.xlsx"));
    desktop.ctx.ClearStandArrays();
    // Starts true, so the run must clear it for the iteration to count.
    bool failed = true;
    RunSimulation(desktop.ctx, failed);
    if (failed) {
      state.SkipWithError("the run failed");
      // Leaves the loop at the first failed run instead of timing further failures.
      break;
    }
  }
}
BENCHMARK(BM_WholeWorkbookRun)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace grovix
