#pragma once

#include "engine/run/stand_checks.h"

namespace grovix::testing {

// A stand from 15 to 35 years at site index 60 with 600 surviving trees: it passes every check.
inline StandEntries ValidStand() {
  StandEntries e;
  e.StartAge = 15;
  e.FinalAge = 35;
  e.SiteIndex = 60;
  e.SurvivingTrees = 600;
  e.Cuft = 86;
  return e;
}

}  // namespace grovix::testing
