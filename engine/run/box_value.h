#pragma once

#include <string>
#include <string_view>

// Numbers in the input screens' text boxes, both ways: the text a box shows for a number, and
// the value "Continue" reads from a box's text.
namespace grovix {

// The number a text box holds: the number its text begins with, blanks anywhere skipped, the
// decimal point always "." whatever the system's settings, an optional sign and exponent (E or
// D); reading stops at the first character that cannot continue the number; 0 when the text
// begins with no number (the empty text too). A number too large for a double raises an
// overflow error.
double BoxValue(std::string_view Text);

// The value of a stand description box: its BoxValue, and for a number too large to hold the
// largest number of its sign, so that the age and range rules reject it with their own message.
double StandBoxValue(std::string_view Text);

// A number as a box shows it: the shortest form to 15 significant digits, "." as the decimal
// separator, whole numbers without a point.
std::string NumberText(double value);

// A recovered number as a box shows it: NumberText, but a single blank for 0.
std::string NumberAsShown(double value);

}  // namespace grovix
