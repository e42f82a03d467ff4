#pragma once

#include <sys/stat.h>

#include <string>

#include "engine/services/file_handle.h"
#include "engine/services/file_outcome.h"

// Finding the file a path names, folder by folder, with the rules that keep the users of a shared
// folder from leading each other's saves astray.
namespace grovix {

// A file found through its path: the folder that holds it (open, so that later steps act on this
// very folder whatever becomes of the path meanwhile), its name there, and the folder's path as
// the user can find it (absolute, links and all), for messages.
struct FileInFolder {
  FileHandle folder;
  std::string name;
  std::string folderShown;
};

// Whether the last name of a path is followed when it is a symbolic link: a link at a save's path
// stays and the file it leads to is written; the progress log is never written through a link.
enum class LastLink { Follow, Refuse };

// Walks the path's folders from the first to the last, following every symbolic link on the way
// (and the last one with LastLink::Follow) as the system would, except that a link in a shared
// folder is followed only when it is this user's or the folder owner's, wherever it stands in the
// path and whatever the system's own setting: another user's link there is refused, naming it.
// The file at the end need not exist. A path that names no file (empty, or ending in a folder)
// is refused.
FileOutcome WalkToFile(const std::string& path, LastLink last, FileInFolder& found);

// A folder that every user may write and where only an entry's owner may remove it (the sticky
// bit, as /tmp or a shared project folder). The system protects the users of such a folder from
// each other's links and files where it is set up to; the program follows links and writes files
// itself, so it applies the same rules itself.
bool SharedFolder(const struct stat& folder);

// Whether the file `file` in the folder may be written or replaced: in a shared folder not one
// that another user may have put there for this user to write (of another user than this one and
// the folder's owner), nor one with a second name (a hard link to someone else's file).
FileOutcome SharedFolderAllows(const struct stat& file, const struct stat& folder);

}  // namespace grovix
