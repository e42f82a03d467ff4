#include "app/log_holder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace grovix {

bool LogHeldByAnotherProgram(const std::string& path) {
  // Only a regular file is looked at, and it is not waited on: a shared lock refused at once
  // means a program holds the file for itself, as the progress log is held.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    return false;
  }
  struct stat status {};
  const bool held = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
                    ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  ::close(fd);
  return held;
}

}  // namespace grovix
