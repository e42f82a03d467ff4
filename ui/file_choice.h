#pragma once

#include <string>

namespace grovix {

struct ProgramContext;

// The part of a file name after its last ".", upper-cased and trimmed of blanks; the whole name,
// upper-cased and trimmed, when it holds no ".".
std::string FileExtension(const std::string& name);

// The file name without its folder.
std::string FileNameOnly(const std::string& path);

bool FileExists(const std::string& path);

// What the user made of a chosen file that already exists.
enum class ReplaceAnswer { Replaced, ChooseAgain };

// Asks "Are you sure you want to overwrite <name>" (title "Overwrite?"). No: "Choose another
// file." and the dialog again. Yes: the old file is deleted; when it cannot be, the user may
// retry the deletion or choose another file.
ReplaceAnswer ReplaceExistingFile(ProgramContext& ctx, const std::string& path);

}  // namespace grovix
