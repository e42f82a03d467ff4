#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/decimal_rounding.h"

// Display masks of the report cells: a value formatted with a mask and right-aligned in exactly
// the mask's width, and texts centred in a field of blanks.
namespace grovix {

// Formats Value with the display mask ("0" a digit place always shown, "#" a digit place shown
// only when significant, "." the decimal point written with the locale's separator, rounding
// halves away from zero, every other character copied) and returns exactly Len(Mask)
// characters: shorter results are padded with blanks on the left, longer ones lose their
// leftmost characters. A negative value's minus sign stands right before its first digit.
std::string FormatRight(double Value, std::string_view Mask);
// Whole numbers (ages, class numbers, 16-bit counts) format as the same number.
inline std::string FormatRight(int Value, std::string_view Mask) {
  return FormatRight(static_cast<double>(Value), Mask);
}

// The same for a text under a text mask, "&" being one character place (filled from the
// right; characters beyond the places stand at the leftmost place).
std::string FormatRight(const std::string& Value, std::string_view Mask);

// Centres Text in Width: d = Width minus the length of Text without its outer blanks;
// r = max(0, d / 2 with the fraction dropped) blanks go on the right and r + 1 on the left when
// d is odd (r when even). Text itself is returned as passed in, never cut.
std::string CenterText(const std::string& Text, std::int16_t Width);

// The mask's formatted value before right-alignment (no padding, no truncation).
std::string FormatMask(double Value, std::string_view Mask);
std::string FormatMask(const std::string& Value, std::string_view Mask);

// A display mask read once: its sections and digit places, for cells written many times over.
// It refers to the mask's text, which must outlive it (a literal for the report's masks).
class DisplayMask {
 public:
  constexpr DisplayMask(std::string_view Mask) : text_(Mask) { Read(); }

  std::string_view Text() const { return text_; }
  bool HasPoint() const { return dot_ >= 0; }
  // The mask before the point (all of it without a point) and after it.
  std::string_view WholeSection() const {
    return HasPoint() ? text_.substr(0, static_cast<std::size_t>(dot_)) : text_;
  }
  std::string_view FractionSection() const {
    return HasPoint() ? text_.substr(static_cast<std::size_t>(dot_) + 1) : std::string_view();
  }
  // Digit places before and after the point, and how many of them always show a digit: the
  // whole places from the first "0" on, the fraction places up to the last "0".
  int WholePlaces() const { return wholePlaces_; }
  int WholeForced() const { return wholeForced_; }
  int FractionPlaces() const { return fractionPlaces_; }
  int FractionForced() const { return fractionForced_; }
  // A plain mask is text, at least one whole place, the whole places side by side, the point
  // and its places right after them (when there is a point), and text: "     ##0.0 ".
  bool Plain() const { return plain_; }
  std::string_view Leading() const { return leading_; }
  std::string_view Trailing() const { return trailing_; }
  // The leading text is blanks only (or nothing).
  bool LeadingBlank() const { return leadingBlank_; }
  // A plain mask of at most 16 characters whose leading and trailing texts are blanks only: the
  // masks of the report tables' cells ("     ##0.0 ").
  bool TableCell() const { return tableCell_; }

  static constexpr bool IsDigitPlace(char c) { return c == '0' || c == '#'; }

 private:
  constexpr void Read() {
    for (std::size_t n = 0; n < text_.size() && dot_ < 0; ++n) {
      dot_ = text_[n] == '.' ? static_cast<int>(n) : -1;
    }
    bool seenZero = false;
    bool sideBySide = true;
    int first = -1;
    int last = -1;
    for (int n = 0; n < static_cast<int>(text_.size()); ++n) {
      const char c = text_[static_cast<std::size_t>(n)];
      if (!IsDigitPlace(c)) {
        continue;
      }
      // Places follow each other, only the point may stand between a whole and a fraction place.
      sideBySide = sideBySide && (last < 0 || last == n - 1 || (dot_ == n - 1 && last == n - 2));
      first = first < 0 ? n : first;
      last = n;
      if (dot_ < 0 || n < dot_) {
        ++wholePlaces_;
        seenZero = seenZero || c == '0';
        wholeForced_ += seenZero ? 1 : 0;
      } else {
        ++fractionPlaces_;
        fractionForced_ = c == '0' ? fractionPlaces_ : fractionForced_;
      }
    }
    plain_ = wholePlaces_ > 0 && sideBySide && (dot_ < 0 || dot_ == first + wholePlaces_);
    if (plain_) {
      leading_ = text_.substr(0, static_cast<std::size_t>(first));
      leadingBlank_ = leading_.find_first_not_of(' ') == std::string_view::npos;
      trailing_ = text_.substr(
          static_cast<std::size_t>(fractionPlaces_ == 0 && dot_ >= 0 ? dot_ : last) + 1);
      tableCell_ = leadingBlank_ && text_.size() <= 16 &&
                   trailing_.find_first_not_of(' ') == std::string_view::npos;
    }
  }

  std::string_view text_;
  int dot_ = -1;
  int wholePlaces_ = 0;
  int wholeForced_ = 0;
  int fractionPlaces_ = 0;
  int fractionForced_ = 0;
  bool plain_ = false;
  std::string_view leading_;
  bool leadingBlank_ = false;
  bool tableCell_ = false;
  std::string_view trailing_;
};

// The decimal separator of the locale's numbers, as the masks write the point. Valid until the
// locale changes; a row of cells asks for it once.
std::string_view DecimalSeparator();

// Room past a cell's end that PutFormatRight may fill with blanks before the next cell is written.
inline constexpr std::size_t kCellSlack = 16;

// Writes FormatRight(Value, Mask) into the Len(Mask) characters from `out` on, with `Separator`
// (DecimalSeparator()) for the point, and returns their end. `out` has room for Len(Mask) +
// kCellSlack characters; the ones after the cell are left undefined.
char* PutFormatRight(char* out, double Value, const DisplayMask& Mask, std::string_view Separator);

namespace mask_detail {

// Two-digit groups "00" to "99", for writing whole numbers two digits at a time.
inline constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Powers of ten as whole numbers, 10^0 to 10^16: the most whole digits a table cell holds.
inline constexpr std::uint64_t kWholePowersOf10[] = {1ULL,
                                                     10ULL,
                                                     100ULL,
                                                     1000ULL,
                                                     10000ULL,
                                                     100000ULL,
                                                     1000000ULL,
                                                     10000000ULL,
                                                     100000000ULL,
                                                     1000000000ULL,
                                                     10000000000ULL,
                                                     100000000000ULL,
                                                     1000000000000ULL,
                                                     10000000000000ULL,
                                                     100000000000000ULL,
                                                     1000000000000000ULL,
                                                     10000000000000000ULL};

}  // namespace mask_detail

// PutFormatRight for a mask whose TableCell() holds, written straight into place and kept inline
// for the rows of the report tables: sixteen blanks, then from the end of the number's room the
// fraction digits shown, the point, the whole digits with the forced zeros and the sign. Nullptr,
// with the cell's characters undefined, when the value is not a number whose rounding is clear
// of a half, or does not fit the cell: PutFormatRight then writes it.
[[gnu::always_inline]] inline char* PutTableCell(char* out, double Value, const DisplayMask& Mask,
                                                char Point) {
  using namespace mask_detail;
  const int decimals = Mask.FractionPlaces();
  RoundedDecimal rounded;
  if (!RoundDecimalClearOfHalf(std::fabs(Value), decimals, rounded)) {
    return nullptr;
  }
  std::memcpy(out, "                ", kCellSlack);
  const std::size_t width = Mask.Text().size();
  char* at = out + width - Mask.Trailing().size();
  std::uint64_t whole = rounded.kept;
  if (Mask.HasPoint()) {
    // The fraction digits shown stop at the last non-zero digit or the last forced place.
    char* const fractionEnd = at;
    at -= decimals;
    for (char* digit = fractionEnd; digit != at;) {
      *--digit = static_cast<char>('0' + whole % 10);
      whole /= 10;
    }
    char* shownEnd = fractionEnd;
    while (shownEnd > at + Mask.FractionForced() && shownEnd[-1] == '0') {
      *--shownEnd = ' ';
    }
    if (shownEnd != fractionEnd) {
      // Right-align the digits shown over the zeros dropped.
      const std::ptrdiff_t dropped = fractionEnd - shownEnd;
      std::memmove(at + dropped, at, static_cast<std::size_t>(shownEnd - at));
      std::memset(at, ' ', static_cast<std::size_t>(dropped));
      at += dropped;
    }
    *--at = Point;
  }
  // Room left for the whole digits and the sign.
  const std::ptrdiff_t room = (at - out) - (Value < 0 ? 1 : 0);
  if (Mask.WholeForced() > room || whole >= kWholePowersOf10[room]) {
    return nullptr;
  }
  char* const digitsEnd = at;
  for (; whole >= 100; whole /= 100) {
    const std::size_t pair = static_cast<std::size_t>(whole % 100) * 2;
    at -= 2;
    at[0] = kDigitPairs[pair];
    at[1] = kDigitPairs[pair + 1];
  }
  if (whole >= 10) {
    at -= 2;
    at[0] = kDigitPairs[whole * 2];
    at[1] = kDigitPairs[whole * 2 + 1];
  } else if (whole > 0) {
    *--at = static_cast<char>('0' + whole);
  }
  while (digitsEnd - at < Mask.WholeForced()) {
    *--at = '0';
  }
  if (Value < 0) {
    *--at = '-';
  }
  return out + width;
}

// Appends FormatRight(Value, Mask) to Line.
void AppendFormatRight(std::string& Line, double Value, const DisplayMask& Mask);

}  // namespace grovix
