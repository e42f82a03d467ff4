#include "app/log_holder.h"

#include <fcntl.h>
#include <sys/stat.h>

#include "engine/services/file_handle.h"
#include "engine/services/file_hold.h"

namespace grovix {

bool LogHeldByAnotherProgram(const std::string& path) {
  // Only a regular file is looked at, and it is not waited on: a write lock another holds means a
  // program holds the file for itself, as the progress log is held.
  const FileHandle file(
      ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat status {};
  return file.valid() && ::fstat(file.get(), &status) == 0 && S_ISREG(status.st_mode) &&
         WriteLockedByAnother(file.get());
}

}  // namespace grovix
