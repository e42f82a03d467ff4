/*
 * Lets tests use packages of the machine: it looks for LibreOffice on PATH, runs a headless
 * conversion through the shell with every argument quoted, and switches LC_NUMERIC to a
 * comma-decimal locale for the lifetime of a CommaLocale. NotInstalled turns a missing package
 * into a skip reason, or into a failure as well when CI is set.
 */
#include "tests/support/machine_packages.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace grovix::testing {
namespace {

// text as one word for the shell, whatever it holds.
std::string ShellWord(const std::string& text) {
  std::string word = "'";
  for (char c : text) {
    // Inside single quotes the shell takes every character as it is, so a quote ends the quoting,
    // is written escaped and opens it again: it's becomes 'it'\''s'.
    word += c == '\'' ? std::string("'\\''") : std::string(1, c);
  }
  return word + "'";
}

}  // namespace

std::string NotInstalled(const std::string& what) {
  if (std::getenv("CI") != nullptr) {
    // A fatal failure, so that a fixture's test body does not run after its SetUp either.
    [&] { FAIL() << what << " is not installed: scripts/install-deps.sh test installs it"; }();
  }
  return what + " is not installed";
}

std::optional<std::string> FindOffice() {
  const char* path = std::getenv("PATH");
  std::stringstream folders(path ? path : "");
  for (std::string folder; std::getline(folders, folder, ':');) {
    // Folders are tried in PATH order, with soffice before libreoffice in each.
    for (const char* name : {"soffice", "libreoffice"}) {
      std::error_code ignored;
      const auto candidate = std::filesystem::path(folder) / name;
      if (!folder.empty() && std::filesystem::is_regular_file(candidate, ignored)) {
        return candidate.string();
      }
    }
  }
  return std::nullopt;
}

bool ConvertWithOffice(const std::string& office, const std::string& file,
                       const std::string& filter, const std::string& outFolder) {
  const std::string command = ShellWord(office) + " --headless --norestore " +
                              ShellWord("-env:UserInstallation=file://" + outFolder + "/profile") +
                              " --convert-to " + ShellWord(filter) + " --outdir " +
                              ShellWord(outFolder) + " " + ShellWord(file) + " > " +
                              ShellWord(outFolder + "/office.log") + " 2>&1";
  return std::system(command.c_str()) == 0;
}

CommaLocale::CommaLocale() {
  // The name is copied, since a later setlocale call may overwrite the string it returned.
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  previous_ = previous ? previous : "C";
  for (const char* name : {"de_DE.UTF-8", "de_DE", "fr_FR.UTF-8", "nl_NL.UTF-8"}) {
    // A locale that exists but keeps a decimal point is passed over.
    if (std::setlocale(LC_NUMERIC, name) != nullptr &&
        std::string(std::localeconv()->decimal_point) == ",") {
      name_ = name;
      return;
    }
  }
  // When no candidate fits, the locale from before comes back and Name() stays empty.
  std::setlocale(LC_NUMERIC, previous_.c_str());
}

CommaLocale::~CommaLocale() {
  std::setlocale(LC_NUMERIC, previous_.c_str());
}

}  // namespace grovix::testing
