#include "ui/desktop/settings_dialogs.h"

#include <optional>

#include "engine/run/desktop.h"
#include "engine/run/program_context.h"
#include "engine/run/progress_log.h"
#include "engine/services/errors.h"
#include "ui/desktop/file_choice.h"

namespace grovix {

namespace {
void Tell(ProgramContext& ctx, const char* text) {
  ctx.desktop.dialogs->ShowMessage({.text = text, .icon = MsgIcon::Critical});
}

FileDialogRequest SettingsRequest(FileDialogRequest::Kind kind, const char* title) {
  FileDialogRequest request;
  request.kind = kind;
  request.title = title;
  request.filter = kSettingsDialogFilter;
  request.fileName = "";
  return request;
}

// The path chosen in the dialog (a settings file has one type), or nothing after a Cancel.
std::optional<std::string> ChoosePath(ProgramContext& ctx, const FileDialogRequest& request) {
  const auto chosen = ctx.desktop.dialogs->ChooseFile(request);
  if (!chosen) {
    return std::nullopt;
  }
  return chosen->path;
}

// The chosen path to save to, or nothing after a Cancel; replaced tells that the user agreed to
// overwrite the file there.
std::optional<std::string> ChooseSavePath(ProgramContext& ctx, bool& replaced) {
  FileDialogRequest request =
      SettingsRequest(FileDialogRequest::Kind::Save, "Save simulation parameters as... ");
  for (;;) {
    const auto chosen = ChoosePath(ctx, request);
    if (!chosen) {
      return std::nullopt;
    }
    request.fileName = *chosen;  // the dialog shows the name chosen last when it comes again
    if (chosen->empty()) {
      Tell(ctx, "Specify a file if you want to save your settings.");
      continue;
    }
    replaced = FileExists(*chosen);
    if (!replaced || ReplaceExistingFile(ctx, *chosen) == ReplaceAnswer::Replaced) {
      return chosen;
    }
  }
}

// The chosen path to read from, or nothing after a Cancel.
std::optional<std::string> ChooseReadPath(ProgramContext& ctx) {
  const FileDialogRequest request =
      SettingsRequest(FileDialogRequest::Kind::Open, "Get simulation parameters from... ");
  for (;;) {
    const auto chosen = ChoosePath(ctx, request);
    if (!chosen || !chosen->empty()) {
      return chosen;
    }
    Tell(ctx, "Specify a file to read simulation parameters from.");
  }
}

// A dialog that fails ends the choice as a Cancel does.
template <typename Choose>
std::optional<std::string> Guarded(Choose choose) {
  try {
    return choose();
  } catch (const RuntimeError&) {
    return std::nullopt;
  }
}
}  // namespace

void SelectIniFileForSave(ProgramContext& ctx, std::string& Path) {
  bool replaced = false;
  const auto chosen = Guarded([&] { return ChooseSavePath(ctx, replaced); });
  ctx.params.ParameterFileReplaced = chosen && replaced;
  if (!chosen) {
    Tell(ctx, "Simulation parameters not saved.");
    Path = "";
    return;
  }
  Path = *chosen;
  WriteLog(ctx, Path + " selected to store initial parameters.");
}

void SelectIniFileForRead(ProgramContext& ctx, std::string& Path) {
  const auto chosen = Guarded([&] { return ChooseReadPath(ctx); });
  if (!chosen) {
    Tell(ctx, "Simulation parameters will not be read.");
    Path = "";
    WriteLog(ctx, "No file selected to read initial parameters.");
    return;
  }
  Path = *chosen;
  WriteLog(ctx, Path + " selected to read initial parameters.");
}

}  // namespace grovix
