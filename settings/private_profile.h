#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/whole_file.h"
#include "settings/key_table.h"

// Private-profile (INI) files as the Windows profile functions treat them: sections "[name]",
// lines "key=value", names matched without regard to case, blanks around names and values
// ignored, lines beginning with ";" taken for comments. Files are written with CR LF line ends.
namespace grovix {

// Settings files are far smaller than this; a larger file is refused rather than read.
inline constexpr std::size_t kProfileSizeLimit = 1 << 20;

// The text of Key in Section, cut to BufferSize - 1 characters, with the count of characters
// taken. A missing file, section or key gives Default (cut the same way); a key present with an
// empty value gives the empty text and a count of 0, and so does a file that cannot be read.
struct ProfileText {
  std::int32_t count = 0;
  std::string text;
};

// One line of a profile file, taken apart once when it is read or set. A line read from the file
// stands in the file's text, which the profile keeps whole; the text of a line set since is kept
// among the profile's own texts. Files are limited in size, so 32-bit places serve.
struct ProfileLine {
  enum class Kind : std::uint8_t { Other, Section, Key };  // Other: blank lines and comments
  Kind kind = Kind::Other;
  bool owned = false;
  // Where a line read from the file stands in its text; for a line set since, which of the own
  // texts holds it.
  std::uint32_t at = 0, size = 0;
  // Where the section's or the key's name and a key's value stand in the line's text, without
  // the blanks around them.
  std::uint32_t nameAt = 0, nameSize = 0, valueAt = 0, valueSize = 0;
};

// A private-profile file read once: its keys are looked up and changed in memory, and the
// changed file replaces the old one whole (a temporary file in the same folder, flushed to the
// disk, then renamed over it), so it is never left half written or with some keys changed.
class ProfileFile {
 public:
  // Reads the file at Path. A file that is not there holds nothing yet; a FIFO, a device, a
  // folder, a file larger than kProfileSizeLimit or one that cannot be read gives an unreadable
  // profile, whose lookups fail and which is never saved.
  static ProfileFile Load(const std::string& Path);

  ProfileText ReadString(const std::string& Section, const std::string& Key,
                         const std::string& Default, std::int32_t BufferSize) const;
  // Sets Key to Value in Section: an existing key gets the new value in its place, a new key
  // goes after the last line of its section, a new section goes to the end of the file. False
  // for a blank section or key name.
  bool WriteString(const std::string& Section, const std::string& Key, const std::string& Value);
  // One of the section names, as it stands without the blanks around it, is exactly Name (case
  // counts); none is when the file is missing or cannot be read.
  bool HasSectionNamed(std::string_view Name) const;
  // Why the file was not read: NotRead::Read when it was, NotRead::Missing when it is not there;
  // NotReadError() is the system's error of an unreadable one, NotReadReason() the words for a
  // path that could not be followed to the file (empty otherwise).
  NotRead NotReadBecause() const { return notRead_; }
  int NotReadError() const { return error_; }
  const std::string& NotReadReason() const { return reason_; }
  // The file begins with the byte-order mark of UTF-16 text, whose sections and keys profiles do
  // not find: their text is read one byte per character.
  bool InUtf16() const;
  // Replaces the file at Path with the lines, each ended by CR LF (a missing file is created).
  // Refused, with the reason, when the profile was unreadable, the result would be too large to
  // read back, or the file cannot be written.
  FileOutcome Save(const std::string& Path) const;

 private:
  // The first section of a name and the first line of each of its keys, kept while lookups and
  // changes go to that section, so that reading or setting all the keys of a file takes one pass
  // over its lines.
  struct SectionIndex {
    std::string section;
    bool found = false;
    std::size_t header = 0;
    std::size_t end = 0;  // the line after the section's last line
    KeyTable keys;
  };
  SectionIndex& IndexOf(std::string_view section) const;
  // Read, or not there and so empty: lookups and a save can go ahead.
  bool Readable() const { return notRead_ == NotRead::Read || notRead_ == NotRead::Missing; }
  // The names on the key lines, as the key table reads them.
  auto KeyNames() const {
    return [this](std::uint32_t line) { return Name(lines_[line]); };
  }

  // A line set in memory; it takes the place of the own text `reuse` when given.
  ProfileLine OwnedLine(std::string text, const ProfileLine* reuse = nullptr);
  std::string_view Text(const ProfileLine& line) const;
  std::string_view Name(const ProfileLine& line) const;
  std::string_view Value(const ProfileLine& line) const;

  NotRead notRead_ = NotRead::Read;
  int error_ = 0;
  std::string reason_;
  std::string text_;       // the file as read; its lines refer to it
  std::size_t start_ = 0;  // where the text begins after byte-order marks
  std::vector<ProfileLine> lines_;
  std::vector<std::string> owned_;  // the texts of the lines set since the file was read
  mutable std::optional<SectionIndex> index_;
};

}  // namespace grovix
