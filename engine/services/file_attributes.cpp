#include "engine/services/file_attributes.h"

#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <vector>

namespace grovix {

namespace {

// The access list of a file, as the system stores it among its extended attributes. With an
// access list, the group bits of a file's permissions are the list's mask.
constexpr const char* kAccessList = "system.posix_acl_access";
// The access lists of a folder's new files, and of itself: never on a file.
constexpr const char* kAccessListsPrefix = "system.posix_acl_";

// The value of a file's extended attribute; none when it has none (or the file system keeps
// none), and false when it cannot be read.
bool AttributeOf(int fd, const std::string& name, std::optional<std::string>& value) {
  value.reset();
  ssize_t size = ::fgetxattr(fd, name.c_str(), nullptr, 0);
  while (size >= 0) {
    std::string bytes(static_cast<std::size_t>(size), '\0');
    const ssize_t read = ::fgetxattr(fd, name.c_str(), bytes.data(), bytes.size());
    if (read >= 0 && static_cast<std::size_t>(read) <= bytes.size()) {
      bytes.resize(static_cast<std::size_t>(read));
      value = std::move(bytes);
      return true;
    }
    size = read < 0 && errno == ERANGE ? ::fgetxattr(fd, name.c_str(), nullptr, 0) : -1;
  }
  return errno == ENODATA || errno == ENOTSUP;
}

// The names of a file's extended attributes that this user can see; false when they cannot be
// listed (a file system that keeps none lists none).
bool AttributeNames(int fd, std::vector<std::string>& names) {
  names.clear();
  ssize_t size = ::flistxattr(fd, nullptr, 0);
  std::string list;
  while (size > 0) {
    list.assign(static_cast<std::size_t>(size), '\0');
    size = ::flistxattr(fd, list.data(), list.size());
    if (size >= 0) {
      list.resize(static_cast<std::size_t>(size));
      break;
    }
    size = errno == ERANGE ? ::flistxattr(fd, nullptr, 0) : -1;
  }
  if (size < 0) {
    return errno == ENOTSUP;
  }
  for (std::size_t at = 0; at < list.size();) {
    const std::size_t end = list.find('\0', at);
    names.push_back(list.substr(at, end - at));
    at = end == std::string::npos ? list.size() : end + 1;
  }
  return true;
}

// Sets the attribute on the new file where its value differs there (a label the system gives
// every new file alike is left alone).
bool KeepAttribute(int newFile, const std::string& name, const std::string& value) {
  std::optional<std::string> now;
  if (AttributeOf(newFile, name, now) && now == value) {
    return true;
  }
  return ::fsetxattr(newFile, name.c_str(), value.data(), value.size(), 0) == 0;
}

FileOutcome KeepExtendedAttributes(int oldFile, int newFile) {
  std::vector<std::string> names;
  if (!AttributeNames(oldFile, names)) {
    return SystemRefusal("the file's extended attributes cannot be listed");
  }
  for (const std::string& name : names) {
    if (name.rfind(kAccessListsPrefix, 0) == 0) {
      continue;  // the access list is kept with the permissions
    }
    std::optional<std::string> value;
    if (!AttributeOf(oldFile, name, value)) {
      return SystemRefusal("the file's attribute " + name + " cannot be read");
    }
    if (value && !KeepAttribute(newFile, name, *value)) {
      return SystemRefusal("the file's attribute " + name + " cannot be kept");
    }
  }
  return {};
}

// Whether the file's group grants other access than everyone else has: then the group must stay.
bool GroupMatters(const struct stat& old, bool accessList) {
  return accessList || ((old.st_mode >> 3) & 07) != (old.st_mode & 07);
}

}  // namespace

FileOutcome KeepAttributes(int oldFile, const struct stat& old, int newFile) {
  if (FileOutcome kept = KeepExtendedAttributes(oldFile, newFile); !kept) {
    return kept;
  }
  std::optional<std::string> accessList;
  if (!AttributeOf(oldFile, kAccessList, accessList)) {
    return SystemRefusal("the file's access list cannot be read");
  }
  struct stat now {};
  if (::fstat(newFile, &now) != 0) {
    return SystemRefusal("the new file cannot be examined");
  }
  if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) &&
      ::fchown(newFile, old.st_uid, old.st_gid) != 0 &&
      ::fchown(newFile, static_cast<uid_t>(-1), old.st_gid) != 0 &&
      GroupMatters(old, accessList.has_value())) {
    return RefusedForGood("the file's group (number " + std::to_string(old.st_gid) +
                          ") cannot be kept, and its members have other access than everyone else");
  }
  // After a change of owner, which drops the set-user and set-group bits, and before the access
  // list, whose mask the group bits then are.
  if (::fchmod(newFile, old.st_mode & 07777) != 0 &&
      (now.st_mode & 07777) != (old.st_mode & 07777)) {
    return SystemRefusal("the file's permissions cannot be kept");
  }
  if (accessList) {
    if (::fsetxattr(newFile, kAccessList, accessList->data(), accessList->size(), 0) != 0) {
      return SystemRefusal("the file's access list cannot be kept");
    }
  } else if (::fremovexattr(newFile, kAccessList) != 0 && errno != ENODATA && errno != ENOTSUP) {
    return SystemRefusal("the access list the folder gives new files cannot be taken off");
  }
  return {};
}

}  // namespace grovix
