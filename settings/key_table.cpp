/*
 * Compares names without regard to case, but only the letters A to Z are folded; every other byte
 * must match exactly.
 */
#include "settings/key_table.h"

namespace grovix {

namespace {
char LowerLetter(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
}  // namespace

bool SameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return LowerLetter(x) == LowerLetter(y); });
}

bool NameBefore(std::string_view a, std::string_view b) {
  // Bytes compare as unsigned, so any byte above 127 sorts after every ASCII character.
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<unsigned char>(LowerLetter(x)) < static_cast<unsigned char>(LowerLetter(y));
  });
}

}  // namespace grovix
