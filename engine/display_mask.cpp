#include "engine/display_mask.h"

#include <charconv>
#include <clocale>
#include <cmath>

#include "engine/decimal_rounding.h"

namespace grovix {
namespace {

bool IsDigitPlace(char c) {
  return c == '0' || c == '#';
}

// Number of digit places in a mask section, and how many of them (from the right of the
// integer section, from the left of the fraction section) must always show a digit.
struct SectionPlaces {
  int places = 0;
  int forced = 0;
};

SectionPlaces IntegerPlaces(std::string_view section) {
  SectionPlaces s;
  bool seenZero = false;
  for (char c : section) {
    if (!IsDigitPlace(c)) {
      continue;
    }
    ++s.places;
    seenZero = seenZero || c == '0';
    if (seenZero) {
      ++s.forced;
    }
  }
  return s;
}

SectionPlaces FractionPlaces(std::string_view section) {
  SectionPlaces s;
  for (char c : section) {
    if (IsDigitPlace(c)) {
      ++s.places;
      if (c == '0') {
        s.forced = s.places;
      }
    }
  }
  return s;
}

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

// Appends Value under the mask (FormatMask) to `out`.
void AppendMasked(double Value, std::string_view Mask, std::string& out) {
  if (!std::isfinite(Value)) {
    out += std::isnan(Value) ? "NaN" : (Value < 0 ? "-Infinity" : "Infinity");
    return;
  }
  const std::size_t dot = Mask.find('.');
  const std::string_view intMask = Mask.substr(0, dot);
  const std::string_view fracMask =
      dot == std::string_view::npos ? std::string_view() : Mask.substr(dot + 1);
  const SectionPlaces ip = IntegerPlaces(intMask);
  const SectionPlaces fp = FractionPlaces(fracMask);

  const RoundedDigits digits(RoundDecimal(Value, fp.places), fp.places);
  // Whole digits with leading zeros up to the forced places; fraction digits without trailing
  // zeros beyond the forced places.
  const int wholeCount = digits.WholeCount();
  const int leadingZeros = ip.forced > wholeCount ? ip.forced - wholeCount : 0;
  const int wholeShown = wholeCount + leadingZeros;
  auto whole = [&](int n) { return n < leadingZeros ? '0' : digits.Whole(n - leadingZeros); };
  int fractionShown = fp.places;
  while (fractionShown > fp.forced && digits.Fraction(fractionShown - 1) == '0') {
    --fractionShown;
  }

  // A negative value keeps its sign even when it rounds to zero (-0.04 under "0.0" is "-0.0"); the
  // sign stands right before the first digit or the point.
  bool signWritten = Value >= 0;
  auto writeSign = [&] {
    if (!signWritten) {
      out += '-';
      signWritten = true;
    }
  };
  if (ip.places == 0 && wholeShown > 0) {
    out += intMask;
    writeSign();
    for (int n = 0; n < wholeShown; ++n) {
      out += whole(n);
    }
  } else {
    FillPlaces(intMask, wholeShown, whole, IsDigitPlace, writeSign, out);
  }
  if (dot != std::string_view::npos) {
    writeSign();
    out += DecimalSeparator();
    int next = 0;
    for (char c : fracMask) {
      if (!IsDigitPlace(c)) {
        out += c;
      } else if (next < fractionShown) {
        out += digits.Fraction(next++);
      }
    }
  }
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
  AppendMasked(Value, Mask, out);
  return out;
}

std::string FormatMask(const std::string& Value, std::string_view Mask) {
  std::string out;
  AppendMasked(Value, Mask, out);
  return out;
}

void AppendFormatRight(std::string& Line, double Value, std::string_view Mask) {
  const std::size_t start = Line.size();
  AppendMasked(Value, Mask, Line);
  RightAlignFrom(Line, start, Mask);
}

std::string FormatRight(double Value, std::string_view Mask) {
  std::string out;
  AppendFormatRight(out, Value, Mask);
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
