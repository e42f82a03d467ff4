#include "settings/settings_file.h"

#include "settings/ini_file.h"

namespace grovix {

namespace {

void Inform(ProgramContext& ctx, const std::string& text) {
  ctx.desktop.dialogs->ShowMessage({.text = text, .icon = MsgIcon::Information});
}

}  // namespace

void SaveOptions(ProgramContext& ctx) {
  // The keys are set on the file's current content in memory and the file is replaced once, so
  // an interrupted save leaves the old file or the whole new one.
  // A file the user agreed to overwrite is written anew, as over a file deleted before.
  IniWriter writer(ctx, ctx.params.ParameterFileReplaced);
  ctx.params.ParameterFileReplaced = false;
  ForEachSetting(ctx.params, [&](const std::string& key, auto& value) {
    writer.Set(key, value);
    return true;
  });
  if (writer.Commit() != 0) {
    Inform(ctx, "Options saved in " + ctx.params.ParameterFile);
  } else {
    Inform(ctx, "Options not saved due to an error");
  }
}

void RetrieveOptions(ProgramContext& ctx) {
  // The file is read once for all the keys.
  IniReader reader(ctx);
  const bool read = ForEachSetting(ctx.params, [&](const std::string& key, auto& value) {
    return reader.Read(key, value) != 0;
  });
  if (!read) {
    Inform(ctx, "Options could not be retrieved from " + ctx.params.ParameterFile);
  }
}

}  // namespace grovix
