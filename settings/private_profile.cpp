#include "settings/private_profile.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "engine/services/whole_file.h"
#include "settings/key_table.h"

namespace grovix {

namespace {

constexpr std::string_view kBlanks = " \t";
constexpr const char* kLineEnd = "\r\n";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) {
    return {};
  }
  const auto last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

// One pair of matching quotes around a value is not part of it.
std::string_view Unquote(std::string_view value) {
  if (value.size() >= 2 && value.front() == value.back() &&
      (value.front() == '"' || value.front() == '\'')) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

// A file saved by an editor as UTF-8 may begin with a byte-order mark, or with several when
// editors added one each; none of them is part of the first line. The length of the marks.
std::size_t ByteOrderMarksLength(std::string_view text) {
  std::size_t length = 0;
  while (text.substr(length, kByteOrderMark.size()) == kByteOrderMark) {
    length += kByteOrderMark.size();
  }
  return length;
}

// Takes apart the line whose text is `whole`: a section line "[name]", a key line "key=value" (a
// line without "=" is a key without a value), or a blank line or a comment (";").
void ParseLine(ProfileLine& line, std::string_view whole) {
  const auto place = [&](std::string_view part, std::uint32_t& at, std::uint32_t& size) {
    at = part.empty() ? 0 : static_cast<std::uint32_t>(part.data() - whole.data());
    size = static_cast<std::uint32_t>(part.size());
  };
  std::string_view trimmed = Trim(whole);
  if (trimmed.empty() || trimmed.front() == ';') {
    return;
  }
  if (trimmed.front() == '[') {
    trimmed.remove_prefix(1);
    line.kind = ProfileLine::Kind::Section;
    place(Trim(trimmed.substr(0, trimmed.find(']'))), line.nameAt, line.nameSize);
    return;
  }
  line.kind = ProfileLine::Kind::Key;
  const auto equals = trimmed.find('=');
  place(Trim(trimmed.substr(0, equals)), line.nameAt, line.nameSize);
  if (equals != std::string_view::npos) {
    place(Trim(trimmed.substr(equals + 1)), line.valueAt, line.valueSize);
  }
}

bool IsLineEnd(char c) {
  return c == '\r' || c == '\n';
}

// The lines of the file's text from `start` on, without their ends; CR LF, LF and a lone CR all
// end a line. Each line refers to where it stands in the text.
std::vector<ProfileLine> SplitLines(std::string_view file, std::size_t start) {
  std::vector<ProfileLine> lines;
  lines.reserve(static_cast<std::size_t>(std::count_if(
                    file.begin() + static_cast<std::ptrdiff_t>(start), file.end(), IsLineEnd)) +
                1);
  std::size_t at = start;
  while (at < file.size()) {
    std::size_t end = at;
    while (end < file.size() && !IsLineEnd(file[end])) {
      ++end;
    }
    ProfileLine& line = lines.emplace_back();
    line.at = static_cast<std::uint32_t>(at);
    line.size = static_cast<std::uint32_t>(end - at);
    ParseLine(line, file.substr(at, end - at));
    const bool crLf = end + 1 < file.size() && file[end] == '\r' && file[end + 1] == '\n';
    at = end + (crLf ? 2 : 1);
  }
  return lines;
}

}  // namespace

ProfileFile ProfileFile::Load(const std::string& Path) {
  ProfileFile profile;
  FileContent content = ReadRegularFile(Path, kProfileSizeLimit);
  if (content) {
    profile.text_ = std::move(content.bytes);
    profile.start_ = ByteOrderMarksLength(profile.text_);
    profile.lines_ = SplitLines(profile.text_, profile.start_);
  }
  profile.notRead_ = content.notRead;
  profile.error_ = content.error;
  profile.reason_ = std::move(content.reason);
  return profile;
}

bool ProfileFile::InUtf16() const {
  const std::string_view start = std::string_view(text_).substr(0, 2);
  return start == "\xFF\xFE" || start == "\xFE\xFF";
}

ProfileLine ProfileFile::OwnedLine(std::string text, const ProfileLine* reuse) {
  ProfileLine line;
  line.owned = true;
  line.size = static_cast<std::uint32_t>(text.size());
  if (reuse != nullptr && reuse->owned) {
    line.at = reuse->at;
    owned_[line.at] = std::move(text);
  } else {
    line.at = static_cast<std::uint32_t>(owned_.size());
    owned_.push_back(std::move(text));
  }
  ParseLine(line, owned_[line.at]);
  return line;
}

std::string_view ProfileFile::Text(const ProfileLine& line) const {
  return line.owned ? std::string_view(owned_[line.at])
                    : std::string_view(text_).substr(line.at, line.size);
}

std::string_view ProfileFile::Name(const ProfileLine& line) const {
  return Text(line).substr(line.nameAt, line.nameSize);
}

std::string_view ProfileFile::Value(const ProfileLine& line) const {
  return Text(line).substr(line.valueAt, line.valueSize);
}

ProfileFile::SectionIndex& ProfileFile::IndexOf(std::string_view section) const {
  if (index_ && SameName(index_->section, section)) {
    return *index_;
  }
  SectionIndex index;
  index.section = section;
  const auto isSection = [](const ProfileLine& line) {
    return line.kind == ProfileLine::Kind::Section;
  };
  for (std::size_t at = 0; at < lines_.size(); ++at) {
    if (!isSection(lines_[at]) || !SameName(Name(lines_[at]), section)) {
      continue;
    }
    index.found = true;
    index.header = at;
    index.end = at + 1;
    while (index.end < lines_.size() && !isSection(lines_[index.end])) {
      if (lines_[index.end].kind == ProfileLine::Kind::Key) {
        index.keys.push_back(static_cast<std::uint32_t>(index.end));
      }
      ++index.end;
    }
    break;
  }
  index.keys = MakeKeyTable(std::move(index.keys), KeyNames());
  return index_.emplace(std::move(index));
}

ProfileText ProfileFile::ReadString(const std::string& Section, const std::string& Key,
                                    const std::string& Default, std::int32_t BufferSize) const {
  if (!Readable()) {
    return ProfileText{};
  }
  std::string_view text = Default;
  const SectionIndex& index = IndexOf(Trim(Section));
  if (const auto key = FindKey(index.keys, Trim(Key), KeyNames())) {
    text = Unquote(Value(lines_[*key]));
  }
  const auto room = static_cast<std::size_t>(std::max<std::int32_t>(BufferSize - 1, 0));
  text = text.substr(0, room);
  return ProfileText{static_cast<std::int32_t>(text.size()), std::string(text)};
}

bool ProfileFile::WriteString(const std::string& Section, const std::string& Key,
                              const std::string& Value) {
  const std::string_view section = Trim(Section);
  const std::string_view key = Trim(Key);
  if (section.empty() || key.empty()) {
    return false;
  }
  SectionIndex& index = IndexOf(section);
  const std::string line = std::string(key) + "=" + Value;
  // A new section goes to the end of the file.
  if (!index.found) {
    index.found = true;
    index.header = lines_.size();
    lines_.push_back(OwnedLine("[" + std::string(section) + "]"));
    lines_.push_back(OwnedLine(line));
    index.keys.assign(1, static_cast<std::uint32_t>(lines_.size() - 1));
    index.end = lines_.size();
    return true;
  }
  // An existing key gets the new value in its place, under the name it has in the file.
  if (const auto known = FindKey(index.keys, key, KeyNames())) {
    ProfileLine& known_line = lines_[*known];
    known_line = OwnedLine(std::string(Name(known_line)) + "=" + Value, &known_line);
    return true;
  }
  // A new key goes after the section's last line that is not blank; only blank lines follow it
  // within the section, so no key of the section moves.
  std::size_t insertAt = index.end;
  while (insertAt > index.header + 1 && Trim(Text(lines_[insertAt - 1])).empty()) {
    --insertAt;
  }
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt), OwnedLine(line));
  index.keys.insert(KeyPlace(index.keys, key, KeyNames()), static_cast<std::uint32_t>(insertAt));
  ++index.end;
  return true;
}

bool ProfileFile::HasSectionNamed(std::string_view Name) const {
  return std::any_of(lines_.begin(), lines_.end(), [&](const ProfileLine& line) {
    return line.kind == ProfileLine::Kind::Section && this->Name(line) == Name;
  });
}

FileOutcome ProfileFile::Save(const std::string& Path) const {
  if (!Readable()) {
    return FileOutcome{false, "it could not be read"};
  }
  std::size_t size = 0;
  for (const auto& line : lines_) {
    size += Text(line).size() + 2;
  }
  std::string text;
  text.reserve(size);
  for (const auto& line : lines_) {
    text += Text(line);
    text += kLineEnd;
  }
  // A file the reader would refuse is not written: what is saved can always be read back.
  if (text.size() > kProfileSizeLimit) {
    return FileOutcome{false, "it would be larger than " + std::to_string(kProfileSizeLimit >> 20) +
                                  " MiB, more than a settings file may hold"};
  }
  return ReplaceFileWhole(Path, text);
}

}  // namespace grovix
