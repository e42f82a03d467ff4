#include "settings/ini_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/services/errors.h"
#include "settings/setting_value.h"

namespace grovix {

namespace {

constexpr const char* kIniErrorTitle = "Error in INI file";
constexpr const char* kMissingKeyText = "0";

void ShowIniError(ProgramContext& ctx, const std::string& text) {
  ctx.desktop.dialogs->ShowMessage(
      {.text = text, .title = kIniErrorTitle, .icon = MsgIcon::Critical});
}

// Why a settings file cannot be read, in the user's words; empty when it can be.
std::string WhyUnreadable(const std::string& Path, const ProfileFile& profile) {
  switch (profile.NotReadBecause()) {
    case NotRead::TooLarge:
      return "it is larger than " + std::to_string(kProfileSizeLimit >> 20) +
             " MiB, far larger than a settings file";
    case NotRead::NotRegularFile: {
      std::error_code ec;
      return std::filesystem::is_directory(Path, ec) ? "it is a folder, not a file"
                                                     : "it is a device, a pipe or a socket, "
                                                       "not a file";
    }
    case NotRead::Unreadable: {
      const int error = profile.NotReadError();
      if (!profile.NotReadReason().empty()) {
        return profile.NotReadReason();
      }
      return error == EACCES || error == EPERM
                 ? "you are not allowed to read it"
                 : std::string("the system could not read it (") + std::strerror(error) + ")";
    }
    case NotRead::Read:
      return profile.InUtf16()
                 ? "it is written as UTF-16 (Unicode) text; save it as ANSI or UTF-8 text"
                 : "";
    case NotRead::Missing:
      break;
  }
  return "";
}

}  // namespace

IniReader::IniReader(ProgramContext& ctx)
    : ctx_(ctx), profile_(ProfileFile::Load(ctx.params.ParameterFile)) {}

// Reads Key and hands its value to convert, which stores it in the parameter. On a failure the
// parameter gets the value of the empty text.
template <typename Convert>
std::int32_t IniReader::ReadAndStore(const std::string& Key, Convert convert) {
  const ProfileText read =
      profile_.ReadString(kSettingsSection, Key, kMissingKeyText, kIniBufferSize);
  if (read.count != 0) {
    try {
      convert(SettingValue::FromText(read.text));
      return read.count;
    } catch (const RuntimeError&) {
      // a number too large for its parameter: reported as a failed read below
    }
  }
  ShowIniError(ctx_, "Failure to read " + Key + " in INI file.");
  convert(SettingValue{});
  return 0;
}

std::int32_t IniReader::Read(const std::string& Key, bool& Value) {
  return ReadAndStore(Key, [&](const SettingValue& v) { Value = v.AsFlag(); });
}

std::int32_t IniReader::Read(const std::string& Key, std::int16_t& Value) {
  return ReadAndStore(Key, [&](const SettingValue& v) { Value = v.AsInt16(); });
}

std::int32_t IniReader::Read(const std::string& Key, double& Value) {
  return ReadAndStore(Key, [&](const SettingValue& v) { Value = v.AsDouble(); });
}

IniWriter::IniWriter(ProgramContext& ctx, bool anew)
    : ctx_(ctx), profile_(anew ? ProfileFile() : ProfileFile::Load(ctx.params.ParameterFile)) {}

void IniWriter::SetText(const std::string& Key, const std::string& text) {
  if (firstKey_.empty()) {
    firstKey_ = Key;
  }
  if (!failed_ && !profile_.WriteString(kSettingsSection, Key, text)) {
    failed_ = true;
    firstKey_ = Key;
  }
}

void IniWriter::Set(const std::string& Key, bool Value) {
  SetText(Key, SettingText(Value));
}

void IniWriter::Set(const std::string& Key, std::int16_t Value) {
  SetText(Key, SettingText(Value));
}

void IniWriter::Set(const std::string& Key, double Value) {
  SetText(Key, SettingText(Value));
}

// Writes the file: empty when it is written, else why not, in the user's words.
std::string IniWriter::SaveFile() const {
  const std::string& Path = ctx_.params.ParameterFile;
  if (Path.empty()) {
    return "no settings file was chosen";
  }
  if (failed_) {
    return "a key without a name cannot be written";
  }
  // A file that cannot be read is not written over: its other sections and keys would be lost.
  const NotRead notRead = profile_.NotReadBecause();
  if (notRead != NotRead::Read && notRead != NotRead::Missing) {
    return WhyUnreadable(Path, profile_);
  }
  return profile_.Save(Path).reason;
}

std::int32_t IniWriter::Commit() {
  const std::string why = SaveFile();
  if (why.empty()) {
    return 1;
  }
  // The file is written whole or not at all: the key named is the first of the keys, none of
  // which was written. The reason says where and why.
  const std::string& Path = ctx_.params.ParameterFile;
  ShowIniError(ctx_, "Failure to write " + firstKey_ + " in INI file.  Nothing was written" +
                         (Path.empty() ? "" : " to " + Path) + ": " + why + ".");
  return 0;
}

std::string SettingsNotReadable(ProgramContext& ctx) {
  const std::string& Path = ctx.params.ParameterFile;
  const ProfileFile profile = ProfileFile::Load(Path);
  const std::string why = WhyUnreadable(Path, profile);
  if (!why.empty()) {
    return "Parameters for GROVIX could not be read from " + Path + ": " + why + ".";
  }
  if (!profile.HasSectionNamed(kSettingsSection)) {
    return "Parameters for GROVIX are not stored in " + Path;
  }
  return "";
}

}  // namespace grovix
