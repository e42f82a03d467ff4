#include "ui/settings/ini_file.h"

#include <algorithm>

#include "engine/errors.h"
#include "ui/settings/private_profile.h"
#include "ui/settings/setting_value.h"

namespace grovix {

namespace {

constexpr const char* kIniErrorTitle = "Error in INI file";
constexpr const char* kMissingKeyText = "0";

void ShowIniError(ProgramContext& ctx, const std::string& text) {
  Message message;
  message.text = text;
  message.title = kIniErrorTitle;
  message.icon = MsgIcon::Critical;
  ctx.desktop.dialogs->ShowMessage(message);
}

std::int32_t WriteText(ProgramContext& ctx, const std::string& Key, const std::string& text) {
  if (WriteProfileString(ctx.params.ParameterFile, kSettingsSection, Key, text)) {
    return 1;
  }
  ShowIniError(ctx, "Failure to write " + Key + " in INI file.");
  return 0;
}

// Reads Key and hands its value to convert, which stores it in the parameter. On a failure the
// parameter gets the value of the empty text.
template <typename Convert>
std::int32_t ReadAndStore(ProgramContext& ctx, const std::string& Key, Convert convert) {
  const ProfileText read = ReadProfileString(ctx.params.ParameterFile, kSettingsSection, Key,
                                             kMissingKeyText, kIniBufferSize);
  if (read.count != 0) {
    try {
      convert(SettingValue::FromText(read.text));
      return read.count;
    } catch (const RuntimeError&) {
      // a number too large for its parameter: reported as a failed read below
    }
  }
  ShowIniError(ctx, "Failure to read " + Key + " in INI file.");
  convert(SettingValue{});
  return 0;
}

}  // namespace

std::int32_t WriteIniValue(ProgramContext& ctx, const std::string& Key, bool Value) {
  return WriteText(ctx, Key, SettingText(Value));
}

std::int32_t WriteIniValue(ProgramContext& ctx, const std::string& Key, std::int16_t Value) {
  return WriteText(ctx, Key, SettingText(Value));
}

std::int32_t WriteIniValue(ProgramContext& ctx, const std::string& Key, double Value) {
  return WriteText(ctx, Key, SettingText(Value));
}

std::int32_t ReadIniValue(ProgramContext& ctx, const std::string& Key, bool& Value) {
  return ReadAndStore(ctx, Key, [&](const SettingValue& v) { Value = v.AsFlag(); });
}

std::int32_t ReadIniValue(ProgramContext& ctx, const std::string& Key, std::int16_t& Value) {
  return ReadAndStore(ctx, Key, [&](const SettingValue& v) { Value = v.AsInt16(); });
}

std::int32_t ReadIniValue(ProgramContext& ctx, const std::string& Key, double& Value) {
  return ReadAndStore(ctx, Key, [&](const SettingValue& v) { Value = v.AsDouble(); });
}

bool IniSectionExists(ProgramContext& ctx, const std::string& Name) {
  const auto names = ProfileSectionNames(ctx.params.ParameterFile);
  return std::find(names.begin(), names.end(), Name) != names.end();
}

}  // namespace grovix
