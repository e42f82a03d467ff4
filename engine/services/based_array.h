#pragma once

#include <array>
#include <cstddef>

#include "engine/services/checked_math.h"

namespace grovix {

// A fixed array indexed from Lo to Hi inclusive; an index outside raises "Subscript out of range".
template <typename T, int Lo, int Hi>
class BasedArray {
 public:
  static constexpr int kLower = Lo;
  static constexpr int kUpper = Hi;

  T& operator[](long index) {
    CheckIndex(index, Lo, Hi);
    return items_[static_cast<std::size_t>(index - Lo)];
  }
  const T& operator[](long index) const {
    CheckIndex(index, Lo, Hi);
    return items_[static_cast<std::size_t>(index - Lo)];
  }
  void Fill(const T& value) { items_.fill(value); }

  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  bool operator==(const BasedArray&) const = default;

 private:
  std::array<T, static_cast<std::size_t>(Hi - Lo + 1)> items_{};
};

}  // namespace grovix
