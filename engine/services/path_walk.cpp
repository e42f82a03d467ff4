#include "engine/services/path_walk.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <deque>
#include <filesystem>

namespace grovix {

namespace {

// Longest chain of symbolic links followed to the file a path leads to.
constexpr int kMaxLinks = 40;

// Whether an entry of owner in the folder is this user's or the folder owner's: the only entries
// of a shared folder that the program follows or writes.
bool OwnEntry(const struct stat& folder, uid_t owner) {
  return owner == ::geteuid() || owner == folder.st_uid;
}

// The names of a path between its slashes, in order.
std::deque<std::string> NamesOf(const std::string& path) {
  std::deque<std::string> names;
  std::size_t start = 0;
  while (start < path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    if (end > start) {
      names.push_back(path.substr(start, end - start));
    }
    start = end + 1;
  }
  return names;
}

// Where a walk starts: the root folder for an absolute path, else the current folder, as a
// folder to walk from and as a path to show.
FileHandle StartFolder(bool absolute, std::string& shown) {
  std::error_code failed;
  const std::string current = std::filesystem::current_path(failed).string();
  shown = absolute || failed || current == "/" ? "/" : current + "/";
  return FileHandle(::open(absolute ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
}

// The text of the symbolic link open (as a path) at link.
bool LinkText(int link, std::string& text) {
  text.resize(256);
  while (true) {
    const ssize_t n = ::readlinkat(link, "", text.data(), text.size());
    if (n < 0) {
      return false;
    }
    if (static_cast<std::size_t>(n) < text.size()) {
      text.resize(static_cast<std::size_t>(n));
      return true;
    }
    text.resize(2 * text.size());
  }
}

// Whether the link shown as `link`, of the owner in linkStatus, may be followed from the folder
// it stands in.
FileOutcome MayFollow(int folder, const struct stat& linkStatus, const std::string& link) {
  struct stat folderStatus {};
  if (::fstat(folder, &folderStatus) != 0) {
    return SystemRefusal("the folder of the link " + link + " cannot be examined");
  }
  if (SharedFolder(folderStatus) && !OwnEntry(folderStatus, linkStatus.st_uid)) {
    errno = EACCES;
    return RefusedForGood("the link " + link +
                          " is another user's, in a folder shared by all users");
  }
  return {};
}

// A folder's path as shown (ending in a slash) as a message names it.
std::string FolderText(const std::string& shown) {
  return shown.size() > 1 ? shown.substr(0, shown.size() - 1) : shown;
}

FileOutcome NamesNoFile(const std::string& path) {
  errno = path.empty() ? ENOENT : EISDIR;
  return RefusedForGood("the path names no file");
}

}  // namespace

bool SharedFolder(const struct stat& folder) {
  return (folder.st_mode & (S_ISVTX | S_IWOTH)) == (S_ISVTX | S_IWOTH);
}

FileOutcome SharedFolderAllows(const struct stat& file, const struct stat& folder) {
  if (!SharedFolder(folder)) {
    return {};
  }
  if (!OwnEntry(folder, file.st_uid)) {
    return RefusedForGood("the file is another user's, in a folder shared by all users");
  }
  if (file.st_nlink > 1) {
    return RefusedForGood("the file has more than one name, in a folder shared by all users");
  }
  return {};
}

FileOutcome WalkToFile(const std::string& path, LastLink last, FileInFolder& found) {
  if (path.empty() || path.back() == '/') {
    return NamesNoFile(path);
  }
  std::deque<std::string> names = NamesOf(path);
  std::string shown;
  FileHandle folder = StartFolder(path.front() == '/', shown);
  int links = 0;
  while (!names.empty()) {
    if (!folder.valid()) {
      return SystemRefusal("the folder " + FolderText(shown) + " cannot be opened");
    }
    const std::string name = std::move(names.front());
    names.pop_front();
    const bool isLast = names.empty();
    if (name == "." || name == "..") {
      if (isLast) {
        return NamesNoFile(path);
      }
      if (name == "..") {
        folder = FileHandle(::openat(folder.get(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
        shown += "../";
      }
      continue;
    }
    // Opened as a place in the file system only: nothing of a device or FIFO is touched.
    FileHandle entry(::openat(folder.get(), name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    struct stat status {};
    if (!entry.valid() || ::fstat(entry.get(), &status) != 0) {
      if (!isLast) {
        return errno == ENOENT ? Refused("the folder " + shown + name + " does not exist")
                               : SystemRefusal("the folder " + shown + name + " cannot be opened");
      }
      if (errno != ENOENT) {
        return SystemRefusal("the name cannot be used in the folder " + FolderText(shown));
      }
      status.st_mode = 0;  // a file still to be made
    }
    if (S_ISLNK(status.st_mode) && (!isLast || last == LastLink::Follow)) {
      if (FileOutcome allowed = MayFollow(folder.get(), status, shown + name); !allowed) {
        return allowed;
      }
      std::string target;
      if (++links > kMaxLinks) {
        errno = ELOOP;
      }
      if (links > kMaxLinks || !LinkText(entry.get(), target)) {
        return SystemRefusal("the link " + shown + name + " cannot be followed");
      }
      const std::deque<std::string> more = NamesOf(target);
      names.insert(names.begin(), more.begin(), more.end());
      if (!target.empty() && target.front() == '/') {
        folder = StartFolder(true, shown);
      }
      continue;
    }
    if (isLast) {
      found.folder = std::move(folder);
      found.name = name;
      found.folderShown = FolderText(shown);
      return {};
    }
    if (!S_ISDIR(status.st_mode)) {
      errno = ENOTDIR;
      return SystemRefusal("the path goes through " + shown + name);
    }
    folder = std::move(entry);
    shown += name + "/";
  }
  return NamesNoFile(path);
}

}  // namespace grovix
