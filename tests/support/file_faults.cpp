/*
 * Breaks the whole-file replacement layer at a chosen step through its single, process-wide
 * testing hook, and sets up process conditions that tests of file writing need: a time limit, a
 * file size limit, another user, shared folders and links. The hook returns true to let a step go
 * on and false to make it fail. StepFaults keeps its own step count and throws Killed, while
 * EndSuddenlyAtStep forks and exits the child at the step. Only one hook is installed at a time,
 * so StepFaults, StepsOf and EndSuddenlyAtStep each replace whatever hook was there before.
 */
#include "tests/support/file_faults.h"

#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "engine/services/whole_file.h"

namespace grovix::testing {

StepFaults::StepFaults(int at, bool kill, bool unnamedFiles) : at_(at), kill_(kill) {
  SetReplaceStepHookForTesting([this, unnamedFiles](ReplaceStep step) {
    // CreateUnnamed fails here before the count grows, so `at` numbers only the steps after it;
    // with at = 0 and no unnamed files, the first counted step is the one the layer falls back to.
    if (!unnamedFiles && step == ReplaceStep::CreateUnnamed) {
      return false;
    }
    // The post-increment compares the index before counting it: with at = 2, steps 0 and 1 go on
    // and step 2 is hit; every later step goes on again.
    if (steps_++ != at_) {
      return true;
    }
    hit_ = step;
    if (kill_) {
      // Throwing unwinds out of the layer in the middle of its work, leaving on disk whatever the
      // steps so far made; Run catches it.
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

std::vector<ReplaceStep> StepsOf(const std::function<void()>& action) {
  std::vector<ReplaceStep> steps;
  // The hook holds `steps` by reference, so it is replaced before the vector is returned.
  SetReplaceStepHookForTesting([&](ReplaceStep step) {
    steps.push_back(step);
    return true;
  });
  action();
  SetReplaceStepHookForTesting({});
  return steps;
}

std::optional<ReplaceStep> EndSuddenlyAtStep(int at, const std::function<void()>& action,
                                             bool unnamedFiles) {
  // The child's exit status: the step it ended at, or one past the last step when it finished.
  constexpr int kFinished = static_cast<int>(ReplaceStep::FlushFolder) + 1;
  const pid_t child = ::fork();
  if (child == 0) {
    int steps = 0;
    SetReplaceStepHookForTesting([&](ReplaceStep step) {
      if (!unnamedFiles && step == ReplaceStep::CreateUnnamed) {
        return false;
      }
      // _exit skips destructors, atexit handlers and stdio flushing, so the child leaves its files
      // as a killed process would.
      if (steps++ == at) {
        ::_exit(static_cast<int>(step));
      }
      return true;
    });
    // The child runs on its own copy of memory, so only the file system carries its work back to
    // the test.
    action();
    ::_exit(kFinished);
  }
  int status = 0;
  // A failed fork or wait, an end by signal (a crash in action, for one) or a status above
  // kFinished is not a step, so it is thrown.
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
      WEXITSTATUS(status) > kFinished) {
    throw std::runtime_error("the child process did not end as planned");
  }
  if (WEXITSTATUS(status) == kFinished) {
    return std::nullopt;
  }
  return static_cast<ReplaceStep>(WEXITSTATUS(status));
}

// When SIGALRM is left at its default action, it ends the process after 60 seconds; each call to
// alarm replaces any earlier alarm.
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
  // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
  // process.
  previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
  // Only the soft limit is lowered; the hard limit stays, so the destructor can raise the soft one
  // back.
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

void LeaveRootForTheOtherUser() {
  if (::geteuid() == 0 &&
      (::setgroups(0, nullptr) != 0 || ::setgid(kOtherUser) != 0 || ::setuid(kOtherUser) != 0)) {
    std::exit(2);
  }
}

void MakeSharedFolder(const std::string& path, unsigned owner) {
  std::filesystem::create_directory(path);
  // A group of -1 leaves the folder's group as it is; mode 01777 lets everyone write, and the
  // sticky bit keeps each entry removable only by its owner.
  if (::chown(path.c_str(), owner, static_cast<gid_t>(-1)) != 0 ||
      ::chmod(path.c_str(), 01777) != 0) {
    throw std::runtime_error("the shared folder cannot be made: " + path);
  }
}

void MakeLinkOf(unsigned owner, const std::string& target, const std::string& link) {
  std::filesystem::create_symlink(target, link);
  // lchown gives away the link itself, not the file it leads to.
  if (::lchown(link.c_str(), owner, static_cast<gid_t>(-1)) != 0) {
    throw std::runtime_error("the link cannot be given away: " + link);
  }
}

std::string CommandOutput(const std::string& command) {
  std::string output;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) {
    throw std::runtime_error("the command cannot be started: " + command);
  }
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
    output.append(buffer, n);
  }
  ::pclose(pipe);
  return output;
}

std::vector<std::string> FolderEntries(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  // directory_iterator gives no set order, so the names are sorted to compare them.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace grovix::testing
