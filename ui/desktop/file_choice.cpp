/*
 * Handles a chosen file that already exists: the user confirms the overwrite, then the path is
 * checked again and again until it can be replaced. Each failed check lets the user try again or
 * choose another file, and a lasting failure only tells the user why.
 */
#include "ui/desktop/file_choice.h"

#include <filesystem>

#include "engine/run/desktop.h"
#include "engine/run/program_context.h"
#include "engine/services/whole_file.h"

namespace grovix {

namespace {
// A reason as a sentence of its own.
std::string Sentence(std::string reason) {
  // Only an ASCII lowercase first letter is raised; an empty reason gives just ".".
  if (!reason.empty() && reason[0] >= 'a' && reason[0] <= 'z') {
    reason[0] = static_cast<char>(reason[0] - 'a' + 'A');
  }
  return reason + ".";
}

void ChooseAnother(ProgramContext& ctx) {
  ctx.desktop.dialogs->ShowMessage({.text = "Choose another file.", .icon = MsgIcon::Information});
}
}  // namespace

std::string FileNameOnly(const std::string& path) {
  return std::filesystem::path(path).filename().string();
}

bool FileExists(const std::string& path) {
  std::error_code failed;
  // An error while checking counts as no file.
  return std::filesystem::exists(path, failed) && !failed;
}

ReplaceAnswer ReplaceExistingFile(ProgramContext& ctx, const std::string& path) {
  Dialogs& dialogs = *ctx.desktop.dialogs;
  const Message overwrite{.text = "Are you sure you want to overwrite " + FileNameOnly(path),
                          .title = "Overwrite?",
                          .buttons = MsgButtons::YesNo};
  if (dialogs.ShowMessage(overwrite) != MsgAnswer::Yes) {
    ChooseAnother(ctx);
    return ReplaceAnswer::ChooseAgain;
  }
  // The path is checked again after each Yes; the loop ends as soon as the check passes.
  for (FileOutcome check = CheckReplaceable(path); !check; check = CheckReplaceable(path)) {
    if (check.lasting) {
      // No second try can mend this name.
      dialogs.ShowMessage({.text = "The file " + path + " could not be deleted.  " +
                                   Sentence(check.reason) + "  Choose another file.",
                           .icon = MsgIcon::Information});
      return ReplaceAnswer::ChooseAgain;
    }
    const Message retry{
        .text = "The file " + path +
                " could not be deleted.  It is probably open or could be write-protected.  "
                "Please correct these problems .  If you want to try to delete it again click "
                "yes.\n\n" +
                Sentence(check.reason),
        .buttons = MsgButtons::YesNo};
    if (dialogs.ShowMessage(retry) != MsgAnswer::Yes) {
      ChooseAnother(ctx);
      return ReplaceAnswer::ChooseAgain;
    }
  }
  // The file is left in place here.
  return ReplaceAnswer::Replaced;
}

}  // namespace grovix
