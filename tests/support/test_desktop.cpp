/*
 * Test doubles for the desktop: scripted dialogs pop queued answers and file choices, the opener
 * records paths, a temporary folder serves as the current folder while it lives, and helpers
 * handle whole files.
 */
#include "tests/support/test_desktop.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace grovix::testing {

MsgAnswer ScriptedDialogs::ShowMessage(const Message& message) {
  shown.push_back(message);
  if (!answers.empty()) {
    const MsgAnswer answer = answers.front();
    answers.pop_front();
    return answer;
  }
  return message.buttons == MsgButtons::YesNo || message.buttons == MsgButtons::YesNoCancel
             ? MsgAnswer::Yes
             : MsgAnswer::OK;
}

std::optional<ChosenFile> ScriptedDialogs::ChooseFile(const FileDialogRequest& request) {
  fileRequests.push_back(request);
  if (files.empty()) {
    return std::nullopt;
  }
  const std::optional<std::string> path = files.front();
  files.pop_front();
  // A type is consumed with every file, even a cancelling nullopt, so the two scripts stay in
  // step; type 1 once fileTypes runs out.
  int type = 1;
  if (!fileTypes.empty()) {
    type = fileTypes.front();
    fileTypes.pop_front();
  }
  if (!path) {
    return std::nullopt;
  }
  return ChosenFile{*path, type};
}

bool RecordingOpener::OpenTextReport(const std::string& path) {
  opened.push_back(path);
  return succeed;
}

bool RecordingOpener::OpenWorkbook(const std::string& path) {
  opened.push_back(path);
  return succeed;
}

TempFolder::TempFolder() {
  previous_ = std::filesystem::current_path().string();
  std::string pattern = (std::filesystem::temp_directory_path() / "grovix-test-XXXXXX").string();
  // mkdtemp fills in the XXXXXX of pattern in place, so it needs the mutable buffer.
  path_ = ::mkdtemp(pattern.data());
  std::filesystem::current_path(path_);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::current_path(previous_, ignored);
  // Owner permissions come back first so remove_all can enter folders a test locked; error codes
  // keep the destructor from throwing.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
  std::filesystem::remove_all(path_, ignored);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

unsigned FilePermissions(const std::string& path) {
  struct stat status {};
  ::stat(path.c_str(), &status);
  // The mask drops the file-type bits of st_mode, keeping permission, setuid, setgid and sticky
  // bits.
  return status.st_mode & 07777;
}

}  // namespace grovix::testing
