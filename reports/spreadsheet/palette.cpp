/*
 * Converts between "RRGGBB" text and two colour forms: indexes into a fixed 64-entry table, and
 * colour values that keep red in the low byte. All text goes through Hex and ParseHex, which write
 * six capital hex digits and accept exactly six hex digits in either case.
 */
#include "reports/spreadsheet/palette.h"

#include <array>
#include <cctype>
#include <charconv>

namespace grovix::sheet {

namespace {

// The eight fixed colours, then the classic 56-colour palette, as 0xRRGGBB.
constexpr std::array<std::uint32_t, kIndexedColors> kIndexed = {
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF,
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF,
    0x800000, 0x008000, 0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080,
    0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF, 0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF,
    0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000, 0x008080, 0x0000FF,
    0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,
    0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696,
    0x003366, 0x339966, 0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333};

std::string Hex(std::uint32_t rgb) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string text(6, '0');
  // The text is filled from the right, one nibble per digit; any bits above the sixth digit are
  // dropped.
  for (int i = 5; i >= 0; --i, rgb >>= 4) {
    text[static_cast<std::size_t>(i)] = kDigits[rgb & 0xF];
  }
  return text;
}

std::optional<std::uint32_t> ParseHex(const std::string& hex) {
  if (hex.size() != 6) {
    return std::nullopt;
  }
  std::uint32_t rgb = 0;
  // A sign or any character that is not a hex digit stops from_chars early or fails it, and either
  // way the text is refused.
  auto result = std::from_chars(hex.data(), hex.data() + hex.size(), rgb, 16);
  if (result.ec != std::errc() || result.ptr != hex.data() + hex.size()) {
    return std::nullopt;
  }
  return rgb;
}

}  // namespace

std::string IndexedColorHex(int indexed) {
  if (indexed < 0 || indexed >= kIndexedColors) {
    // Any index outside 0 to 63 gives "000000".
    return Hex(0);
  }
  return Hex(kIndexed[static_cast<std::size_t>(indexed)]);
}

std::optional<int> IndexedColorOf(const std::string& hex) {
  auto rgb = ParseHex(hex);
  if (!rgb) {
    return std::nullopt;
  }
  // The table repeats colours (indexes 0 to 7 again at 8 to 15, and others further on), so the
  // lowest index wins: "FF0000" gives 2, never 10.
  for (std::size_t i = 0; i < kIndexed.size(); ++i) {
    if (kIndexed[i] == *rgb) {
      return static_cast<int>(i);
    }
  }
  return std::nullopt;
}

std::string ColorValueHex(long color) {
  // Red is in the low byte of the value, so 255 gives "FF0000" and 16711680 gives "0000FF";
  // ColorValueOf below reverses this.
  std::uint32_t value = static_cast<std::uint32_t>(color);
  std::uint32_t red = value & 0xFF;
  std::uint32_t green = (value >> 8) & 0xFF;
  std::uint32_t blue = (value >> 16) & 0xFF;
  return Hex((red << 16) | (green << 8) | blue);
}

std::optional<long> ColorValueOf(const std::string& hex) {
  auto rgb = ParseHex(hex);
  if (!rgb) {
    return std::nullopt;
  }
  std::uint32_t red = (*rgb >> 16) & 0xFF;
  std::uint32_t green = (*rgb >> 8) & 0xFF;
  std::uint32_t blue = *rgb & 0xFF;
  return static_cast<long>(red | (green << 8) | (blue << 16));
}

}  // namespace grovix::sheet
