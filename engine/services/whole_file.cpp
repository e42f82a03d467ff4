#include "engine/services/whole_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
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
  // Takes over another handle's descriptor, closing its own.
  FileHandle& operator=(FileHandle&& other) noexcept {
    if (this != &other) {
      Close();
      fd_ = other.Release();
    }
    return *this;
  }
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

fs::path FolderOf(const fs::path& path) {
  return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

// A folder that every user may write and where only an entry's owner may remove it (the sticky
// bit, as /tmp or a shared project folder). The system protects the users of such a folder from
// each other's links and files where it is set up to; the program follows links and writes files
// itself, so it applies the same rules itself, whatever the system's settings.
bool SharedFolder(const struct stat& folder) {
  return (folder.st_mode & (S_ISVTX | S_IWOTH)) == (S_ISVTX | S_IWOTH);
}

// Whether an entry of owner in the folder is this user's or the folder owner's: the only entries
// of a shared folder that the program follows or writes.
bool OwnEntry(const struct stat& folder, uid_t owner) {
  return owner == ::geteuid() || owner == folder.st_uid;
}

// Whether the system's protection of shared folders lets this user follow the link at `link`,
// owned by linkOwner: in a shared folder only a link of this user or of the folder's owner is
// followed, so that a link another user planted there cannot lead a save to this user's files.
bool MayFollow(const fs::path& link, uid_t linkOwner) {
  struct stat folder {};
  if (::stat(FolderOf(link).c_str(), &folder) != 0) {
    return false;
  }
  return !SharedFolder(folder) || OwnEntry(folder, linkOwner);
}

// Whether the file `file` in the folder may be written or replaced: in a shared folder not one
// that another user may have put there for this user to write (of another user than this one and
// the folder's owner), nor one with a second name (a hard link to someone else's file).
FileOutcome SharedFolderAllows(const struct stat& file, const struct stat& folder) {
  if (!SharedFolder(folder)) {
    return {};
  }
  if (!OwnEntry(folder, file.st_uid)) {
    return Refused("the file is another user's, in a folder shared by all users");
  }
  if (file.st_nlink > 1) {
    return Refused("the file has more than one name, in a folder shared by all users");
  }
  return {};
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

// The path under which the system names the file open at descriptor fd.
std::string DescriptorPath(int fd) {
  return "/proc/self/fd/" + std::to_string(fd);
}

// Gives the finished unnamed file a new temporary name in folder, for the rename that puts it in
// its place.
bool NameUnnamedFile(int fd, const fs::path& folder, fs::path& named) {
  const std::string self = DescriptorPath(fd);
  return MakeUnderNewName(folder, named, [&](const fs::path& name) {
    return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
  });
}

// Puts the named new file in the place of target; where there was no file there, never over one
// made meanwhile (on a file system or system that cannot tell, the rename goes ahead).
bool RenameInPlace(const fs::path& named, const fs::path& target, bool replacing) {
  if (!replacing &&
      ::renameat2(AT_FDCWD, named.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
    return true;
  }
  if (!replacing && errno != EINVAL && errno != ENOSYS) {
    return false;
  }
  return ::rename(named.c_str(), target.c_str()) == 0;
}

// The file being replaced, when there is one: its permissions and owner pass to the new file.
struct Existing {
  bool present = false;
  struct stat status {};
};

FileOutcome ExamineTarget(const fs::path& target, const fs::path& folder, Existing& existing) {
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
  struct stat folderStatus {};
  if (::stat(folder.c_str(), &folderStatus) != 0) {
    return SystemError("the folder cannot be examined");
  }
  if (FileOutcome allowed = SharedFolderAllows(existing.status, folderStatus); !allowed) {
    return allowed;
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
  folder = FolderOf(target);
  return ExamineTarget(target, folder, existing);
}

// 64-bit FNV-1a hash of a file name.
std::uint64_t NameHash(const std::string& name) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (const unsigned char c : name) {
    hash = (hash ^ c) * 0x100000001b3ULL;
  }
  return hash;
}

// The name of a file being replaced, held against every other replacement of it while the
// replacement lasts. The hold is a local socket with a name of its own, made of the identity of
// the file's folder and the file's name, in the system's abstract namespace: the system gives such
// a name to one socket at a time and takes it back when the socket is closed, also when the
// program is killed, so a hold never outlasts its program and leaves nothing on the disk.
class NameHold {
 public:
  NameHold() = default;
  NameHold(const NameHold&) = delete;
  NameHold& operator=(const NameHold&) = delete;

  FileOutcome Take(const fs::path& folder, const fs::path& name) {
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0) {
      return SystemError("the folder cannot be examined");
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The abstract namespace: the name starts after a zero byte.
    const int length = std::snprintf(address.sun_path + 1, sizeof address.sun_path - 1,
                                     "grovix-replacing-%llx-%llx-%016llx",
                                     static_cast<unsigned long long>(status.st_dev),
                                     static_cast<unsigned long long>(status.st_ino),
                                     static_cast<unsigned long long>(NameHash(name.string())));
    holder_ = FileHandle(::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    if (!holder_.valid()) {
      return {};  // a system without local sockets: replacements go on without a hold
    }
    const auto size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + length);
    if (::bind(holder_.get(), reinterpret_cast<const sockaddr*>(&address), size) != 0) {
      const bool held = errno == EADDRINUSE;
      FileOutcome refused = held ? Refused("another run is writing the file")
                                 : SystemError("the file cannot be held for writing");
      holder_.Close();
      return refused;
    }
    return {};
  }

 private:
  FileHandle holder_{-1};
};

}  // namespace

struct FileReplacement::Work {
  fs::path target;
  fs::path folder;
  Existing existing;
  NameHold hold;
  FileHandle out{-1};
  fs::path temporary;   // the new file's name in the folder, once it has one
  FileOutcome written;  // the first write that failed

  Work() = default;
  Work(const Work&) = delete;
  Work& operator=(const Work&) = delete;
  // A new file that did not take the target's place is removed.
  ~Work() {
    if (!temporary.empty()) {
      ::unlink(temporary.c_str());
    }
  }
};

FileReplacement::FileReplacement() = default;

FileReplacement::~FileReplacement() {
  Abandon();
}

FileOutcome FileReplacement::Begin(const std::string& path) {
  Abandon();
  auto work = std::make_unique<Work>();
  if (FileOutcome found = FindTarget(path, work->target, work->folder, work->existing); !found) {
    return found;
  }
  if (FileOutcome held = work->hold.Take(work->folder, work->target.filename()); !held) {
    return held;
  }
  // A new file gets the permissions the user's file-creation mask gives; the copy of an existing
  // one is private until it has that file's permissions.
  work->out = FileHandle(
      CreateNewFile(work->folder, work->existing.present ? 0600 : 0666, work->temporary));
  if (!work->out.valid()) {
    return SystemError("a temporary file cannot be created");
  }
  work_ = std::move(work);
  return {};
}

bool FileReplacement::Write(std::string_view bytes) {
  if (work_ == nullptr || !work_->written) {
    return false;
  }
  if (!StepAllowed(ReplaceStep::Write) || !WriteAll(work_->out.get(), bytes)) {
    work_->written = SystemError("the file cannot be written");
    return false;
  }
  return true;
}

FileOutcome FileReplacement::Commit() {
  if (work_ == nullptr) {
    return Refused("no new file is being written");
  }
  // The replacement ends here, whatever becomes of it.
  const std::unique_ptr<Work> work = std::move(work_);
  if (!work->written) {
    return work->written;
  }
  const int fd = work->out.get();
  const bool replacing = work->existing.present;
  KeepOwnerAndPermissions(fd, work->existing);
  if (!StepAllowed(ReplaceStep::Flush) || ::fsync(fd) != 0) {
    return SystemError("the file cannot be written to the disk");
  }
  if (work->temporary.empty()) {
    // The unnamed file: where there was no file, it takes its own name in one step; else it is
    // named and at once renamed over the old file, so that a program killed in between (the one
    // moment that leaves a copy behind) is as unlikely as the system allows.
    if (!replacing) {
      if (!StepAllowed(ReplaceStep::Name) ||
          ::linkat(AT_FDCWD, DescriptorPath(fd).c_str(), AT_FDCWD, work->target.c_str(),
                   AT_SYMLINK_FOLLOW) != 0) {
        return errno == EEXIST ? Refused("a file of that name was made meanwhile")
                               : SystemError("the file cannot be named");
      }
    } else if (!StepAllowed(ReplaceStep::Name) ||
               !NameUnnamedFile(fd, work->folder, work->temporary) ||
               !StepAllowed(ReplaceStep::Rename) ||
               ::rename(work->temporary.c_str(), work->target.c_str()) != 0) {
      return SystemError(work->temporary.empty() ? "the file cannot be named"
                                                 : "the file cannot be replaced");
    }
  } else {
    if (!work->out.Close()) {
      return SystemError("the file cannot be written to the disk");
    }
    if (!StepAllowed(ReplaceStep::Rename) ||
        !RenameInPlace(work->temporary, work->target, replacing)) {
      return errno == EEXIST ? Refused("a file of that name was made meanwhile")
                             : SystemError("the file cannot be replaced");
    }
  }
  work->temporary.clear();
  if (StepAllowed(ReplaceStep::FlushFolder)) {
    FlushFolder(work->folder);
  }
  return {};
}

void FileReplacement::Abandon() {
  work_.reset();
}

FileOutcome ReplaceFileWhole(const std::string& path, std::string_view bytes) {
  FileReplacement replacement;
  if (FileOutcome begun = replacement.Begin(path); !begun) {
    return begun;
  }
  replacement.Write(bytes);
  return replacement.Commit();
}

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
  NameHold probe;
  return probe.Take(folder, target.filename());
}

int TakeFileExclusively(const std::string& path, unsigned mode) {
  // Told before opening: opening a device can have effects of its own. A link is never opened.
  struct stat status {};
  if (::lstat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
    errno = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
    return -1;
  }
  FileHandle file(::open(path.c_str(),
                         O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                         static_cast<mode_t>(mode)));
  if (!file.valid()) {
    return -1;
  }
  if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
    errno = EINVAL;
    return -1;
  }
  struct stat folder {};
  if (::stat(FolderOf(path).c_str(), &folder) != 0) {
    return -1;
  }
  if (!SharedFolderAllows(status, folder)) {
    errno = EACCES;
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
  // A refusal; the system's error of an unreadable file is taken before anything else can
  // change it.
  const auto refuse = [&](NotRead why) {
    content.notRead = why;
    content.error = why == NotRead::Unreadable ? errno : 0;
    content.bytes.clear();
    return content;
  };
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) {
    return refuse(errno == ENOENT ? NotRead::Missing : NotRead::Unreadable);
  }
  // Told before opening: opening a device can have effects of its own.
  if (!S_ISREG(status.st_mode)) {
    return refuse(NotRead::NotRegularFile);
  }
  FileHandle file(OpenForReading(path));
  if (!file.valid()) {
    return refuse(NotRead::Unreadable);
  }
  if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
    return refuse(NotRead::NotRegularFile);
  }
  if (static_cast<std::size_t>(status.st_size) > limit) {
    return refuse(NotRead::TooLarge);
  }
  // Room for the file as it stands plus one byte, growing up to one byte past the limit, so a
  // file that grew while being read is refused too.
  content.bytes.resize(static_cast<std::size_t>(status.st_size) + 1);
  std::size_t done = 0;
  while (true) {
    if (done == content.bytes.size()) {
      if (done > limit) {
        return refuse(NotRead::TooLarge);
      }
      content.bytes.resize(std::min(limit + 1, 2 * done));
    }
    const ssize_t n = ::read(file.get(), content.bytes.data() + done, content.bytes.size() - done);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n < 0) {
      return refuse(NotRead::Unreadable);
    }
    if (n == 0) {
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  content.bytes.resize(done);
  return content;
}

void SetReplaceStepHookForTesting(ReplaceStepHook hook) {
  StepHook() = std::move(hook);
}

}  // namespace grovix
