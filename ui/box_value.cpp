/*
 * Reads a box's value as the number at the start of its text.
 */
#include "ui/box_value.h"

#include "engine/leading_number.h"

namespace grovix {

double BoxValue(std::string_view Text) {
  return LeadingNumber(Text);
}

}  // namespace grovix
