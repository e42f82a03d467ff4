// The whole run (bench/floor/whole_run.ini: ages 10 to 50, every output, all three hazard
// models, a thinning at every age), written as a text report and as a workbook into a temporary
// folder.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "engine/run/run_driver.h"
#include "reports/text_report.h"
#include "reports/workbook.h"
#include "tests/support/settings_run.h"
#include "tests/support/test_desktop.h"

namespace grovix {
namespace {

// One run of the whole run's parameters into `output`, ended at `finalAge`; false after telling
// the benchmark when it fails.
bool RunOnce(benchmark::State& state, testing::TestDesktop& desktop, RunOutput& output,
             const RunParameters& whole, double finalAge = 50) {
  const bool workbook = whole.ExcelOutput;
  desktop.ctx.outputs = workbook ? RunOutputs{nullptr, &output} : RunOutputs{&output, nullptr};
  desktop.ctx.params = whole;
  desktop.ctx.params.FinalAge = finalAge;
  bool Failed = true;
  RunSimulation(desktop.ctx, Failed);
  if (Failed) {
    state.SkipWithError("the run failed");
  }
  return !Failed;
}

template <typename Output>
void WholeRun(benchmark::State& state, const char* fileName) {
  testing::TempFolder folder;
  const RunParameters whole = testing::WholeRunParameters(folder.File(fileName));
  int thinned = 0;
  for (auto _ : state) {
    testing::TestDesktop desktop;
    Output output(desktop.ctx);
    if (!RunOnce(state, desktop, output, whole)) {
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
  WholeRun<TextReportOutput>(state, "run.txt");
}
void BM_WholeRunWorkbook(benchmark::State& state) {
  WholeRun<WorkbookOutput>(state, "run.xlsx");
}

// Class rows of the age blocks a run wrote: every stand before thinning, and at a thinned age the
// stand after thinning and the removed component.
int ClassRowsWritten(const ProgramContext& ctx) {
  int rows = 0;
  auto add = [&rows](const StandRecord& R) { rows += std::max(0, R.MaxClass - R.MinClass + 1); };
  for (int i = 0; i <= 8; ++i) {
    if (ctx.StandBefore[i].Age != 0) {
      add(ctx.StandBefore[i]);
    }
    if (ctx.StandAfter[i].ThinCode == kCodeAfterThin) {
      add(ctx.StandAfter[i]);
    }
    if (ctx.StandRemoved[i].ThinCode == kCodeRemoved) {
      add(ctx.StandRemoved[i]);
    }
  }
  return rows;
}

// The same run to a text report, ended at ages 20, 30, 40 and 50: the time per class row written
// stays level as the report grows, so the report's cost is linear in its rows.
void BM_TextReportToFinalAge(benchmark::State& state) {
  testing::TempFolder folder;
  const RunParameters whole = testing::WholeRunParameters(folder.File("run.txt"));
  int rows = 0;
  for (auto _ : state) {
    testing::TestDesktop desktop;
    TextReportOutput output(desktop.ctx);
    if (!RunOnce(state, desktop, output, whole, static_cast<double>(state.range(0)))) {
      break;
    }
    rows = ClassRowsWritten(desktop.ctx);
  }
  state.counters["class_rows"] = rows;
  state.counters["per_class_row"] = benchmark::Counter(
      rows, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_WholeRunTextReport)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_TextReportToFinalAge)
    ->DenseRange(20, 50, 10)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_WholeRunWorkbook)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace grovix
