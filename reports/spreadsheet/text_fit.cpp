#include "reports/spreadsheet/text_fit.h"

#include <algorithm>
#include <cmath>

#include "reports/spreadsheet/cell_style.h"

namespace grovix::sheet {

namespace {

// Advance widths of the printable ASCII characters (blank to tilde) of a common sans-serif face,
// in 1/2048 of its em; a digit is 1303.
constexpr int kAdvances[95] = {
    651,  821,  942,  1716, 1303, 1946, 1597, 563,  799,  799,  1024, 1716, 651,  739,  651,  690,
    1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 690,  690,  1716, 1716, 1716, 1087,
    2048, 1401, 1405, 1430, 1577, 1294, 1178, 1587, 1540, 604,  604,  1343, 1141, 1767, 1532, 1612,
    1235, 1612, 1423, 1300, 1251, 1499, 1401, 2025, 1403, 1251, 1403, 799,  690,  799,  1716, 1024,
    1024, 1255, 1300, 1126, 1300, 1260, 721,  1300, 1298, 569,  569,  1186, 569,  1995, 1298, 1253,
    1300, 1300, 842,  1067, 803,  1298, 1212, 1675, 1212, 1212, 1075, 1303, 690,  1303, 1716};
constexpr double kDigitAdvance = 1303;
// A character outside ASCII counts as a wide letter; the bytes that continue it count nothing.
constexpr int kOtherAdvance = 2048;
// Faces differ a little in their widths against their digits: texts are taken 5 % wider.
constexpr double kWidthAllowance = 1.05;
// Row heights go in whole pixels of 0.75 points.
constexpr double kPixelPoints = 0.75;

// Width of a character in digits of the font.
double CharacterWidth(unsigned char ch) {
  if (ch >= 0x20 && ch < 0x7F) {
    return kWidthAllowance * kAdvances[ch - 0x20] / kDigitAdvance;
  }
  if ((ch & 0xC0) == 0x80) {
    return 0;
  }
  return kWidthAllowance * kOtherAdvance / kDigitAdvance;
}

double WordWidth(std::string_view word) {
  double width = 0;
  for (char ch : word) {
    width += CharacterWidth(static_cast<unsigned char>(ch));
  }
  return width;
}

// Lines of one paragraph (a text without line feeds), filled piece by piece: a line may break
// at a blank or after a hyphen, and a piece wider than the room breaks inside itself.
int ParagraphLines(std::string_view paragraph, double room) {
  const double blank = CharacterWidth(' ');
  int lines = 1;
  double used = 0;
  bool lineEmpty = true;
  std::size_t start = 0;
  bool afterBlank = false;
  while (start <= paragraph.size()) {
    std::size_t end = start;
    while (end < paragraph.size() && paragraph[end] != ' ' && paragraph[end] != '-') {
      ++end;
    }
    const bool hyphen = end < paragraph.size() && paragraph[end] == '-';
    const double piece = WordWidth(paragraph.substr(start, end - start + (hyphen ? 1 : 0)));
    const double gap = afterBlank ? blank : 0;
    if (!lineEmpty && used + gap + piece <= room) {
      used += gap + piece;
    } else {
      if (!lineEmpty) {
        ++lines;
      }
      const int extra = piece > room ? static_cast<int>(std::ceil(piece / room)) - 1 : 0;
      lines += extra;
      used = piece - extra * room;
      lineEmpty = false;
    }
    afterBlank = !hyphen;
    start = end + 1;
  }
  return lines;
}

}  // namespace

int WrappedLineCount(std::string_view text, double widthInCharacters, double fontSize) {
  // Widths of the text in digits of the default font.
  const double scale = fontSize / kDefaultFontSize;
  const double room = std::max(widthInCharacters - kColumnPaddingCharacters, 1.0) / scale;
  int lines = 0;
  std::size_t start = 0;
  while (true) {
    std::size_t end = text.find('\n', start);
    lines +=
        ParagraphLines(text.substr(start, end == std::string_view::npos ? end : end - start), room);
    if (end == std::string_view::npos) {
      return lines;
    }
    start = end + 1;
  }
}

double LinesHeight(int lines, double fontSize) {
  return WholePixels(lines * kLineHeightPoints * fontSize / kDefaultFontSize);
}

double WholePixels(double points) {
  return std::ceil(points / kPixelPoints - 1e-9) * kPixelPoints;
}

}  // namespace grovix::sheet
