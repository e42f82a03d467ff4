#include "engine/display_mask.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/decimal_rounding.h"

namespace grovix {
namespace {

// The decimal separator of the locale's numbers.
const char* DecimalSeparator() {
  const std::lconv* conv = std::localeconv();
  if (conv == nullptr || conv->decimal_point == nullptr || conv->decimal_point[0] == '\0') {
    return ".";
  }
  return conv->decimal_point;
}

// Places `count` characters, chars(0) to chars(count - 1), into the place characters of
// `section` from the right; the leftmost place takes every character left over. Other characters
// of the section are copied. `onFirst` is called just before the first placed character is
// written, or at the rightmost place when nothing is placed.
template <typename IsPlace, typename Chars, typename OnFirst>
void FillPlaces(std::string_view section, int count, Chars chars, IsPlace isPlace, OnFirst onFirst,
                std::string& out) {
  int places = 0;
  for (char c : section) {
    places += isPlace(c) ? 1 : 0;
  }
  int place = 0;
  for (char c : section) {
    if (!isPlace(c)) {
      out += c;
      continue;
    }
    const int fromRight = places - 1 - place;  // 0 for the rightmost place
    const int last = count - fromRight;        // characters [first, last) go here
    const int first = place == 0 ? 0 : last - 1;
    if (last > 0) {
      onFirst();
      for (int n = first; n < last; ++n) {
        out += chars(n);
      }
    } else if (fromRight == 0) {
      onFirst();  // no digit at all: the number would have begun here
    }
    ++place;
  }
}

// The digits of a rounded value: `kept` in decimal followed by `zeros` zeros, split into the
// whole part and `decimals` fraction digits (zeros in front when there are fewer digits).
class RoundedDigits {
 public:
  RoundedDigits(const RoundedDecimal& rounded, int decimals) : decimals_(decimals) {
    if (rounded.kept != 0) {
      keptLength_ =
          static_cast<int>(std::to_chars(kept_, kept_ + sizeof kept_, rounded.kept).ptr - kept_);
    }
    length_ = keptLength_ + rounded.zeros;
  }
  // Integer digits, without leading zeros (none for a value below 1).
  int WholeCount() const { return length_ > decimals_ ? length_ - decimals_ : 0; }
  char Whole(int n) const { return Digit(n); }
  // Fraction digit n, 0 to decimals - 1.
  char Fraction(int n) const { return Digit(length_ - decimals_ + n); }

 private:
  char Digit(int n) const { return n < 0 || n >= keptLength_ ? '0' : kept_[n]; }
  char kept_[20] = {};
  int keptLength_ = 0;
  int length_ = 0;
  int decimals_;
};

// Whole digits with leading zeros up to the forced places, and the number of fraction digits
// shown: without trailing zeros beyond the forced places.
struct ShownDigits {
  int leadingZeros = 0;
  int whole = 0;
  int fraction = 0;
};

ShownDigits DigitsShown(const RoundedDigits& digits, const DisplayMask& mask) {
  ShownDigits shown;
  const int wholeCount = digits.WholeCount();
  shown.leadingZeros = mask.WholeForced() > wholeCount ? mask.WholeForced() - wholeCount : 0;
  shown.whole = wholeCount + shown.leadingZeros;
  shown.fraction = mask.FractionPlaces();
  while (shown.fraction > mask.FractionForced() && digits.Fraction(shown.fraction - 1) == '0') {
    --shown.fraction;
  }
  return shown;
}

// Appends Value under the mask (FormatMask) to `out`.
void AppendMasked(double Value, const DisplayMask& mask, std::string& out) {
  if (!std::isfinite(Value)) {
    out += std::isnan(Value) ? "NaN" : (Value < 0 ? "-Infinity" : "Infinity");
    return;
  }
  const RoundedDigits digits(RoundDecimal(Value, mask.FractionPlaces()), mask.FractionPlaces());
  const ShownDigits shown = DigitsShown(digits, mask);
  auto whole = [&](int n) {
    return n < shown.leadingZeros ? '0' : digits.Whole(n - shown.leadingZeros);
  };
  // A negative value keeps its sign even when it rounds to zero (-0.04 under "0.0" is "-0.0"); the
  // sign stands right before the first digit or the point.
  bool signWritten = Value >= 0;
  auto writeSign = [&] {
    if (!signWritten) {
      out += '-';
      signWritten = true;
    }
  };
  if (mask.WholePlaces() == 0 && shown.whole > 0) {
    out += mask.WholeSection();
    writeSign();
    for (int n = 0; n < shown.whole; ++n) {
      out += whole(n);
    }
  } else {
    FillPlaces(mask.WholeSection(), shown.whole, whole, DisplayMask::IsDigitPlace, writeSign, out);
  }
  if (mask.HasPoint()) {
    writeSign();
    out += DecimalSeparator();
    int next = 0;
    for (char c : mask.FractionSection()) {
      if (!DisplayMask::IsDigitPlace(c)) {
        out += c;
      } else if (next < shown.fraction) {
        out += digits.Fraction(next++);
      }
    }
  }
}

// FormatRight under a plain mask, built from its right end in one pass and appended at once: the
// trailing text, the fraction digits shown, the point, the whole digits, the sign, the leading
// text, and blanks up to the mask's width; a longer cell loses its leftmost characters. False,
// with nothing written, when the digits run past the 15-digit form or the cell would not fit.
bool AppendPlain(std::string& line, double Value, const DisplayMask& mask) {
  constexpr int kMostDecimals = 19;
  const int decimals = mask.FractionPlaces();
  const std::string_view leading = mask.Leading();
  const std::string_view trailing = mask.Trailing();
  const std::size_t width = mask.Text().size();
  const std::string_view separator = mask.HasPoint() ? DecimalSeparator() : "";
  char cell[160];
  // Room for blanks, the texts, the point, a sign, 20 whole digits and the fraction digits.
  if (decimals > kMostDecimals ||
      width + width + separator.size() + 21 + kMostDecimals > sizeof cell) {
    return false;
  }
  const RoundedDecimal rounded = RoundDecimal(Value, decimals);
  if (rounded.zeros != 0) {
    return false;
  }
  char* const end = cell + sizeof cell;
  char* at = end;
  // Texts of a character or two: copied in place rather than through the library.
  auto putBefore = [&at](std::string_view text) {
    for (std::size_t n = text.size(); n > 0; --n) {
      *--at = text[n - 1];
    }
  };
  putBefore(trailing);

  std::uint64_t whole = rounded.kept;
  char fraction[kMostDecimals];
  for (int n = decimals - 1; n >= 0; --n) {
    fraction[n] = static_cast<char>('0' + whole % 10);
    whole /= 10;
  }
  int fractionShown = decimals;
  while (fractionShown > mask.FractionForced() && fraction[fractionShown - 1] == '0') {
    --fractionShown;
  }
  putBefore(std::string_view(fraction, static_cast<std::size_t>(fractionShown)));
  putBefore(separator);

  int wholeShown = 0;
  for (; whole != 0; whole /= 10, ++wholeShown) {
    *--at = static_cast<char>('0' + whole % 10);
  }
  for (; wholeShown < mask.WholeForced(); ++wholeShown) {
    *--at = '0';
  }
  if (Value < 0) {
    *--at = '-';
  }
  // Leading blanks are the same as the padding in front of the cell.
  if (!mask.LeadingBlank()) {
    putBefore(leading);
  }
  const std::size_t length = static_cast<std::size_t>(end - at);
  if (length < width) {
    std::memset(end - width, ' ', width - length);
  }
  line.append(end - width, width);
  return true;
}

void AppendMasked(const std::string& Value, std::string_view Mask, std::string& out) {
  if (Mask.find('&') == std::string_view::npos) {
    out += Value;
    out += Mask;
    return;
  }
  FillPlaces(
      Mask, static_cast<int>(Value.size()),
      [&Value](int n) { return Value[static_cast<std::size_t>(n)]; },
      [](char c) { return c == '&'; }, [] {}, out);
}

// Right-aligns what was appended to `line` from `start` in exactly the mask's width: blanks in
// front of a shorter text, a longer one loses its leftmost characters.
void RightAlignFrom(std::string& line, std::size_t start, std::string_view Mask) {
  const std::size_t length = line.size() - start;
  const std::size_t width = Mask.size();
  if (length < width) {
    line.insert(start, width - length, ' ');
  } else if (length > width) {
    line.erase(start, length - width);
  }
}

}  // namespace

std::string FormatMask(double Value, std::string_view Mask) {
  std::string out;
  AppendMasked(Value, DisplayMask(Mask), out);
  return out;
}

std::string FormatMask(const std::string& Value, std::string_view Mask) {
  std::string out;
  AppendMasked(Value, Mask, out);
  return out;
}

void AppendFormatRight(std::string& Line, double Value, const DisplayMask& Mask) {
  if (Mask.Plain() && std::isfinite(Value) && AppendPlain(Line, Value, Mask)) {
    return;
  }
  const std::size_t start = Line.size();
  AppendMasked(Value, Mask, Line);
  RightAlignFrom(Line, start, Mask.Text());
}

std::string FormatRight(double Value, std::string_view Mask) {
  std::string out;
  AppendFormatRight(out, Value, DisplayMask(Mask));
  return out;
}

std::string FormatRight(const std::string& Value, std::string_view Mask) {
  std::string out;
  AppendMasked(Value, Mask, out);
  RightAlignFrom(out, 0, Mask);
  return out;
}

std::string CenterText(const std::string& Text, std::int16_t Width) {
  const std::size_t start = Text.find_first_not_of(' ');
  const int trimmed =
      start == std::string::npos ? 0 : static_cast<int>(Text.find_last_not_of(' ') - start + 1);
  const int d = Width - trimmed;
  const int r = d / 2 > 0 ? d / 2 : 0;  // C++ division drops the fraction toward zero
  const int l = d % 2 != 0 ? r + 1 : r;
  return std::string(static_cast<std::size_t>(l), ' ') + Text +
         std::string(static_cast<std::size_t>(r), ' ');
}

}  // namespace grovix
