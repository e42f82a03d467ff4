#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>

// Values of the stem equations that depend only on a coefficient row, a top diameter and a
// diameter class, and not on the tree: worked out at their first use and kept.
namespace grovix {

// One instance of T per thread, made at its first use and released with the thread.
template <typename T>
T& PerThread() {
  thread_local T* instance = nullptr;
  if (instance == nullptr) [[unlikely]] {
    thread_local std::unique_ptr<T> owner = std::make_unique<T>();
    instance = owner.get();
  }
  return *instance;
}

// A value per coefficient row (0 to Rows - 1), top (4 or 8 inches, the tops of the program) and
// class (1 to 36). Get returns the kept value, or works it out with compute() and keeps it; other
// tops and classes are worked out every time. A value that raises an error is not kept.
template <std::size_t Rows>
class ClassTopMemo {
 public:
  ClassTopMemo() { values_.fill(kUnknown); }

  template <typename Compute>
  double Get(std::size_t row, double top, std::int16_t k, Compute compute) {
    const std::size_t t = top == 4.0 ? 0 : top == 8.0 ? 1 : kTops;
    if (t == kTops || k < 1 || k > kClasses || row >= Rows) {
      return compute();
    }
    double& value = values_[(row * kTops + t) * kClasses + static_cast<std::size_t>(k - 1)];
    if (std::isnan(value)) {
      value = compute();
    }
    return value;
  }

 private:
  static constexpr std::size_t kTops = 2;
  static constexpr int kClasses = 36;
  static constexpr double kUnknown = std::numeric_limits<double>::quiet_NaN();
  std::array<double, Rows * kTops * kClasses> values_;
};

}  // namespace grovix
