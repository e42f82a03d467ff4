#pragma once

#include <cstdint>

namespace grovix {

// Bark side of a stem equation: 0 outside bark, -1 inside bark (any non-zero value reads as
// inside bark).
inline constexpr std::int16_t kOutsideBark = 0;
inline constexpr std::int16_t kInsideBark = -1;

// The merchantable tops of the outputs, inches: cubic volumes, cords and stem weights to a 4- and
// an 8-inch top; the 8-inch outside-bark top also ends the stem that the log rules cut.
inline constexpr double kFourInchTop = 4.0;
inline constexpr double kEightInchTop = 8.0;

// One coefficient row per stand type (not thinned, thinned) and bark side (outside, inside).
template <typename Row>
struct StandBarkRows {
  Row NotThinnedOutside;
  Row NotThinnedInside;
  Row ThinnedOutside;
  Row ThinnedInside;

  // The row of the stand type and bark side; InsideBark non-zero selects the inside-bark row.
  constexpr const Row& For(bool IsThinned, std::int16_t InsideBark) const {
    if (IsThinned) {
      return InsideBark != 0 ? ThinnedInside : ThinnedOutside;
    }
    return InsideBark != 0 ? NotThinnedInside : NotThinnedOutside;
  }
};

}  // namespace grovix
