#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/services/file_outcome.h"

// Files that the program reads or writes: settings files and reports, read whole and replaced
// whole, and the progress log, written line by line. A file is read only when it is a regular file
// within a size limit, and it is replaced by a complete new file in one rename, so a failure or a
// sudden end of the program at any moment leaves either the old file or the new one.
namespace grovix {

// Why a file was not read.
enum class NotRead {
  Read,            // it was read
  Missing,         // nothing at the path: not a refusal, the caller decides
  NotRegularFile,  // a folder, a FIFO, a device or a socket
  TooLarge,        // more bytes than the limit
  Unreadable,      // the system refused to open or read it (error tells why)
};

// A file read whole: its bytes when it was read (true), else why it was not.
struct FileContent {
  NotRead notRead = NotRead::Read;
  int error = 0;       // the system's error of an unreadable file
  std::string reason;  // why the path could not be followed to the file, where it could not
  std::string bytes;
  explicit operator bool() const { return notRead == NotRead::Read; }
};

// The bytes of the regular file at path (symbolic links are followed as a save follows them, see
// WalkToFile). Nothing is read from a FIFO, a device, a folder or a file of more than limit bytes:
// they are refused, and opening them never waits for another program.
FileContent ReadRegularFile(const std::string& path, std::size_t limit);

// A new file being written to take the place of the file at a path, put there whole once it is
// complete (Commit) or dropped without a trace (Abandon, also when the replacement is destroyed or
// the program ends). Until then the file at the path stays as it was, byte for byte; where there
// was none, there is none.
//
// The new file is made in the folder of the file it replaces and has no name until just before
// the rename where the file system allows it, so a sudden end of the program leaves no copy
// behind; elsewhere it has an unguessable temporary name from the start, and what a killed run
// left so is removed by the next replacement in that folder. A file that was not there is put in
// place under its own name at once, and never over a file made meanwhile.
//
// What may be replaced: symbolic links on the way are followed where the system's protection of
// shared folders would follow them (see WalkToFile), and a link at the path stays while the file
// it leads to is replaced. In a shared folder a file with more than one name (a hard link) or of
// another user than the saving one and the folder's owner is refused, whatever the system's own
// settings. A file that is no regular file (a FIFO, a device, a socket, a folder) or that the user
// may not write is refused and left as it was. A file already there keeps what it grants (see
// KeepAttributes: the new file has it from Begin on), or is refused at Begin with the reason.
// Elsewhere than in a shared folder, a file with more than one name is replaced under this one
// only: the others keep the old text.
//
// Two replacements of one file never mix: from Begin to the end of Commit or Abandon the file (or,
// for a new name, a lock file beside it) and the new file are held (see HoldForWriting), and every
// other replacement of it, in this program or another, is refused at its Begin.
class FileReplacement {
 public:
  FileReplacement();
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // Finds the file that path leads to, checks that it can be replaced, holds its name and makes
  // the new, empty file. Refused with the reason when any of that fails; nothing has changed then.
  FileOutcome Begin(const std::string& path);
  // Begun, and neither committed nor abandoned yet.
  bool Active() const { return work_ != nullptr; }
  // Adds bytes to the new file; refused when the system refuses them (a full disk, named with
  // the folder it holds). The first failure makes the replacement fail at Commit.
  FileOutcome Write(std::string_view bytes);
  // Flushes the new file to the disk and renames it over the file it replaces. After a failure
  // the file at the path is as it was.
  FileOutcome Commit();
  // Drops the new file and lets the name go; the file at the path stays as it was.
  void Abandon();

 private:
  struct Work;
  std::unique_ptr<Work> work_;
};

// Replaces the file at path with bytes, as one FileReplacement: begun, written and committed.
FileOutcome ReplaceFileWhole(const std::string& path, std::string_view bytes);

// Whether a FileReplacement of path could begin now, without changing anything: it leads
// (through links it may follow) to a regular file the user may write, or to nothing, in a folder
// where the user may make a new file, and no other replacement holds it.
FileOutcome CheckReplaceable(const std::string& path);

// Opens the file at path to be written anew, line by line, and holds it exclusively while the
// descriptor stays open: another holder of the same file, in this program or another, is refused.
// Only a regular file or a new one (made with mode, less the user's file-creation mask) is taken,
// never when its own name is a symbolic link (links in its folders are followed as WalkToFile
// does), and in a shared folder (see FileReplacement) never one with more than one name or of
// another user than this one and the folder's owner; nothing waits, neither for a FIFO's reader
// nor for another holder. The file is emptied only once it is held, so a
// refusal leaves it as it was. The descriptor, or -1 with the system's error.
int TakeFileExclusively(const std::string& path, unsigned mode);

// Writes all of bytes to the descriptor fd, going on after a write that was interrupted or took
// only part of them; false when the system refuses a write (a full disk, a lost device).
bool WriteAll(int fd, std::string_view bytes);

// The steps of a replacement that change the disk, in order. The new file is made without a name
// (CreateUnnamed) where the file system allows it, and given one (Name: its own where there was no
// file, else a temporary one for the rename) only once it is complete; elsewhere it is made under
// a temporary name from the start (CreateTemporary). Write comes before every write of bytes.
enum class ReplaceStep { CreateUnnamed, CreateTemporary, Write, Flush, Name, Rename, FlushFolder };

// Lets a test stand in for a failure or a sudden end of the program at any step of a
// replacement: the hook runs before each step; false makes the step fail as the system would,
// with the error the hook leaves in errno (an input/output error when it leaves none), and an
// exception leaves the step and everything after it undone. An empty hook removes it.
using ReplaceStepHook = std::function<bool(ReplaceStep)>;
void SetReplaceStepHookForTesting(ReplaceStepHook hook);

}  // namespace grovix
