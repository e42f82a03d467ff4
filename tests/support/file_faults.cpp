#include "tests/support/file_faults.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>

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

std::vector<std::string> FolderEntries(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace grovix::testing
