#include "engine/display_mask.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/decimal_rounding.h"

namespace grovix {

std::string_view DecimalSeparator() {
  const std::lconv* conv = std::localeconv();
  if (conv == nullptr || conv->decimal_point == nullptr || conv->decimal_point[0] == '\0') {
    return ".";
  }
  return conv->decimal_point;
}

namespace {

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

// Appends Value under the mask (FormatMask) to `out`, with `separator` for the decimal point.
void AppendMasked(double Value, const DisplayMask& mask, std::string_view separator,
                  std::string& out) {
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
    out += separator;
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

// Two-digit groups "00" to "99", for writing whole numbers two digits at a time.
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The longest mask, and decimal separator, that PutPlain lays out in its scratch cell.
constexpr std::size_t kShortMask = kCellSlack;
constexpr std::size_t kShortSeparator = 4;

// FormatRight under a plain mask of at most kShortMask characters, laid out from the right end of
// a scratch cell of blanks: the trailing text, the fraction digits shown, the point, the whole
// digits, the sign and the leading text; then the mask's width of it is copied to `out`. False,
// with nothing written, when the rounding needs more than the 15-digit form's digits or the cell
// would be longer than the mask.
bool PutPlain(char* out, double Value, const DisplayMask& mask, std::string_view separator) {
  const std::size_t width = mask.Text().size();
  if (width > kShortMask || separator.size() > kShortSeparator) {
    return false;
  }
  const int decimals = mask.FractionPlaces();  // at most the mask's width
  RoundedDecimal rounded;
  if (!RoundDecimalClearOfHalf(std::fabs(Value), decimals, rounded)) {
    rounded = RoundDecimal(Value, decimals);
    if (rounded.zeros != 0) {
      return false;
    }
  }
  // At most 20 whole digits, the mask's places and texts, a separator and a sign end at kEnd.
  constexpr std::size_t kEnd = 48;
  char scratch[kEnd + kShortMask];
  std::memset(scratch + kEnd - 2 * kShortMask, ' ', 3 * kShortMask);
  char* at = scratch + kEnd;
  auto putBefore = [&at](std::string_view text) {
    for (std::size_t n = text.size(); n > 0; --n) {
      *--at = text[n - 1];
    }
  };
  putBefore(mask.Trailing());
  std::uint64_t whole = rounded.kept;
  if (mask.HasPoint()) {
    // The fraction digits shown stop at the last non-zero digit or the last forced place.
    char* const fractionEnd = at;
    for (int n = 0; n < decimals; ++n) {
      *--at = static_cast<char>('0' + whole % 10);
      whole /= 10;
    }
    const char* const forcedEnd = at + mask.FractionForced();
    char* shownEnd = fractionEnd;
    while (shownEnd > forcedEnd && shownEnd[-1] == '0') {
      --shownEnd;
    }
    // Move the fraction shown right, over the zeros dropped, and put the point before it.
    const std::size_t dropped = static_cast<std::size_t>(fractionEnd - shownEnd);
    if (dropped > 0) {
      std::memmove(at + dropped, at, static_cast<std::size_t>(shownEnd - at));
      std::memset(at, ' ', dropped);
      at += dropped;
    }
    putBefore(separator);
  }
  char* const digitsEnd = at;
  for (; whole >= 100; whole /= 100) {
    const std::size_t pair = static_cast<std::size_t>(whole % 100) * 2;
    *--at = kDigitPairs[pair + 1];
    *--at = kDigitPairs[pair];
  }
  if (whole >= 10) {
    *--at = kDigitPairs[whole * 2 + 1];
    *--at = kDigitPairs[whole * 2];
  } else if (whole > 0) {
    *--at = static_cast<char>('0' + whole);
  }
  for (int n = static_cast<int>(digitsEnd - at); n < mask.WholeForced(); ++n) {
    *--at = '0';
  }
  if (Value < 0) {
    *--at = '-';
  }
  if (!mask.LeadingBlank()) {
    putBefore(mask.Leading());
  }
  if (static_cast<std::size_t>(scratch + kEnd - at) > width) {
    return false;
  }
  std::memcpy(out, scratch + kEnd - width, kShortMask);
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
  AppendMasked(Value, DisplayMask(Mask), DecimalSeparator(), out);
  return out;
}

std::string FormatMask(const std::string& Value, std::string_view Mask) {
  std::string out;
  AppendMasked(Value, Mask, out);
  return out;
}

char* PutFormatRight(char* out, double Value, const DisplayMask& Mask, std::string_view Separator) {
  const std::size_t width = Mask.Text().size();
  if (Mask.Plain() && std::isfinite(Value) && PutPlain(out, Value, Mask, Separator)) {
    return out + width;
  }
  std::string cell;
  AppendMasked(Value, Mask, Separator, cell);
  RightAlignFrom(cell, 0, Mask.Text());
  std::memcpy(out, cell.data(), width);
  return out + width;
}

void AppendFormatRight(std::string& Line, double Value, const DisplayMask& Mask) {
  const std::size_t start = Line.size();
  Line.resize(start + Mask.Text().size() + kCellSlack);
  char* const end = PutFormatRight(Line.data() + start, Value, Mask, DecimalSeparator());
  Line.resize(static_cast<std::size_t>(end - Line.data()));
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
  std::string centred;
  centred.reserve(static_cast<std::size_t>(l) + Text.size() + static_cast<std::size_t>(r));
  centred.append(static_cast<std::size_t>(l), ' ').append(Text);
  centred.append(static_cast<std::size_t>(r), ' ');
  return centred;
}

}  // namespace grovix
