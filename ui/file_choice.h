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

// When an existing file the user agreed to overwrite goes: at once (a report file, which the run
// creates anew), or when the new file replaces it whole (a settings file, which is never left
// missing: a save that fails keeps the old one).
enum class ReplaceWhen { Now, WhenSaved };

// Asks "Are you sure you want to overwrite <name>" (title "Overwrite?"). No: "Choose another
// file." and the dialog again. Yes: the old file is deleted, or for WhenSaved found replaceable;
// when it is not, the user may retry or choose another file.
ReplaceAnswer ReplaceExistingFile(ProgramContext& ctx, const std::string& path, ReplaceWhen when);

}  // namespace grovix
