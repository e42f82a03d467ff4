#include "tests/support/file_faults.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "engine/whole_file.h"

namespace grovix::testing {

StepFaults::StepFaults(int at, bool kill) : at_(at), kill_(kill) {
  SetReplaceStepHookForTesting([this](ReplaceStep) {
    if (steps_++ != at_) {
      return true;
    }
    if (kill_) {
      throw Killed{};
    }
    return false;
  });
}

StepFaults::~StepFaults() {
  Remove();
}

void StepFaults::Remove() {
  SetReplaceStepHookForTesting({});
}

NoHangGuard::NoHangGuard() {
  ::alarm(60);
}

NoHangGuard::~NoHangGuard() {
  ::alarm(0);
}

FileSizeLimit::FileSizeLimit(unsigned long bytes) {
  rlimit limit{};
  ::getrlimit(RLIMIT_FSIZE, &limit);
  previous_[0] = limit.rlim_cur;
  previous_[1] = limit.rlim_max;
  previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
  limit.rlim_cur = bytes;
  ::setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
  const rlimit limit{previous_[0], previous_[1]};
  ::setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, previousHandler_);
}

bool CanGiveFilesAway() {
  return ::geteuid() == 0;
}

void MakeSharedFolder(const std::string& path, unsigned owner) {
  std::filesystem::create_directory(path);
  if (::chown(path.c_str(), owner, static_cast<gid_t>(-1)) != 0 ||
      ::chmod(path.c_str(), 01777) != 0) {
    throw std::runtime_error("the shared folder cannot be made: " + path);
  }
}

void MakeLinkOf(unsigned owner, const std::string& target, const std::string& link) {
  std::filesystem::create_symlink(target, link);
  if (::lchown(link.c_str(), owner, static_cast<gid_t>(-1)) != 0) {
    throw std::runtime_error("the link cannot be given away: " + link);
  }
}

std::vector<std::string> FolderEntries(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace grovix::testing
