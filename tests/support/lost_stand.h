#pragma once

#include "engine/run/run_parameters.h"

namespace grovix::testing {

// A real stand that the stand model cannot carry, for the tests of a run that fails: thinned
// once, at 15 years, to 100 square feet per acre, with 1500 trees per acre at StartAge on a
// site of index SI (base age 25), projected to 40 years. Its minimum diameter cannot be
// projected to 35 years, and at 35 no Weibull shape fits its diameters: with site index 60
// from 25 years the third age fails, with site index 70 from 30 years the second.
inline void StandLostAt35(RunParameters& p, double SI, double StartAge) {
  p.SI = SI;
  p.BaseAge = 25;
  p.TS = 1500;
  p.StandIsThinned = p.Thinned = true;
  p.TimesPrevThin = 1;
  p.AgeThinned = 15;
  p.ThinBA = 100;
  p.StartAge = StartAge;
  p.FinalAge = 40;
}

}  // namespace grovix::testing
