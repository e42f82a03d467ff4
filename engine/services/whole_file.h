#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// Files that the program reads or writes: settings files and workbooks, read whole and replaced
// whole, and the files a run writes line by line (the text report, the progress log). A file is
// read only when it is a regular file within a size limit, and it is replaced by a complete new
// file in one rename, so a failure or a sudden end of the program at any moment leaves either the
// old file or the new one.
namespace grovix {

// What became of reading or replacing a file; reason tells a refusal in a few words.
struct FileOutcome {
  bool ok = true;
  std::string reason;
  explicit operator bool() const { return ok; }
};

struct FileContent {
  FileOutcome outcome;
  bool missing = false;  // nothing at the path: not a refusal, the caller decides
  std::string bytes;
};

// The bytes of the regular file at path (a symbolic link to one is followed). Nothing is read
// from a FIFO, a device, a folder or a file of more than limit bytes: they are refused, and
// opening them never waits for another program.
FileContent ReadRegularFile(const std::string& path, std::size_t limit);

// Replaces the file at path with bytes: they are written to a new file in the same folder, flushed
// to the disk and renamed over the path. The new file has no name until just before the rename
// where the file system allows it, so a sudden end of the program leaves no copy behind;
// elsewhere it has an unguessable temporary name from the start. A symbolic link at the path
// stays and the file it leads to is replaced, but only where the system's protection of shared
// folders would follow the link: in a folder that every user may write and that has the sticky
// bit (such as /tmp), a link of another user than the saving one and the folder's owner is
// refused. A file already there keeps its permissions (and its owner where the system allows);
// one that the user may not write, or that is no regular file, is refused and left as it was.
// Every failure removes the new file.
FileOutcome ReplaceFileWhole(const std::string& path, std::string_view bytes);

// Whether ReplaceFileWhole could replace the file at path now, without changing anything: it
// leads (through links it may follow) to a regular file the user may write, or to nothing, in a
// folder where the user may make a new file.
FileOutcome CheckReplaceable(const std::string& path);

// What a file written line by line does with a symbolic link at its path: follow it where a
// replacement follows it, or refuse it (a file under the program's own fixed name).
enum class AtLink { Follow, Refuse };

// Opens the file at path to be written anew and holds it exclusively while the descriptor stays
// open: another holder of the same file, in this program or another, is refused. Only a regular
// file or a new one (made with mode, less the user's file-creation mask) is taken; nothing waits,
// neither for a FIFO's reader nor for another holder. The file is emptied only once it is held,
// so a refusal leaves it as it was. The descriptor, or -1 with the system's error.
int TakeFileExclusively(const std::string& path, AtLink links, unsigned mode);

// Writes all of bytes to the descriptor fd, going on after a write that was interrupted or took
// only part of them; false when the system refuses a write (a full disk, a lost device).
bool WriteAll(int fd, std::string_view bytes);

// The steps of a replacement that change the disk, in order. The new file is made without a name
// (CreateUnnamed) where the file system allows it, and given one (Name) only for the rename;
// elsewhere it is made under a temporary name from the start (CreateTemporary).
enum class ReplaceStep { CreateUnnamed, CreateTemporary, Write, Flush, Name, Rename, FlushFolder };

// Lets a test stand in for a failure or a sudden end of the program at any step of a
// replacement: the hook runs before each step; false makes the step fail as the system would,
// and an exception leaves the step and everything after it undone. An empty hook removes it.
using ReplaceStepHook = std::function<bool(ReplaceStep)>;
void SetReplaceStepHookForTesting(ReplaceStepHook hook);

}  // namespace grovix
