#pragma once

#include <cstdint>
#include <string>
#include <string_view>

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

}  // namespace grovix
