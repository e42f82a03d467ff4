#include "engine/services/file_attributes.h"

#include <linux/limits.h>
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
// none), and false when it cannot be read. No value, and no list of names, is longer than the
// system's limit.
bool AttributeOf(int fd, const std::string& name, std::optional<std::string>& value) {
  std::string bytes(XATTR_SIZE_MAX, '\0');
  const ssize_t size = ::fgetxattr(fd, name.c_str(), bytes.data(), bytes.size());
  value.reset();
  if (size >= 0) {
    bytes.resize(static_cast<std::size_t>(size));
    value = std::move(bytes);
  }
  return size >= 0 || errno == ENODATA || errno == ENOTSUP;
}

// The names of a file's extended attributes that this user can see; false when they cannot be
// listed (a file system that keeps none lists none).
bool AttributeNames(int fd, std::vector<std::string>& names) {
  std::string list(XATTR_LIST_MAX, '\0');
  const ssize_t size = ::flistxattr(fd, list.data(), list.size());
  names.clear();
  for (std::size_t at = 0; size > 0 && at < static_cast<std::size_t>(size);) {
    names.emplace_back(list.c_str() + at);
    at += names.back().size() + 1;
  }
  return size >= 0 || errno == ENOTSUP;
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
