#pragma once

namespace grovix {

// What the model tells while it works: the step it starts (one progress line per procedure,
// in the order the procedures run) and the two faults it gets past after telling the user.
// The run tells them through its progress log and dialogs; tests record them.
class ModelNotes {
 public:
  virtual ~ModelNotes() = default;
  // A procedure of the model starts: "Grow a stand that has been thinned.", ...
  virtual void Step(const char* line) = 0;
  // The five-year minimum diameter of a residual stand could not be projected; it is set to 0
  // and the growth goes on.
  virtual void MinimumDiameterSetToZero() = 0;
  // No Weibull shape between the scan's bounds fits the diameters (inches) of the stand.
  virtual void NoWeibullShape(double Dmin, double D93, double QMD) = 0;
};

}  // namespace grovix
