#pragma once

namespace grovix {

// The larger of two values; on a tie the second one.
template <typename T>
constexpr T MaxOf(const T& a, const T& b) {
  return a > b ? a : b;
}
// The smaller of two values; on a tie the second one.
template <typename T>
constexpr T MinOf(const T& a, const T& b) {
  return a < b ? a : b;
}
// Mixed number types compare as doubles.
constexpr double MaxOf(double a, double b) {
  return MaxOf<double>(a, b);
}
constexpr double MinOf(double a, double b) {
  return MinOf<double>(a, b);
}

}  // namespace grovix
