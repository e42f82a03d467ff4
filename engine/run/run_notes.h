#pragma once

#include "engine/model/model_notes.h"

namespace grovix {

struct ProgramContext;

// The model's notes as the program tells them: every step as a progress-log line, the two faults
// the model gets past as system-modal messages to the user.
class RunNotes final : public ModelNotes {
 public:
  explicit RunNotes(ProgramContext& ctx) : ctx_(ctx) {}

  void Step(const char* line) override;
  // "A minimum diameter after thinning could not be calculated." CR LF "It was set to zero.",
  // with the critical icon and an OK button.
  void MinimumDiameterSetToZero() override;
  // "The Weibull solution for C is not between 0.5 and 20" and the three diameters, titled
  // "Error", with the critical icon and a Help button at the Weibull topic.
  void NoWeibullShape(double Dmin, double D93, double QMD) override;

 private:
  ProgramContext& ctx_;
};

}  // namespace grovix
