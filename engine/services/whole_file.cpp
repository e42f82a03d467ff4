#include "engine/services/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>

#include "engine/services/file_attributes.h"
#include "engine/services/file_handle.h"
#include "engine/services/file_hold.h"
#include "engine/services/path_walk.h"

namespace grovix {

namespace {

// Attempts at a temporary name, or at holding a file that another run renames meanwhile.
constexpr int kAttempts = 16;

ReplaceStepHook& StepHook() {
  static ReplaceStepHook hook;
  return hook;
}

// False when a test makes this step fail, with the error it chose (else an input/output error).
bool StepAllowed(ReplaceStep step) {
  if (!StepHook()) {
    return true;
  }
  errno = 0;
  if (StepHook()(step)) {
    return true;
  }
  errno = errno == 0 ? EIO : errno;
  return false;
}

// What a file that is no regular file is, in a refusal.
FileOutcome NotRegular(const struct stat& status) {
  const char* kind = S_ISDIR(status.st_mode)    ? "it is a folder, not a file"
                     : S_ISFIFO(status.st_mode) ? "it is a named pipe (FIFO), not a regular file"
                     : S_ISSOCK(status.st_mode) ? "it is a socket, not a regular file"
                     : S_ISLNK(status.st_mode)  ? "it became a link while it was examined"
                                                : "it is a device, not a regular file";
  return RefusedForGood(kind);
}

// A refusal while the folder's disk takes a new file or more bytes: a full disk is named by the
// folder it holds.
FileOutcome DiskRefusal(const std::string& what, const std::string& folder) {
  if (errno == ENOSPC || errno == EDQUOT) {
    return SystemRefusal("the disk that holds the folder " + folder + " is full");
  }
  return SystemRefusal(what);
}

// The file a replacement writes, held against every other: the file already there, open for
// writing, or for a new name the lock file beside it.
struct Target {
  FileInFolder at;
  FileHandle old;
  struct stat status {};  // the old file's
  FileHandle lock;
  std::string lockName;

  Target() = default;
  Target(const Target&) = delete;
  Target& operator=(const Target&) = delete;
  ~Target() { ReleaseNewName(at.folder.get(), lock, lockName); }
  int folder() const { return at.folder.get(); }
};

// Holds the existing file at the target's name for writing, after checking that it may be
// written; false in `present` when no file is there (any more).
FileOutcome HoldExisting(Target& t, bool& present) {
  const int folder = t.folder();
  struct stat status {};
  present = ::fstatat(folder, t.at.name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0;
  if (!present) {
    return errno == ENOENT ? FileOutcome{} : SystemRefusal("the file cannot be examined");
  }
  if (!S_ISREG(status.st_mode)) {
    return NotRegular(status);
  }
  // The same test as opening the file to write into it: a read-only file is refused.
  t.old = FileHandle(::openat(folder, t.at.name.c_str(),
                              O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!t.old.valid()) {
    present = errno != ENOENT;
    return present ? SystemRefusal("the file cannot be opened for writing") : FileOutcome{};
  }
  struct stat folderStatus {};
  if (::fstat(t.old.get(), &t.status) != 0 || !S_ISREG(t.status.st_mode)) {
    return NotRegular(t.status);
  }
  if (::fstat(folder, &folderStatus) != 0) {
    return SystemRefusal("the folder " + t.at.folderShown + " cannot be examined");
  }
  if (FileOutcome allowed = SharedFolderAllows(t.status, folderStatus); !allowed) {
    return allowed;
  }
  return HoldForWriting(t.old.get());
}

// Finds the file a replacement of path writes (its links followed) and holds it; for a check
// (hold false) the hold is only tried, and a new name's lock file neither made nor kept.
FileOutcome FindTarget(const std::string& path, Target& t, bool hold) {
  if (FileOutcome walked = WalkToFile(path, LastLink::Follow, t.at); !walked) {
    return walked;
  }
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    t.at.name = ListedName(t.folder(), t.at.name);
    bool present = false;
    if (FileOutcome held = HoldExisting(t, present); !held) {
      return held;
    }
    if (present) {
      if (StillNamed(t.folder(), t.at.name, t.old.get())) {
        return {};
      }
      t.old.Close();
      continue;
    }
    if (FileOutcome held = HoldNewName(t.at, hold, t.lock, t.lockName); !held) {
      return held;
    }
    struct stat status {};
    if (::fstatat(t.folder(), t.at.name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 &&
        errno == ENOENT) {
      if (!hold) {
        t.lock.Close();
        t.lockName.clear();
      }
      return {};
    }
    ReleaseNewName(t.folder(), t.lock, t.lockName);
  }
  return Refused("another run is writing the file");
}

// The path under which the system names the file open at descriptor fd.
std::string DescriptorPath(int fd) {
  return "/proc/self/fd/" + std::to_string(fd);
}

// Gives a new random name in the folder to a file, made by `make` alone (a file or link already
// there under the name is never opened or replaced); false when no name could be given.
template <typename Make>
bool MakeUnderNewName(std::string& made, Make make) {
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    if (!TemporaryName(made)) {
      break;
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

// A new empty file for a replacement in the folder, held while it is written so that no other
// run takes it for a leftover. It is made without a name where the file system allows it and its
// descriptor can be named later through /proc, so that a program killed before the rename leaves
// nothing behind; elsewhere under a new temporary name (named), which a failure removes and a
// kill leaves for the next replacement in the folder to remove.
FileHandle CreateNewFile(int folder, mode_t mode, std::string& named) {
  if (StepAllowed(ReplaceStep::CreateUnnamed) && ::access("/proc/self/fd", X_OK) == 0) {
    FileHandle unnamed(::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
    if (unnamed.valid()) {
      TakeWriteLock(unnamed.get());
      return unnamed;
    }
  }
  FileHandle file;
  if (!StepAllowed(ReplaceStep::CreateTemporary)) {
    return file;
  }
  MakeUnderNewName(named, [&](const std::string& name) {
    file = FileHandle(
        ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    if (file.valid() && !(HoldForWriting(file.get()) && StillNamed(folder, name, file.get()))) {
      file.Close();  // taken for a leftover between its making and its hold: another name
      errno = EEXIST;
    }
    return file.valid();
  });
  return file;
}

// Gives the finished unnamed file a new temporary name in the folder, for the rename that puts it
// in its place.
bool NameUnnamedFile(int fd, int folder, std::string& named) {
  const std::string self = DescriptorPath(fd);
  return MakeUnderNewName(named, [&](const std::string& name) {
    return ::linkat(AT_FDCWD, self.c_str(), folder, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
  });
}

// Puts the named new file in the place of target; where there was no file there, never over one
// made meanwhile (on a file system or system that cannot tell, the rename goes ahead).
bool RenameInPlace(int folder, const std::string& named, const std::string& target,
                   bool replacing) {
  if (!replacing &&
      ::renameat2(folder, named.c_str(), folder, target.c_str(), RENAME_NOREPLACE) == 0) {
    return true;
  }
  if (!replacing && errno != EINVAL && errno != ENOSYS) {
    return false;
  }
  return ::renameat(folder, named.c_str(), folder, target.c_str()) == 0;
}

FileOutcome PutInPlaceRefusal() {
  return errno == EEXIST ? Refused("a file of that name was made meanwhile")
                         : SystemRefusal("the file cannot be put in place");
}

// Makes the rename itself last: the folder's entry reaches the disk.
void FlushFolder(int folder) {
  FileHandle dir(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.valid()) {
    ::fsync(dir.get());
  }
}

}  // namespace

struct FileReplacement::Work {
  Target target;
  FileHandle out;
  std::string temporary;  // the new file's name in the folder, once it has one
  FileOutcome written;    // the first write that failed

  Work() = default;
  Work(const Work&) = delete;
  Work& operator=(const Work&) = delete;
  // A new file that did not take the target's place is removed.
  ~Work() {
    if (!temporary.empty()) {
      ::unlinkat(target.folder(), temporary.c_str(), 0);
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
  Target& target = work->target;
  if (FileOutcome found = FindTarget(path, target, true); !found) {
    return found;
  }
  RemoveLeftovers(target.folder());
  // A new file gets the permissions the user's file-creation mask gives; the copy of an existing
  // one is private until it has that file's permissions, just below.
  work->out = CreateNewFile(target.folder(), target.old.valid() ? 0600 : 0666, work->temporary);
  if (!work->out.valid()) {
    return DiskRefusal("no new file may be made in the folder " + target.at.folderShown,
                       target.at.folderShown);
  }
  // The new file grants what the old one does from the start, so that a file whose access cannot
  // be kept is refused before anything is written for it.
  if (target.old.valid()) {
    if (FileOutcome kept = KeepAttributes(target.old.get(), target.status, work->out.get());
        !kept) {
      return kept;
    }
  }
  work_ = std::move(work);
  return {};
}

FileOutcome FileReplacement::Write(std::string_view bytes) {
  if (work_ == nullptr || !work_->written) {
    return work_ == nullptr ? Refused("no new file is being written") : work_->written;
  }
  if (!StepAllowed(ReplaceStep::Write) || !WriteAll(work_->out.get(), bytes)) {
    work_->written = DiskRefusal("the file cannot be written", work_->target.at.folderShown);
  }
  return work_->written;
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
  const Target& target = work->target;
  const int folder = target.folder();
  const std::string& name = target.at.name;
  const int fd = work->out.get();
  const bool replacing = target.old.valid();
  if (!StepAllowed(ReplaceStep::Flush) || ::fsync(fd) != 0) {
    return DiskRefusal("the file cannot be written to the disk", target.at.folderShown);
  }
  if (replacing && !StillNamed(folder, name, target.old.get())) {
    return Refused("the file was removed or replaced meanwhile");
  }
  if (work->temporary.empty() && !replacing) {
    // The unnamed file takes its own name in one step.
    if (!StepAllowed(ReplaceStep::Name) || ::linkat(AT_FDCWD, DescriptorPath(fd).c_str(), folder,
                                                    name.c_str(), AT_SYMLINK_FOLLOW) != 0) {
      return PutInPlaceRefusal();
    }
  } else if (work->temporary.empty()) {
    // The unnamed file is named and at once renamed over the old file, so that a program killed
    // in between (the one moment that leaves a copy behind) is as unlikely as the system allows.
    if (!StepAllowed(ReplaceStep::Name) || !NameUnnamedFile(fd, folder, work->temporary)) {
      return SystemRefusal("the file cannot be named");
    }
    if (!StepAllowed(ReplaceStep::Rename) ||
        ::renameat(folder, work->temporary.c_str(), folder, name.c_str()) != 0) {
      return PutInPlaceRefusal();
    }
  } else if (!StepAllowed(ReplaceStep::Rename) ||
             !RenameInPlace(folder, work->temporary, name, replacing)) {
    return PutInPlaceRefusal();
  }
  work->temporary.clear();
  if (StepAllowed(ReplaceStep::FlushFolder)) {
    FlushFolder(folder);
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
  Target target;
  if (FileOutcome found = FindTarget(path, target, false); !found) {
    return found;
  }
  if (::faccessat(target.folder(), ".", W_OK | X_OK, AT_EACCESS) != 0) {
    return SystemRefusal("no new file may be made in the folder " + target.at.folderShown);
  }
  return {};
}

int TakeFileExclusively(const std::string& path, unsigned mode) {
  FileInFolder at;
  if (!WalkToFile(path, LastLink::Refuse, at)) {
    return -1;
  }
  const int folder = at.folder.get();
  // Told before opening: opening a device can have effects of its own. A link is never opened.
  struct stat status {};
  if (::fstatat(folder, at.name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
      !S_ISREG(status.st_mode)) {
    errno = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
    return -1;
  }
  FileHandle file(::openat(folder, at.name.c_str(),
                           O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                           static_cast<mode_t>(mode)));
  struct stat folderStatus {};
  if (!file.valid() || ::fstat(file.get(), &status) != 0 || ::fstat(folder, &folderStatus) != 0) {
    return -1;
  }
  if (!S_ISREG(status.st_mode) || !SharedFolderAllows(status, folderStatus)) {
    errno = S_ISREG(status.st_mode) ? EACCES : EINVAL;
    return -1;
  }
  // Opened without emptying it, so that a program that finds it held leaves it as it was.
  if (TakeWriteLock(file.get()) == Lock::HeldByAnother) {
    errno = EWOULDBLOCK;
    return -1;
  }
  if (::ftruncate(file.get(), 0) != 0) {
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
  FileInFolder at;
  if (FileOutcome walked = WalkToFile(path, LastLink::Follow, at); !walked) {
    const int error = errno;
    content.reason = walked.reason;
    errno = error;
    return refuse(error == ENOENT   ? NotRead::Missing
                  : error == EISDIR ? NotRead::NotRegularFile
                                    : NotRead::Unreadable);
  }
  struct stat status {};
  if (::fstatat(at.folder.get(), at.name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
    return refuse(errno == ENOENT ? NotRead::Missing : NotRead::Unreadable);
  }
  // Told before opening: opening a device can have effects of its own.
  if (!S_ISREG(status.st_mode)) {
    return refuse(NotRead::NotRegularFile);
  }
  FileHandle file(::openat(at.folder.get(), at.name.c_str(),
                           O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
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
