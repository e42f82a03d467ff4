#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/whole_file.h"

namespace grovix::testing {

// Thrown at a step of a file replacement to stand for the program being killed there.
struct Killed {};

// Interrupts the whole-file layer at its step number `at` (counted from 0 over every replacement
// while it is installed): the step fails as the system would, or, with kill, the program stops
// there. Without unnamedFiles the file system stands for one that cannot make unnamed files (that
// step always fails, and is not counted). Removed when it goes out of scope.
class StepFaults {
 public:
  StepFaults(int at, bool kill, bool unnamedFiles = true);
  ~StepFaults();
  StepFaults(const StepFaults&) = delete;
  StepFaults& operator=(const StepFaults&) = delete;

  // Runs action; a kill ends it there.
  template <typename Action>
  void Run(Action action) {
    try {
      action();
    } catch (const Killed&) {
      // the step it stopped at is Hit()
    }
  }
  // The step that was interrupted, once the run reached it; none before.
  std::optional<ReplaceStep> Hit() const { return hit_; }
  void Remove();

 private:
  int at_;
  bool kill_;
  int steps_ = 0;
  std::optional<ReplaceStep> hit_;
};

// Runs action in a child process that ends at once, as if killed, at the whole-file layer's step
// number `at` (counted from 0 over the child's replacements), with nothing cleaned up after it.
// Without unnamedFiles the file system stands for one that cannot make unnamed files, as for
// StepFaults. The step it ended at, or none when action finished first.
std::optional<ReplaceStep> EndSuddenlyAtStep(int at, const std::function<void()>& action,
                                             bool unnamedFiles = true);

// The steps of the replacements that action makes, in order.
std::vector<ReplaceStep> StepsOf(const std::function<void()>& action);

// Ends the test process (and so fails the test) when a call waits longer than a minute instead
// of returning, as reading a FIFO would.
class NoHangGuard {
 public:
  NoHangGuard();
  ~NoHangGuard();
  NoHangGuard(const NoHangGuard&) = delete;
  NoHangGuard& operator=(const NoHangGuard&) = delete;
};

// Stands for a full disk: while it is in scope, no file of this process grows past `bytes`
// (a write beyond that fails as on a full disk, without the signal that would end the process).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(unsigned long bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  unsigned long previous_[2];
  void (*previousHandler_)(int);
};

// Users other than the one running the tests, for files that a test gives away (as root).
inline constexpr unsigned kOtherUser = 4301;
inline constexpr unsigned kThirdUser = 4302;

// Whether this process may give files away to other users (it runs as root); the tests of
// files shared between users need it.
bool CanGiveFilesAway();

// In a test's child process (EXPECT_EXIT): when the tests run as root, whom no permission stops,
// becomes kOtherUser with no other group, for whom permissions hold as for any user; ends the child
// with status 2 when it cannot. Any other user stays who it is.
void LeaveRootForTheOtherUser();

// A folder that every user may write and where only an entry's owner may remove it (the sticky
// bit, as /tmp), made at path and given to owner.
void MakeSharedFolder(const std::string& path, unsigned owner);

// A symbolic link at `link` leading to `target`, given to owner as if that user had made it.
void MakeLinkOf(unsigned owner, const std::string& target, const std::string& link);

// What a shell command prints on its standard output.
std::string CommandOutput(const std::string& command);

// The names in a folder, sorted.
std::vector<std::string> FolderEntries(const std::string& folder);

}  // namespace grovix::testing
