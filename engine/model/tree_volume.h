#pragma once

#include <cstdint>

#include "engine/model/coefficient_rows.h"

// A single loblolly pine of a 1-inch diameter class: whole-stem cubic volume, the share of it
// below a top diameter, and the segmented stem taper. D is the class number k in inches, H the
// tree's total height in feet.
namespace grovix {

struct VolumeRow {
  double b0, b1, b2;
};
// Whole-stem volume per tree V = exp(b0 + b1 ln D + b2 ln H), cubic feet, D inches, H feet;
// one row per stand type and bark side.
inline constexpr StandBarkRows<VolumeRow> VolumeCoefficients{
    {-5.73174, 1.89645, 1.01025},
    {-6.89719, 1.88683, 1.24584},
    {-5.816087, 2.03634, 0.953537},
    {-6.885331, 2.040995, 1.150022},
};

struct MerchRatioRow {
  double b1, b2, b3;
};
// R = exp(b1 t^b2 / D^b3), share (0 to 1) of the whole-stem volume below a t-inch top, t and D
// inches; one row per stand type and bark side.
inline constexpr StandBarkRows<MerchRatioRow> MerchRatioCoefficients{
    {-0.799015, 4.975752, 4.686168},
    {-0.938014, 4.950338, 4.706034},
    {-1.718906, 5.261784, 5.262902},
    {-2.177444, 5.239462, 5.314077},
};

struct TaperRow {
  double b1, b2, b3, b4;
  double a1;  // upper join point, share of total height
  double a2;  // lower join point, share of total height
};
// Segmented-polynomial taper of Max and Burkhart, z = h / H (h and H feet):
// d^2 / D^2 = b1 (z - 1) + b2 (z^2 - 1) + b3 (a1 - z)^2 [z <= a1] + b4 (a2 - z)^2 [z <= a2],
// d the stem diameter at height h and D the breast-height diameter, inches; one row per stand
// type and bark side.
inline constexpr StandBarkRows<TaperRow> TaperCoefficients{
    {-8.07778, 4.02542, -3.65499, 229.739, 0.89406, 0.05703},
    {-4.58266, 2.24195, -2.34978, 138.546, 0.80645, 0.0598},
    {-13.3139, 6.73098, -6.65501, 203.959, 0.91195, 0.06035},
    {-7.43322, 3.74079, -4.03112, 191.149, 0.8519, 0.04833},
};

// Cubic feet per tree of the whole stem (0-inch top) of class k, height H feet.
void TreeVolume(double& Volume, bool IsThinned, std::int16_t InsideBark, std::int16_t k, double H);

// Share (0 to 1) of the whole-stem volume of class k that lies below a t-inch top.
void MerchVolumeRatio(double& Ratio, double t, std::int16_t k, bool IsThinned,
                      std::int16_t InsideBark);

// Inside-bark stem diameter, inches, h feet above ground on a tree of class k and height H.
// Above the upper join point a diameter the taper puts at or below 0 reads as 0.00001 inch.
double DiameterAtHeight(std::int16_t k, double H, double h, bool IsThinned);

// Height, feet, at which the stem of class k and height H narrows to a t-inch diameter; -1 when
// the taper has no such point strictly between the ground and the tip.
void MerchHeight(double& Height, double H, double t, std::int16_t k, bool IsThinned,
                 std::int16_t InsideBark);

}  // namespace grovix
