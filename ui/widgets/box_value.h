#pragma once

#include <string_view>

namespace grovix {

// The number a text box holds: the number its text begins with, blanks anywhere skipped, the
// decimal point always "." whatever the system's settings, an optional sign and exponent (E or
// D); reading stops at the first character that cannot continue the number; 0 when the text
// begins with no number (the empty text too). A number too large for a double raises an
// overflow error.
double BoxValue(std::string_view Text);

}  // namespace grovix
