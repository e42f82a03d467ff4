#pragma once

#include <cerrno>
#include <cstring>
#include <string>

namespace grovix {

// What became of replacing, reading or holding a file, or of checking that it can be replaced.
// A refusal tells its reason in a few words that follow the file's name in a message ("... cannot
// be used: <reason>"). A lasting refusal is one that no second try can mend, whatever the user
// corrects meanwhile (a folder or a FIFO under the name, another user's link): only another name
// helps.
struct FileOutcome {
  bool ok = true;
  std::string reason;
  bool lasting = false;
  explicit operator bool() const { return ok; }
};

inline FileOutcome Refused(std::string reason) {
  return FileOutcome{false, std::move(reason), false};
}

inline FileOutcome RefusedForGood(std::string reason) {
  return FileOutcome{false, std::move(reason), true};
}

// A refusal for the system's error in errno: what could not be done and the system's words for
// why. A name that is too long, or a path through something that is not a folder, is refused
// for good.
inline FileOutcome SystemRefusal(const std::string& what) {
  const int error = errno;
  FileOutcome refused = Refused(what + " (" + std::strerror(error) + ")");
  refused.lasting = error == ENAMETOOLONG || error == ENOTDIR || error == ELOOP;
  return refused;
}

}  // namespace grovix
