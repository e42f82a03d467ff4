#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace grovix {

// A text of exactly N characters once it is set (shorter texts are padded with blanks on the
// right, longer ones cut), empty while cleared. Plain data, so records holding it copy whole.
template <std::size_t N>
class FixedText {
 public:
  FixedText() = default;
  FixedText(std::string_view text) { Set(text); }  // NOLINT: assigned like a string

  FixedText& operator=(std::string_view text) {
    Set(text);
    return *this;
  }
  void Set(std::string_view text) {
    chars_.fill(' ');
    for (std::size_t k = 0; k < N && k < text.size(); ++k) {
      chars_[k] = text[k];
    }
    set_ = true;
  }
  void Clear() {
    chars_.fill(' ');
    set_ = false;
  }
  std::string Str() const { return set_ ? std::string(chars_.data(), N) : std::string(); }
  bool Empty() const { return !set_; }
  bool operator==(const FixedText&) const = default;
  bool operator==(std::string_view text) const { return Str() == text; }

 private:
  std::array<char, N> chars_{};
  bool set_ = false;
};

}  // namespace grovix
