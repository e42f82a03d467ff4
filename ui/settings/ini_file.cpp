/*
 * Reads and writes typed values in the settings section of the parameter file through ProfileFile.
 * IniReader loads the file once and serves any number of reads. IniWriter loads the file, or
 * starts empty, collects Set calls in memory and writes them all with one Commit. Every failure
 * shows one critical message titled for the settings file. Each free Read/WriteIniValue function
 * makes a reader or writer for a single key.
 */
#include "ui/settings/ini_file.h"

#include <algorithm>

#include "engine/services/errors.h"
#include "ui/settings/setting_value.h"

namespace grovix {

namespace {

constexpr const char* kIniErrorTitle = "Error in INI file";
// A key absent from the section reads as this one-character text, so the read counts as a success.
constexpr const char* kMissingKeyText = "0";

void ShowIniError(ProgramContext& ctx, const std::string& text) {
  Message message;
  message.text = text;
  message.title = kIniErrorTitle;
  message.icon = MsgIcon::Critical;
  ctx.desktop.dialogs->ShowMessage(message);
}

// Each single-key write loads, changes and saves the whole file.
template <typename T>
std::int32_t WriteOneKey(ProgramContext& ctx, const std::string& Key, T Value) {
  IniWriter writer(ctx);
  writer.Set(Key, Value);
  return writer.Commit();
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
  // count is 0 when the key is present with an empty value or the file could not be read. A count
  // of 0 goes straight to the failure message.
  if (read.count != 0) {
    try {
      convert(SettingValue::FromText(read.text));
      return read.count;
    } catch (const RuntimeError&) {
      // a number too large for its parameter: reported as a failed read below
    }
  }
  ShowIniError(ctx_, "Failure to read " + Key + " in INI file.");
  // The parameter gets the conversion of the default SettingValue, so it is overwritten even when
  // the read fails.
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

// With anew, the writer starts from an empty profile, so Commit replaces the file with only the
// keys set on this writer.
IniWriter::IniWriter(ProgramContext& ctx, bool anew)
    : ctx_(ctx), profile_(anew ? ProfileFile() : ProfileFile::Load(ctx.params.ParameterFile)) {}

void IniWriter::SetText(const std::string& Key, const std::string& text) {
  // firstKey_ names the first key set. After a write fails, it names that key instead, and later
  // Set calls change nothing.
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

std::int32_t IniWriter::Commit() {
  // A failed Set, an empty ParameterFile and a failed Save all end in the same message, which
  // names firstKey_.
  if (!failed_ && !ctx_.params.ParameterFile.empty() && profile_.Save(ctx_.params.ParameterFile)) {
    return 1;
  }
  ShowIniError(ctx_, "Failure to write " + firstKey_ + " in INI file.");
  return 0;
}

std::int32_t WriteIniValue(ProgramContext& ctx, const std::string& Key, bool Value) {
  return WriteOneKey(ctx, Key, Value);
}

std::int32_t WriteIniValue(ProgramContext& ctx, const std::string& Key, std::int16_t Value) {
  return WriteOneKey(ctx, Key, Value);
}

std::int32_t WriteIniValue(ProgramContext& ctx, const std::string& Key, double Value) {
  return WriteOneKey(ctx, Key, Value);
}

std::int32_t ReadIniValue(ProgramContext& ctx, const std::string& Key, bool& Value) {
  return IniReader(ctx).Read(Key, Value);
}

std::int32_t ReadIniValue(ProgramContext& ctx, const std::string& Key, std::int16_t& Value) {
  return IniReader(ctx).Read(Key, Value);
}

std::int32_t ReadIniValue(ProgramContext& ctx, const std::string& Key, double& Value) {
  return IniReader(ctx).Read(Key, Value);
}

bool IniSectionExists(ProgramContext& ctx, const std::string& Name) {
  return ProfileFile::Load(ctx.params.ParameterFile).HasSectionNamed(Name);
}

}  // namespace grovix
