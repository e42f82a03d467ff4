#pragma once

#include <cstdint>

#include "engine/model/model_notes.h"
#include "engine/model/output_flags.h"
#include "engine/model/stand_record.h"

namespace grovix {

struct TreeHeightRow {
  double a0, a1, a2, a3, a4, a5;
};
// Total height of a tree of class k, feet:
// H = exp(a0 + a1 ln HD - a2 / A + a3 ln(N / k) + a4 / (k A) - a5 / k),
// HD dominant height (feet), A stand age (years), N stand trees per acre, k class diameter
// (inches); one row for an unthinned and one for a thinned stand.
struct TreeHeightTable {
  TreeHeightRow NotThinned;
  TreeHeightRow Thinned;
};
inline constexpr TreeHeightTable kTreeHeight{
    {1.20324, 0.75123, 1.76775, 0.04891, 9.05758, 3.114},
    {1.12436, 0.80562, 3.88053, 0.04933, 42.2794, 4.81699},
};

// Fills every occupied diameter class of the stand with its basal area, tree height, cubic
// volumes, board feet, weights and cords (each output only when chosen in DoVol; cords in
// CuftPerCord cubic feet), adds them into the stand totals, and sets the stand basal area and
// stand density index. Age is the projection age in years; IsThinned selects the thinned-stand
// equations. A residual stand (code "A") takes its tree heights from the stand before the
// thinning, before; other stands ignore it. Run-time errors pass to the caller.
void CalculateStemDetails(ModelNotes& notes, StandRecord& stand, const StandRecord& before,
                          double Age, bool IsThinned, const OutputFlags& DoVol, double CuftPerCord);

}  // namespace grovix
