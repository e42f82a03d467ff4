#pragma once

#include <string_view>

namespace grovix::sheet {

// Height of one line of text at the default font size: the default row height, in points.
inline constexpr double kLineHeightPoints = 15.0;
// A column's padding beside its width in characters: 5 pixels of a 7-pixel digit.
inline constexpr double kColumnPaddingCharacters = 5.0 / 7.0;

// How many lines a wrapped cell text takes in a width given in characters of the default font
// (digits, the unit of column widths, with the cell's padding), at a font size in points. Line
// feeds start new lines; a line breaks at the last blank or hyphen that fits, and a word wider
// than the width breaks inside itself. Character widths are those of a common sans-serif face
// against its digit, taken a little wider, so that the count errs towards a line too many
// rather than one too few in the faces spreadsheet programs show the default font with.
int WrappedLineCount(std::string_view text, double widthInCharacters, double fontSize);

// Points that a number of lines of text need at a font size, in whole pixels.
double LinesHeight(int lines, double fontSize);

// Points rounded up to whole pixels of 0.75 points, the steps row heights take.
double WholePixels(double points);

}  // namespace grovix::sheet
