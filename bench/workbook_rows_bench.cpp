// Workbooks of nine thinned ages (27 blocks on "Full Tables", 27 summary rows, six charts) whose
// stands hold 4 to 32 diameter classes, written through the workbook writer: the time of a
// workbook grows in proportion to the class rows it holds.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "engine/run/program_context.h"
#include "reports/workbook.h"
#include "tests/reports/workbook_fixture.h"
#include "tests/support/test_desktop.h"

namespace grovix {
namespace {

// A stand record of classes 1 to n with values that differ from class to class and age to age.
void SyntheticStand(StandRecord& s, const char* code, std::int16_t i, std::int16_t n) {
  s = StandRecord{};
  s.ThinCode = code;
  s.Age = static_cast<std::int16_t>(10 + 5 * i);
  s.MinClass = 1;
  s.MaxClass = n;
  s.HD = 30 + 4.5 * i;
  s.QMD = 5 + 0.9 * i;
  s.D93 = 7 + 1.1 * i;
  s.SDI = 250 + 7.5 * i;
  s.TPA = 600 - 50.0 * i;
  s.BA = 100 + 12.25 * i;
  s.Weibull = {1.5 + 0.1 * i, 4.5 + 0.2 * i, 3.3};
  for (std::int16_t j = 1; j <= n; ++j) {
    DiameterClass& tree = s.DiameterClass[j];
    tree.TPA = 3.5 * j + i;
    tree.Height = 20 + 1.7 * j + 2.5 * i;
    tree.BasalArea = 0.005454 * j * j * tree.TPA;
    for (int m = DiameterClass::kFirstTotalled; m <= DiameterClass::kLastTotalled; ++m) {
      tree.Member(m) = 97.3 * j + 13.1 * m + 0.37 * i;
    }
  }
  for (int m = DiameterClass::kFirstTotalled; m <= DiameterClass::kLastTotalled; ++m) {
    s.Totals[m] = 1000.5 + 31.7 * m + 11.1 * i;
  }
  s.ARScore = 60 - 17.5 * i;
  s.ARRating = "  High";
  s.MSScore = 120 + 31.5 * i;
  s.MSRating = "Very High";
  s.TXRating = "Medium";
  s.TXSpots = 0.002 * (i + 1);
  s.TXTrees = 0.04 * (i + 1);
}

void BM_WorkbookClassRows(benchmark::State& state) {
  const auto classes = static_cast<std::int16_t>(state.range(0));
  testing::TempFolder folder;
  for (auto _ : state) {
    testing::TestDesktop desktop;
    ProgramContext& ctx = desktop.ctx;
    RunParameters& p = ctx.params;
    p.StartAge = 10;
    p.FinalAge = 50;
    p.SI = 70;
    p.BaseAge = 25;
    p.TP = 800;
    testing::SelectOutputs(p, true);
    testing::SelectModels(p, true);
    p.OutputFile = folder.File("rows.xlsx");
    p.ExcelOutput = true;
    WorkbookOutput output(ctx);
    bool failed = true;
    output.Setup(failed);
    if (failed) {
      state.SkipWithError("the workbook set-up failed");
      break;
    }
    for (std::int16_t i = 0; i <= 8; ++i) {
      SyntheticStand(ctx.StandBefore[i], "B", i, classes);
      SyntheticStand(ctx.StandAfter[i], "A", i, classes);
      SyntheticStand(ctx.StandRemoved[i], "C", i, classes);
      for (const StandArray* stands : {&ctx.StandBefore, &ctx.StandAfter, &ctx.StandRemoved}) {
        output.WriteAgeTable(*stands, i);
      }
    }
    for (std::int16_t i = 0; i <= 8; ++i) {
      output.SummaryRow(SummaryRows::BeforeAfter, ctx.StandBefore, i);
      output.SummaryRow(SummaryRows::BeforeAfter, ctx.StandAfter, i);
      output.SummaryRow(SummaryRows::Removed, ctx.StandRemoved, i);
    }
    output.Finish();
  }
  state.SetComplexityN(27 * state.range(0));  // class rows on "Full Tables"
}

BENCHMARK(BM_WorkbookClassRows)
    ->Unit(benchmark::kMillisecond)
    ->RangeMultiplier(2)
    ->Range(4, 32)
    ->Complexity(benchmark::oN);

}  // namespace
}  // namespace grovix
