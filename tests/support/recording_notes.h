#pragma once

#include <string>
#include <vector>

#include "engine/model/model_notes.h"
#include "engine/services/display_mask.h"

namespace grovix::testing {

// Model notes kept in the order told: each step line as it is, the faults as
// "minimum diameter set to zero" and "no Weibull shape Dmin D93 QMD".
class RecordingNotes : public ModelNotes {
 public:
  void Step(const char* line) override { told.emplace_back(line); }
  void MinimumDiameterSetToZero() override { told.emplace_back("minimum diameter set to zero"); }
  void NoWeibullShape(double Dmin, double D93, double QMD) override {
    told.push_back("no Weibull shape " + FormatMask(Dmin, "0.####") + " " +
                   FormatMask(D93, "0.####") + " " + FormatMask(QMD, "0.####"));
  }

  std::vector<std::string> told;
};

}  // namespace grovix::testing
