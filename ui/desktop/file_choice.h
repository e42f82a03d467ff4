#pragma once

#include <string>

namespace grovix {

struct ProgramContext;

// The file name without its folder.
std::string FileNameOnly(const std::string& path);

bool FileExists(const std::string& path);

// What the user made of a chosen file that already exists.
enum class ReplaceAnswer { Replaced, ChooseAgain };

// Asks "Are you sure you want to overwrite <name>" (title "Overwrite?"). No: "Choose another
// file." and the dialog again. Yes is the user's consent, and nothing is removed: the file stays
// until a new one (a report, a settings file) replaces it whole, so a save or a run that fails
// keeps it. The file must be one that can be replaced (see CheckReplaceable), and is left as it
// was when it cannot: where the user can mend that (a file the user may not write, or that another
// run is writing), the user may try again ("... could not be deleted ..." with the reason) or
// choose another; where nothing can (a FIFO, a device, a folder, another user's link or file in a
// shared folder), the user is told why and to choose another file.
ReplaceAnswer ReplaceExistingFile(ProgramContext& ctx, const std::string& path);

}  // namespace grovix
