/*
 * Computes Reineke's stand density index from trees per acre and quadratic mean diameter.
 */
#include "engine/model/stand_density.h"

#include "engine/services/checked_math.h"

namespace grovix {

double StandDensityIndex(double TPA, double QMD) {
  return Checked(TPA * Pow(Div(QMD, kDensityIndex.D0), kDensityIndex.b));
}

}  // namespace grovix
