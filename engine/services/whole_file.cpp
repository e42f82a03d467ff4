#include "engine/services/whole_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace grovix {

namespace fs = std::filesystem;

namespace {

// Longest chain of symbolic links followed to the file a path leads to.
constexpr int kMaxLinks = 40;
// Attempts at a temporary name before giving up (each name is new and random).
constexpr int kNameAttempts = 16;

ReplaceStepHook& StepHook() {
  static ReplaceStepHook hook;
  return hook;
}

// False when a test makes this step fail; the system's error is then EIO.
bool StepAllowed(ReplaceStep step) {
  if (StepHook() && !StepHook()(step)) {
    errno = EIO;
    return false;
  }
  return true;
}

FileOutcome Refused(const std::string& reason) {
  return FileOutcome{false, reason};
}

FileOutcome SystemError(const char* what) {
  return Refused(std::string(what) + ": " + std::strerror(errno));
}

// A descriptor closed when it goes out of scope.
class FileHandle {
 public:
  explicit FileHandle(int fd) : fd_(fd) {}
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  ~FileHandle() { Close(); }
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Hands the descriptor over; it is no longer closed here.
  int Release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }
  // False when closing reports an error (data that never reached the disk).
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return fd < 0 || ::close(fd) == 0;
  }

 private:
  int fd_;
};

// Opens for reading without waiting for a writer (a FIFO) or taking a terminal.
int OpenForReading(const std::string& path) {
  return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

// Whether the system's protection of shared folders lets this user follow the link at `link`,
// owned by linkOwner: in a folder that every user may write and where only an entry's owner may
// remove it (the sticky bit, as /tmp or a shared project folder), only a link of this user or of
// the folder's owner is followed, so that a link another user planted there cannot lead a save
// to this user's files. The program follows links itself, so it applies the rule itself.
bool MayFollow(const fs::path& link, uid_t linkOwner) {
  struct stat folder {};
  const fs::path parent = link.has_parent_path() ? link.parent_path() : fs::path(".");
  if (::stat(parent.c_str(), &folder) != 0) {
    return false;
  }
  const bool shared = (folder.st_mode & (S_ISVTX | S_IWOTH)) == (S_ISVTX | S_IWOTH);
  return !shared || linkOwner == ::geteuid() || linkOwner == folder.st_uid;
}

// The file a path leads to through its symbolic links; the path itself when it is none.
FileOutcome FollowLinks(fs::path& path) {
  for (int links = 0; links < kMaxLinks; ++links) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
      return {};
    }
    if (!MayFollow(path, status.st_uid)) {
      errno = EACCES;
      return Refused("the link is another user's, in a folder shared by all users");
    }
    std::error_code ec;
    const fs::path target = fs::read_symlink(path, ec);
    if (ec) {
      errno = ec.value();
      return SystemError("the link cannot be followed");
    }
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  errno = ELOOP;
  return SystemError("the link cannot be followed");
}

// A random name of fixed length in folder for a new file. It does not depend on the target's
// name, so every name the folder accepts can be replaced.
bool RandomName(const fs::path& folder, fs::path& name) {
  unsigned long long bits = 0;
  if (::getrandom(&bits, sizeof bits, 0) != static_cast<ssize_t>(sizeof bits)) {
    return false;
  }
  char text[40];
  std::snprintf(text, sizeof text, ".grovix-%016llx.tmp", bits);
  name = folder / text;
  return true;
}

// Gives a new random name in folder to a file, made by `make` alone (a file or link already
// there under the name is never opened or replaced); false when no name could be given.
template <typename Make>
bool MakeUnderNewName(const fs::path& folder, fs::path& made, Make make) {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    if (!RandomName(folder, made)) {
      return false;
    }
    if (make(made)) {
      return true;
    }
    if (errno != EEXIST) {
      break;
    }
  }
  made.clear();
  return false;
}

// A new empty file for a replacement in folder. It is made without a name where the file system
// allows it and its descriptor can be named later through /proc, so that a program killed before
// the rename leaves nothing behind; elsewhere under a new temporary name (named), which a failure
// removes but a kill leaves.
int CreateNewFile(const fs::path& folder, mode_t mode, fs::path& named) {
  if (StepAllowed(ReplaceStep::CreateUnnamed) && ::access("/proc/self/fd", X_OK) == 0) {
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (fd >= 0) {
      return fd;
    }
  }
  if (!StepAllowed(ReplaceStep::CreateTemporary)) {
    return -1;
  }
  int fd = -1;
  MakeUnderNewName(folder, named, [&](const fs::path& name) {
    fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    return fd >= 0;
  });
  return fd;
}

// Gives the finished unnamed file a new temporary name in folder, for the rename that puts it in
// its place.
bool NameUnnamedFile(int fd, const fs::path& folder, fs::path& named) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  return MakeUnderNewName(folder, named, [&](const fs::path& name) {
    return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
  });
}

// The file being replaced, when there is one: its permissions and owner pass to the new file.
struct Existing {
  bool present = false;
  struct stat status {};
};

FileOutcome ExamineTarget(const fs::path& target, Existing& existing) {
  struct stat status {};
  if (::stat(target.c_str(), &status) != 0) {
    if (errno == ENOENT) {
      return {};
    }
    return SystemError("the file cannot be examined");
  }
  if (!S_ISREG(status.st_mode)) {
    return Refused("it is not a regular file");
  }
  // The same test as opening the file to write into it: a read-only file is refused.
  FileHandle probe(::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!probe.valid()) {
    return SystemError("the file cannot be written");
  }
  if (::fstat(probe.get(), &existing.status) != 0 || !S_ISREG(existing.status.st_mode)) {
    return Refused("it is not a regular file");
  }
  existing.present = true;
  return {};
}

// The new file takes over the old one's owner and group where the system allows, and its
// permissions. Only the administrator may give a file to another user, but a member of a group
// may give it that group: a file shared through a group stays in it when the owner cannot be kept.
void KeepOwnerAndPermissions(int fd, const Existing& existing) {
  if (!existing.present) {
    return;
  }
  if (::fchown(fd, existing.status.st_uid, existing.status.st_gid) != 0 &&
      ::fchown(fd, static_cast<uid_t>(-1), existing.status.st_gid) != 0) {
    // a group this user does not belong to is not kept either
  }
  ::fchmod(fd, existing.status.st_mode & 07777);
}

// Makes the rename itself last: the folder's entry reaches the disk.
void FlushFolder(const fs::path& folder) {
  FileHandle dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.valid()) {
    ::fsync(dir.get());
  }
}

// The file a replacement of path writes (its links followed), the folder the new file is made
// in, and the file it replaces when there is one.
FileOutcome FindTarget(const std::string& path, fs::path& target, fs::path& folder,
                       Existing& existing) {
  target = path;
  if (path.empty() || !target.has_filename()) {
    return Refused("the path names no file");
  }
  if (FileOutcome followed = FollowLinks(target); !followed) {
    return followed;
  }
  if (FileOutcome examined = ExamineTarget(target, existing); !examined) {
    return examined;
  }
  folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  return {};
}

}  // namespace

FileOutcome CheckReplaceable(const std::string& path) {
  fs::path target;
  fs::path folder;
  Existing existing;
  if (FileOutcome found = FindTarget(path, target, folder, existing); !found) {
    return found;
  }
  if (::access(folder.c_str(), W_OK | X_OK) != 0) {
    return SystemError("no new file can be made in the folder");
  }
  return {};
}

int TakeFileExclusively(const std::string& path, AtLink links, unsigned mode) {
  fs::path target = path;
  if (links == AtLink::Follow && !FollowLinks(target)) {
    return -1;  // errno tells why
  }
  // Told before opening: opening a device can have effects of its own. A link is never opened:
  // one followed above is gone, and one refused stays.
  struct stat status {};
  if (::lstat(target.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
    errno = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
    return -1;
  }
  FileHandle file(::open(target.c_str(),
                         O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                         static_cast<mode_t>(mode)));
  if (!file.valid()) {
    return -1;
  }
  if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
    errno = EINVAL;
    return -1;
  }
  // Opened without emptying it, so that a program that finds it held leaves it as it was.
  if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0 || ::ftruncate(file.get(), 0) != 0) {
    return -1;
  }
  return file.Release();
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

FileContent ReadRegularFile(const std::string& path, std::size_t limit) {
  FileContent content;
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) {
    content.missing = errno == ENOENT;
    content.outcome = SystemError("the file cannot be examined");
    return content;
  }
  // Told before opening: opening a device can have effects of its own.
  if (!S_ISREG(status.st_mode)) {
    content.outcome = Refused("it is not a regular file");
    return content;
  }
  FileHandle file(OpenForReading(path));
  if (!file.valid()) {
    content.outcome = SystemError("the file cannot be opened");
    return content;
  }
  if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
    content.outcome = Refused("it is not a regular file");
    return content;
  }
  if (static_cast<std::size_t>(status.st_size) > limit) {
    content.outcome = Refused("the file is too large");
    return content;
  }
  // Room for the file as it stands plus one byte, growing up to one byte past the limit, so a
  // file that grew while being read is refused too.
  content.bytes.resize(static_cast<std::size_t>(status.st_size) + 1);
  std::size_t done = 0;
  while (true) {
    if (done == content.bytes.size()) {
      if (done > limit) {
        content.bytes.clear();
        content.outcome = Refused("the file is too large");
        return content;
      }
      content.bytes.resize(std::min(limit + 1, 2 * done));
    }
    const ssize_t n = ::read(file.get(), content.bytes.data() + done, content.bytes.size() - done);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n < 0) {
      content.bytes.clear();
      content.outcome = SystemError("the file cannot be read");
      return content;
    }
    if (n == 0) {
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  content.bytes.resize(done);
  return content;
}

FileOutcome ReplaceFileWhole(const std::string& path, std::string_view bytes) {
  fs::path target;
  fs::path folder;
  Existing existing;
  if (FileOutcome found = FindTarget(path, target, folder, existing); !found) {
    return found;
  }

  // A new file gets the permissions the user's file-creation mask gives; the copy of an existing
  // one is private until it has that file's permissions.
  fs::path temporary;  // the new file's name in the folder, once it has one
  FileHandle out(CreateNewFile(folder, existing.present ? 0600 : 0666, temporary));
  if (!out.valid()) {
    return SystemError("a temporary file cannot be created");
  }
  const bool unnamed = temporary.empty();
  // Removes the temporary file unless it became the target.
  struct Remover {
    const fs::path* path;
    ~Remover() {
      if (path != nullptr && !path->empty()) {
        ::unlink(path->c_str());
      }
    }
  } remover{&temporary};

  if (!StepAllowed(ReplaceStep::Write) || !WriteAll(out.get(), bytes)) {
    return SystemError("the file cannot be written");
  }
  KeepOwnerAndPermissions(out.get(), existing);
  if (!StepAllowed(ReplaceStep::Flush) || ::fsync(out.get()) != 0) {
    return SystemError("the file cannot be written to the disk");
  }
  if (unnamed &&
      (!StepAllowed(ReplaceStep::Name) || !NameUnnamedFile(out.get(), folder, temporary))) {
    return SystemError("the file cannot be named");
  }
  if (!out.Close()) {
    return SystemError("the file cannot be written to the disk");
  }
  if (!StepAllowed(ReplaceStep::Rename) || ::rename(temporary.c_str(), target.c_str()) != 0) {
    return SystemError("the file cannot be replaced");
  }
  remover.path = nullptr;
  if (StepAllowed(ReplaceStep::FlushFolder)) {
    FlushFolder(folder);
  }
  return {};
}

void SetReplaceStepHookForTesting(ReplaceStepHook hook) {
  StepHook() = std::move(hook);
}

}  // namespace grovix
