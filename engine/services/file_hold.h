#pragma once

#include <string>

#include "engine/services/file_handle.h"
#include "engine/services/file_outcome.h"
#include "engine/services/path_walk.h"

// How a run holds the file it writes against every other run, and how it tidies what a killed run
// left beside a file.
//
// The hold is the file system's own: a write lock on the open file (an open-file-description lock,
// which the system keeps on the file itself and frees when its last descriptor closes, also when
// the program is killed). It is the same lock whatever path, mount, network or process namespace a
// run comes through, and only a program that may write the file can take it. A lock that readers
// hold (the system lets anyone who may read a file take one) is no run's: a save goes ahead over
// it, since the rename leaves the file they read as it was.
namespace grovix {

// What became of taking the write lock on a file: taken, refused because another holds a lock on
// it, or not kept at all by its file system (which then tells no holder from another).
enum class Lock { Taken, HeldByAnother, NotKept };

// Takes the write lock on the file open at fd, without waiting.
Lock TakeWriteLock(int fd);

// Whether another program holds a write lock on the file open at fd.
bool WriteLockedByAnother(int fd);

// Holds the file open (for writing) at fd for this run. Refused when another run, or another
// program, holds it for writing; a file system without locks gives no hold and no refusal.
FileOutcome HoldForWriting(int fd);

// The name under which the folder lists the file named `name`: name itself, or, on a file system
// that takes names in any case (FAT) and gives each spelling a file of its own when it is opened,
// the one spelling the folder lists for it. Two runs that open the listed spelling meet on one
// file and so on one hold.
std::string ListedName(int folder, const std::string& name);

// Whether the name in the folder still leads to the file open at fd, under its listed spelling: a
// hold taken on a file that another run renamed away meanwhile is no hold of the name.
bool StillNamed(int folder, const std::string& name, int fd);

// Holds a name that no file has yet, through a lock file beside it (".grovix-lock." and the name),
// made empty and private to this user and removed when the hold ends (ReleaseNewName). Refused when
// another run holds it, or the folder takes no new file. With make false, an existing lock file
// is only tried and none is made.
FileOutcome HoldNewName(const FileInFolder& at, bool make, FileHandle& lock, std::string& lockName);

// Ends the hold of HoldNewName: the lock file goes, while still held.
void ReleaseNewName(int folder, FileHandle& lock, std::string& lockName);

// A new random name for a temporary file in a folder.
bool TemporaryName(std::string& name);

// Removes what killed runs of this user left in the folder: temporary files and lock files that no
// run holds. One that a running run writes is held by it, and stays.
void RemoveLeftovers(int folder);

}  // namespace grovix
