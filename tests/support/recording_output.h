/*
 * Records, for tests, what a run hands its output: each call adds one line to an event list that
 * the test owns and can share between several outputs. Lines of setup, finish and closing carry
 * the output's tag, so the outputs can be told apart. A table or summary line names its array
 * through ArrayName and gives the record's age. Setup can be made to fail, and it keeps the site
 * index that it saw.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/run/program_context.h"
#include "engine/run/run_output.h"

namespace grovix::testing {

// Which of the three stand arrays Stands is: "before", "after" or "removed".
inline std::string ArrayName(const StandArray& Stands, const ProgramContext& ctx) {
  // Arrays are told apart by address, so any array that is neither StandBefore nor StandAfter, a
  // copy among them, is called "removed".
  return &Stands == &ctx.StandBefore ? "before" : &Stands == &ctx.StandAfter ? "after" : "removed";
}

// An output that records what the run hands it.
class RecordingOutput : public RunOutput {
 public:
  RecordingOutput(ProgramContext& ctx, std::vector<std::string>& events, std::string tag)
      : ctx_(ctx), events_(events), tag_(std::move(tag)) {}
  void Setup(bool& Failed) override {
    events_.push_back(tag_ + " setup");
    // It stays -1 until Setup runs, so a test can see whether the run called Setup, and with which
    // site index.
    siAtSetup = ctx_.params.SI;
    // Set failSetup before the run; Setup reports it to the run through Failed.
    Failed = failSetup;
  }
  void WriteAgeTable(const StandArray& Stands, std::int16_t i) override {
    events_.push_back("table " + ArrayName(Stands, ctx_) + " " + std::to_string(Stands[i].Age) +
                      " " + Stands[i].ThinCode.Str());
  }
  void SummaryHeader() override { events_.push_back("summary"); }
  void SummaryRow(SummaryRows rows, const StandArray& Stands, std::int16_t i) override {
    events_.push_back(std::string(rows == SummaryRows::Removed ? "removed row " : "row ") +
                      ArrayName(Stands, ctx_) + " " + std::to_string(Stands[i].Age));
  }
  void Finish() override { events_.push_back(tag_ + " finish"); }
  void CloseAfterFailure() override { events_.push_back(tag_ + " close"); }
  void CloseFiles() override { events_.push_back(tag_ + " files closed"); }

  bool failSetup = false;
  double siAtSetup = -1;

 private:
  ProgramContext& ctx_;
  std::vector<std::string>& events_;
  std::string tag_;
};

}  // namespace grovix::testing
