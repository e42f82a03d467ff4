#include "engine/services/file_hold.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <vector>

namespace grovix {

namespace {

// Attempts at holding a name whose file another run renames or removes meanwhile.
constexpr int kHoldAttempts = 8;
// What the program's own files beside a document begin with.
constexpr const char* kLeftoverPrefix = ".grovix-";
constexpr const char* kLockPrefix = ".grovix-lock.";
// A temporary file: the prefix, 16 hexadecimal digits and this ending.
constexpr const char* kTemporaryEnding = ".tmp";
constexpr std::size_t kTemporaryDigits = 16;

struct flock WholeFile(short type) {
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = 0;
  lock.l_len = 0;  // to the end, however far the file grows
  return lock;
}

// Who holds a write lock on the file open at fd: the lock another run takes (an open-file lock,
// which tells no process), or another program's (a process lock, which does); none when a read
// lock could be taken now.
enum class Writer { None, Run, Program };

Writer WriterOf(int fd) {
  struct flock lock = WholeFile(F_RDLCK);
  if (::fcntl(fd, F_OFD_GETLK, &lock) != 0 || lock.l_type == F_UNLCK) {
    return Writer::None;
  }
  return lock.l_pid == -1 ? Writer::Run : Writer::Program;
}

bool SameFile(int folder, const std::string& name, int fd) {
  struct stat byName {};
  struct stat held {};
  return ::fstatat(folder, name.c_str(), &byName, AT_SYMLINK_NOFOLLOW) == 0 &&
         ::fstat(fd, &held) == 0 && byName.st_dev == held.st_dev && byName.st_ino == held.st_ino;
}

bool SameWithoutCase(const std::string& a, const char* b) {
  std::size_t i = 0;
  for (; i < a.size() && b[i] != '\0'; ++i) {
    const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
    if (lower(static_cast<unsigned char>(a[i])) != lower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return i == a.size() && b[i] == '\0';
}

// The names the folder lists, in its own order; none when it cannot be read.
std::vector<std::string> FolderNames(int folder) {
  std::vector<std::string> names;
  const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR* dir = listing >= 0 ? ::fdopendir(listing) : nullptr;
  if (dir == nullptr) {
    if (listing >= 0) {
      ::close(listing);
    }
    return names;
  }
  while (const dirent* entry = ::readdir(dir)) {
    names.emplace_back(entry->d_name);
  }
  ::closedir(dir);
  return names;
}

// The lock file of a name: the name after the lock prefix, cut (between characters of UTF-8
// text) where it would pass the longest name a folder takes. Two names that differ only beyond
// that point share a lock file, so one of two such runs at once is refused, never both let in.
std::string LockFileName(const std::string& name) {
  std::string lockName = kLockPrefix + name;
  if (lockName.size() > NAME_MAX) {
    std::size_t cut = NAME_MAX;
    while (cut > 0 && (static_cast<unsigned char>(lockName[cut]) & 0xC0) == 0x80) {
      --cut;
    }
    lockName.resize(cut);
  }
  return lockName;
}

bool IsTemporaryName(const std::string& name) {
  const std::string prefix = kLeftoverPrefix;
  const std::string ending = kTemporaryEnding;
  if (name.size() != prefix.size() + kTemporaryDigits + ending.size() ||
      name.compare(0, prefix.size(), prefix) != 0 ||
      name.compare(name.size() - ending.size(), ending.size(), ending) != 0) {
    return false;
  }
  return name.find_first_not_of("0123456789abcdef", prefix.size()) == name.size() - ending.size();
}

bool IsLockFileName(const std::string& name) {
  return name.rfind(kLockPrefix, 0) == 0;
}

}  // namespace

Lock TakeWriteLock(int fd) {
  struct flock lock = WholeFile(F_WRLCK);
  if (::fcntl(fd, F_OFD_SETLK, &lock) == 0) {
    return Lock::Taken;
  }
  return errno == EAGAIN || errno == EACCES ? Lock::HeldByAnother : Lock::NotKept;
}

bool WriteLockedByAnother(int fd) {
  return WriterOf(fd) != Writer::None;
}

FileOutcome HoldForWriting(int fd) {
  if (TakeWriteLock(fd) != Lock::HeldByAnother) {
    return {};
  }
  switch (WriterOf(fd)) {
    case Writer::Run:
      return Refused("another run is writing the file");
    case Writer::Program:
      return Refused("another program holds the file for writing");
    case Writer::None:
      break;
  }
  return {};
}

std::string ListedName(int folder, const std::string& name) {
  std::string listed;
  int spellings = 0;
  for (const std::string& entry : FolderNames(folder)) {
    if (entry == name) {
      return name;
    }
    if (SameWithoutCase(name, entry.c_str())) {
      listed = entry;
      ++spellings;
    }
  }
  // Another spelling counts only where the file system finds the file under the name as given.
  struct stat status {};
  if (spellings != 1 || ::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
    return name;
  }
  return listed;
}

bool StillNamed(int folder, const std::string& name, int fd) {
  return SameFile(folder, name, fd) && ListedName(folder, name) == name;
}

FileOutcome HoldNewName(const FileInFolder& at, bool make, FileHandle& lock,
                        std::string& lockName) {
  const int folder = at.folder.get();
  for (int attempt = 0; attempt < kHoldAttempts; ++attempt) {
    const std::string name = ListedName(folder, LockFileName(at.name));
    FileHandle file(::openat(
        folder, name.c_str(),
        O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (make ? O_CREAT : 0), 0600));
    if (!file.valid()) {
      if (!make && errno == ENOENT) {
        return {};  // no run holds the name
      }
      const int error = errno;
      const bool exists =
          error != ENOENT && ::faccessat(folder, name.c_str(), F_OK, AT_SYMLINK_NOFOLLOW) == 0;
      errno = error;
      return exists ? SystemRefusal("the lock file " + name + " beside it cannot be used")
                    : SystemRefusal("no new file may be made in the folder " + at.folderShown);
    }
    struct stat status {};
    if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
      return Refused("the lock file " + name + " beside it is no regular file");
    }
    if (FileOutcome held = HoldForWriting(file.get()); !held) {
      return held;
    }
    if (StillNamed(folder, name, file.get())) {
      // Only a lock file held here is ever handed on, and so removed when the hold ends.
      lock = std::move(file);
      lockName = name;
      return {};
    }
  }
  return Refused("another run is writing the file");
}

void ReleaseNewName(int folder, FileHandle& lock, std::string& lockName) {
  if (lock.valid()) {
    ::unlinkat(folder, lockName.c_str(), 0);
    lock.Close();
  }
  lockName.clear();
}

bool TemporaryName(std::string& name) {
  unsigned long long bits = 0;
  if (::getrandom(&bits, sizeof bits, 0) != static_cast<ssize_t>(sizeof bits)) {
    return false;
  }
  char text[40];
  std::snprintf(text, sizeof text, "%s%016llx%s", kLeftoverPrefix, bits, kTemporaryEnding);
  name = text;
  return true;
}

void RemoveLeftovers(int folder) {
  for (const std::string& name : FolderNames(folder)) {
    const bool temporary = IsTemporaryName(name);
    if (!temporary && !IsLockFileName(name)) {
      continue;
    }
    FileHandle file(
        ::openat(folder, name.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat status {};
    // Only this user's regular files; a lock file is always empty, so a file of the user's own
    // that happens to bear such a name but holds anything is never taken for one.
    if (!file.valid() || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_uid != ::geteuid() || (!temporary && status.st_size != 0)) {
      continue;
    }
    if (TakeWriteLock(file.get()) == Lock::Taken && SameFile(folder, name, file.get())) {
      ::unlinkat(folder, name.c_str(), 0);
    }
  }
}

}  // namespace grovix
