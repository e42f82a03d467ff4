#include "engine/services/display_mask.h"

#include <clocale>
#include <cmath>

#include "engine/services/decimal_rounding.h"

namespace grovix {
namespace {

bool IsDigitPlace(char c) {
  return c == '0' || c == '#';
}

// The decimal separator of the locale's numbers, as the masks write the point.
std::string_view DecimalSeparator() {
  const std::lconv* conv = std::localeconv();
  if (conv == nullptr || conv->decimal_point == nullptr || conv->decimal_point[0] == '\0') {
    return ".";
  }
  return conv->decimal_point;
}

// Digit places of a mask section, and how many of them always show a digit.
struct SectionPlaces {
  int places = 0;
  int forced = 0;
};

// Before the point: the places from the first "0" on are forced.
SectionPlaces WholePlaces(std::string_view section) {
  SectionPlaces s;
  bool seenZero = false;
  for (char c : section) {
    if (IsDigitPlace(c)) {
      ++s.places;
      seenZero = seenZero || c == '0';
      s.forced += seenZero ? 1 : 0;
    }
  }
  return s;
}

// After the point: the places up to the last "0" are forced.
SectionPlaces FractionPlaces(std::string_view section) {
  SectionPlaces s;
  for (char c : section) {
    if (IsDigitPlace(c)) {
      ++s.places;
      s.forced = c == '0' ? s.places : s.forced;
    }
  }
  return s;
}

// Places `chars` into the place characters of `section` from the right; the leftmost place
// takes every character left over. Other characters of the section are copied. `onFirst` is
// called just before the first placed character is written, or at the rightmost place when
// nothing is placed.
template <typename IsPlace, typename OnFirst>
void FillPlaces(std::string_view section, const std::string& chars, IsPlace isPlace,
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

// Exactly `width` characters: blanks in front of a shorter text, a longer one loses its
// leftmost characters.
std::string RightAligned(std::string text, std::size_t width) {
  if (text.size() < width) {
    text.insert(0, width - text.size(), ' ');
  } else {
    text.erase(0, text.size() - width);
  }
  return text;
}

}  // namespace

std::string FormatMask(double Value, std::string_view Mask) {
  if (!std::isfinite(Value)) {
    return std::isnan(Value) ? "NaN" : (Value < 0 ? "-Infinity" : "Infinity");
  }
  const std::size_t dot = Mask.find('.');
  const std::string_view wholeMask = Mask.substr(0, dot);
  const std::string_view fractionMask =
      dot == std::string_view::npos ? std::string_view() : Mask.substr(dot + 1);
  const SectionPlaces wholePlaces = WholePlaces(wholeMask);
  const SectionPlaces fractionPlaces = FractionPlaces(fractionMask);

  RoundedDigits rounded = RoundDecimal(Value, fractionPlaces.places);
  std::string& whole = rounded.whole;
  if (static_cast<int>(whole.size()) < wholePlaces.forced) {
    whole.insert(0, static_cast<std::size_t>(wholePlaces.forced) - whole.size(), '0');
  }
  std::string& fraction = rounded.fraction;
  while (static_cast<int>(fraction.size()) > fractionPlaces.forced && fraction.back() == '0') {
    fraction.pop_back();
  }

  std::string out;
  // A negative value keeps its sign even when it rounds to zero (-0.04 under "0.0" is "-0.0"); the
  // sign stands right before the first digit or the point.
  bool signWritten = !(Value < 0);
  auto writeSign = [&] {
    if (!signWritten) {
      out += '-';
      signWritten = true;
    }
  };
  if (wholePlaces.places == 0 && !whole.empty()) {
    out += wholeMask;
    writeSign();
    out += whole;
  } else {
    FillPlaces(wholeMask, whole, IsDigitPlace, writeSign, out);
  }
  if (dot != std::string_view::npos) {
    writeSign();
    out += DecimalSeparator();
    std::size_t next = 0;
    for (char c : fractionMask) {
      if (!IsDigitPlace(c)) {
        out += c;
      } else if (next < fraction.size()) {
        out += fraction[next++];
      }
    }
  }
  return out;
}

std::string FormatMask(const std::string& Value, std::string_view Mask) {
  if (Mask.find('&') == std::string_view::npos) {
    return Value + std::string(Mask);
  }
  std::string out;
  FillPlaces(
      Mask, Value, [](char c) { return c == '&'; }, [] {}, out);
  return out;
}

std::string FormatRight(double Value, std::string_view Mask) {
  return RightAligned(FormatMask(Value, Mask), Mask.size());
}

std::string FormatRight(const std::string& Value, std::string_view Mask) {
  return RightAligned(FormatMask(Value, Mask), Mask.size());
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
