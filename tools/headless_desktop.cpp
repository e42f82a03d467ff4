/*
 * Implements the headless dialogs and opener: each message is counted, printed on standard error
 * and answered Yes or OK without waiting; a file dialog prints its title and comes back cancelled;
 * opening a report only prints its path and succeeds.
 */
#include "tools/headless_desktop.h"

#include <iostream>

namespace grovix::tools {

MsgAnswer StderrDialogs::ShowMessage(const Message& message) {
  // Counted before printing; the runner reads the count to refuse a run after any message.
  ++shown;
  std::cerr << "[" << (message.title.empty() ? kAppTitle : message.title) << "] " << message.text
            << "\n";
  // Yes answers both YesNo and YesNoCancel questions; any other button set gets OK.
  const bool yesNo =
      message.buttons == MsgButtons::YesNo || message.buttons == MsgButtons::YesNoCancel;
  return yesNo ? MsgAnswer::Yes : MsgAnswer::OK;
}

std::optional<ChosenFile> StderrDialogs::ChooseFile(const FileDialogRequest& request) {
  std::cerr << "[file dialog] " << request.title << " (cancelled)\n";
  return std::nullopt;
}

bool NamingOpener::OpenTextReport(const std::string& path) {
  std::cerr << "[opened] " << path << "\n";
  return true;
}

bool NamingOpener::OpenWorkbook(const std::string& path) {
  std::cerr << "[opened] " << path << "\n";
  return true;
}

}  // namespace grovix::tools
