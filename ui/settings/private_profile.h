#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Private-profile (INI) files as the Windows profile functions treat them: sections "[name]",
// lines "key=value", names matched without regard to case, blanks around names and values
// ignored, lines beginning with ";" taken for comments. Files are written with CR LF line ends.
namespace grovix {

// The text of Key in Section of the file at Path, cut to BufferSize - 1 characters, with the
// count of characters taken. A missing file, section or key gives Default (cut the same way);
// a key present with an empty value gives the empty text and a count of 0.
struct ProfileText {
  std::int32_t count = 0;
  std::string text;
};
ProfileText ReadProfileString(const std::string& Path, const std::string& Section,
                              const std::string& Key, const std::string& Default,
                              std::int32_t BufferSize);

// Sets Key to Value in Section: an existing key gets the new value in its place, a new key goes
// after the last line of its section, a new section goes to the end of the file, and a missing
// file is created. The file is replaced whole (a temporary file in the same folder, then renamed
// over it), so it is never left half written. False when the file cannot be written.
bool WriteProfileString(const std::string& Path, const std::string& Section, const std::string& Key,
                        const std::string& Value);

// The names of all sections of the file, in file order, exactly as they stand (blanks around
// them removed); none when the file is missing or cannot be read.
std::vector<std::string> ProfileSectionNames(const std::string& Path);

}  // namespace grovix
