#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The names of a profile's sections and keys, and the table its keys are found in.
namespace grovix {

// Names match without regard to the case of their letters A to Z.
bool SameName(std::string_view a, std::string_view b);

// The order of names without regard to the case of their letters A to Z: names for which
// SameName holds stand together.
bool NameBefore(std::string_view a, std::string_view b);

// The keys of one section: the number of the first line of each name, ordered by name and found
// by halving, so that no choice of names makes building or searching the table slower than
// n log n. nameOf(line) gives the name on a key line.
using KeyTable = std::vector<std::uint32_t>;

// The table of a section's key lines, given in file order. Lines of one name keep their file
// order, so the first of them is kept.
template <typename NameOf>
KeyTable MakeKeyTable(KeyTable lines, const NameOf& nameOf) {
  std::stable_sort(lines.begin(), lines.end(), [&nameOf](std::uint32_t a, std::uint32_t b) {
    return NameBefore(nameOf(a), nameOf(b));
  });
  const auto same = [&nameOf](std::uint32_t a, std::uint32_t b) {
    return SameName(nameOf(a), nameOf(b));
  };
  lines.erase(std::unique(lines.begin(), lines.end(), same), lines.end());
  return lines;
}

// Where key stands in the table, or where it would go.
template <typename NameOf>
KeyTable::const_iterator KeyPlace(const KeyTable& table, std::string_view key,
                                  const NameOf& nameOf) {
  return std::lower_bound(table.begin(), table.end(), key,
                          [&nameOf](std::uint32_t line, std::string_view name) {
                            return NameBefore(nameOf(line), name);
                          });
}

// The line of key in the table, or none.
template <typename NameOf>
std::optional<std::uint32_t> FindKey(const KeyTable& table, std::string_view key,
                                     const NameOf& nameOf) {
  const auto place = KeyPlace(table, key, nameOf);
  if (place != table.end() && SameName(nameOf(*place), key)) {
    return *place;
  }
  return std::nullopt;
}

}  // namespace grovix
