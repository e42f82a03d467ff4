#include "engine/display_mask.h"

#include <clocale>
#include <cmath>

#include "engine/decimal_rounding.h"

namespace grovix {
namespace {

bool IsDigitPlace(char c) {
  return c == '0' || c == '#';
}

// A non-negative value rounded to a number of decimals, as decimal digit texts.
struct RoundedDigits {
  std::string whole;     // integer digits without leading zeros ("" for 0)
  std::string fraction;  // exactly `decimals` digits
};

// Rounds |value| to `decimals` places (see RoundDecimal) as digit texts.
RoundedDigits RoundedDigitTexts(double value, int decimals) {
  const RoundedDecimal rounded = RoundDecimal(value, decimals);
  std::string all = rounded.kept == 0 ? std::string() : std::to_string(rounded.kept);
  all.append(static_cast<std::size_t>(rounded.zeros), '0');
  if (static_cast<int>(all.size()) < decimals) {
    all.insert(0, static_cast<std::size_t>(decimals) - all.size(), '0');
  }
  RoundedDigits result;
  result.whole = all.substr(0, all.size() - static_cast<std::size_t>(decimals));
  result.fraction = all.substr(all.size() - static_cast<std::size_t>(decimals));
  return result;
}

// Number of digit places in a mask section, and how many of them (from the right of the
// integer section, from the left of the fraction section) must always show a digit.
struct SectionPlaces {
  int places = 0;
  int forced = 0;
};

SectionPlaces IntegerPlaces(const std::string& section) {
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

SectionPlaces FractionPlaces(const std::string& section) {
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

std::string DecimalSeparator() {
  const std::lconv* conv = std::localeconv();
  if (conv == nullptr || conv->decimal_point == nullptr || conv->decimal_point[0] == '\0') {
    return ".";
  }
  return conv->decimal_point;
}

// Places `chars` into the place characters of `section` from the right; the leftmost place
// takes every character left over. Other characters of the section are copied. `onFirst` is
// called just before the first placed character is written, or at the rightmost place when
// nothing is placed.
template <typename IsPlace, typename OnFirst>
void FillPlaces(const std::string& section, const std::string& chars, IsPlace isPlace,
                OnFirst onFirst, std::string& out) {
  int places = 0;
  for (char c : section) {
    places += isPlace(c) ? 1 : 0;
  }
  const int count = static_cast<int>(chars.size());
  int place = 0;
  for (char c : section) {
    if (!isPlace(c)) {
      out += c;
      continue;
    }
    const int fromRight = places - 1 - place;  // 0 for the rightmost place
    const int last = count - fromRight;        // chars [first, last) go here
    const int first = place == 0 ? 0 : last - 1;
    if (last > 0) {
      onFirst();
      out.append(chars, static_cast<std::size_t>(first), static_cast<std::size_t>(last - first));
    } else if (fromRight == 0) {
      onFirst();  // no digit at all: the number would have begun here
    }
    ++place;
  }
}

}  // namespace

std::string FormatMask(double Value, const std::string& Mask) {
  if (!std::isfinite(Value)) {
    return std::isnan(Value) ? "NaN" : (Value < 0 ? "-Infinity" : "Infinity");
  }
  const std::size_t dot = Mask.find('.');
  const std::string intMask = Mask.substr(0, dot);
  const std::string fracMask = dot == std::string::npos ? "" : Mask.substr(dot + 1);
  const SectionPlaces ip = IntegerPlaces(intMask);
  const SectionPlaces fp = FractionPlaces(fracMask);

  RoundedDigits rounded = RoundedDigitTexts(Value, fp.places);
  // A negative value keeps its sign even when it rounds to zero (-0.04 under "0.0" is "-0.0").
  const bool negative = Value < 0;
  std::string whole = rounded.whole;
  if (static_cast<int>(whole.size()) < ip.forced) {
    whole.insert(0, static_cast<std::size_t>(ip.forced) - whole.size(), '0');
  }
  std::string fraction = rounded.fraction;
  while (static_cast<int>(fraction.size()) > fp.forced && fraction.back() == '0') {
    fraction.pop_back();
  }

  std::string out;
  std::size_t signAt = std::string::npos;
  auto markSign = [&] {
    if (signAt == std::string::npos) {
      signAt = out.size();
    }
  };
  if (ip.places == 0 && !whole.empty()) {
    out += intMask;
    markSign();
    out += whole;
  } else {
    FillPlaces(intMask, whole, IsDigitPlace, markSign, out);
  }
  if (dot != std::string::npos) {
    markSign();
    out += DecimalSeparator();
    std::size_t next = 0;
    for (char c : fracMask) {
      if (!IsDigitPlace(c)) {
        out += c;
      } else if (next < fraction.size()) {
        out += fraction[next++];
      }
    }
  }
  if (negative && signAt != std::string::npos) {
    out.insert(signAt, 1, '-');
  }
  return out;
}

std::string FormatMask(const std::string& Value, const std::string& Mask) {
  if (Mask.find('&') == std::string::npos) {
    return Value + Mask;
  }
  std::string out;
  FillPlaces(
      Mask, Value, [](char c) { return c == '&'; }, [] {}, out);
  return out;
}

namespace {

std::string RightAlign(const std::string& formatted, const std::string& Mask) {
  const std::string padded = std::string(23, ' ') + formatted;
  const std::size_t width = Mask.size();
  if (padded.size() >= width) {
    return padded.substr(padded.size() - width);
  }
  return std::string(width - padded.size(), ' ') + padded;
}

}  // namespace

std::string FormatRight(double Value, const std::string& Mask) {
  return RightAlign(FormatMask(Value, Mask), Mask);
}

std::string FormatRight(const std::string& Value, const std::string& Mask) {
  return RightAlign(FormatMask(Value, Mask), Mask);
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
