#pragma once

#include <sys/stat.h>

#include "engine/services/file_outcome.h"

namespace grovix {

// Gives the new file open at newFile what the old file open at oldFile (of status old) grants,
// no more and no less, before the new one takes its place: its extended attributes (those this
// user can see), its owner and group where the system allows, its permissions and its access
// list; an access list the new file took from its folder's defaults goes when the old file had
// none. Only the administrator may give a file to another user, so a file that another user owned
// becomes the saving user's. A group that cannot be kept is refused where it mattered (its
// permissions differ from everyone else's, or an access list names what it grants), and so is
// anything else that cannot be carried over: the old file then stays in its place.
FileOutcome KeepAttributes(int oldFile, const struct stat& old, int newFile);

}  // namespace grovix
