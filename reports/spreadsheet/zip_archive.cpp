#include "reports/spreadsheet/zip_archive.h"

#include <minizip/unzip.h>
#include <minizip/zip.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/whole_file.h"
#include "reports/spreadsheet/sheet_errors.h"

namespace grovix::sheet {

namespace {

// Deflate level of the parts: the fastest. On a whole run's workbook it deflates in 0.39 of the
// time of the default level 6 and the file grows by 16 %.
constexpr int kDeflateLevel = 1;

// The zip container grows in memory, so that nothing reaches the disk until it is whole. The zip
// writer writes at a position, goes back to complete a part's header once the part is deflated,
// and asks where it stands; it never reads.
struct MemoryFile {
  std::string bytes;
  std::size_t at = 0;
};

uLong WriteMemory(voidpf, voidpf stream, const void* data, uLong size) {
  auto& file = *static_cast<MemoryFile*>(stream);
  file.bytes.replace(file.at, size, static_cast<const char*>(data), size);
  file.at += size;
  return size;
}

ZPOS64_T TellMemory(voidpf, voidpf stream) {
  return static_cast<MemoryFile*>(stream)->at;
}

// The writer moves to a position counted from the start only.
long SeekMemory(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
  auto& file = *static_cast<MemoryFile*>(stream);
  if (origin != ZLIB_FILEFUNC_SEEK_SET || offset > file.bytes.size()) {
    return -1;
  }
  file.at = offset;
  return 0;
}

// Every part is dated 1 January 1980 at midnight, the earliest date a zip file holds: the same
// parts make the same file whenever they are saved.
constexpr zip_fileinfo kPartDate{{0, 0, 0, 1, 0, 1980}, 0, 0, 0};

bool AddPart(zipFile archive, const std::string& name, const std::string& content) {
  if (zipOpenNewFileInZip64(archive, name.c_str(), &kPartDate, nullptr, 0, nullptr, 0, nullptr,
                            Z_DEFLATED, kDeflateLevel, 0) != ZIP_OK) {
    return false;
  }
  const bool written =
      zipWriteInFileInZip(archive, content.data(), unsigned(content.size())) == ZIP_OK;
  return zipCloseFileInZip(archive) == ZIP_OK && written;
}

std::string ZipBytes(const PackageParts& parts, const std::string& path) {
  MemoryFile memory;
  zlib_filefunc64_def functions{
      [](voidpf file, const void*, int) -> voidpf { return file; },  // open
      nullptr,                                                       // read
      WriteMemory,
      TellMemory,
      SeekMemory,
      [](voidpf, voidpf) { return 0; },  // close
      [](voidpf, voidpf) { return 0; },  // error
      &memory};
  zipFile archive = zipOpen2_64(nullptr, APPEND_STATUS_CREATE, nullptr, &functions);
  bool built = archive != nullptr;
  for (auto part = parts.begin(); built && part != parts.end(); ++part) {
    built = AddPart(archive, part->first, part->second);
  }
  // Closing writes the directory of the parts, and frees the archive in any case.
  if (archive == nullptr || zipClose(archive, nullptr) != ZIP_OK || !built) {
    RefuseFile(path, "the zip container cannot be built");
  }
  return std::move(memory.bytes);
}

// The part the reader stands at, by name; false when it cannot be read whole (a bad checksum
// included).
bool ReadPart(unzFile archive, PackageParts& parts) {
  unz_file_info64 info;
  std::string name(0xFFFF, '\0');  // room for the longest name a zip file holds
  if (unzGetCurrentFileInfo64(archive, &info, name.data(), name.size(), nullptr, 0, nullptr, 0) !=
          UNZ_OK ||
      unzOpenCurrentFile(archive) != UNZ_OK) {
    return false;
  }
  name.resize(info.size_filename);
  std::string content;
  char buffer[1 << 16];
  int read = 0;
  while ((read = unzReadCurrentFile(archive, buffer, sizeof buffer)) > 0) {
    content.append(buffer, read);
  }
  if (unzCloseCurrentFile(archive) != UNZ_OK || read < 0) {
    return false;
  }
  parts[name] = std::move(content);
  return true;
}

}  // namespace

void WriteZipFile(const PackageParts& parts, const std::string& path) {
  if (std::filesystem::path(path).filename().empty()) {
    RefuseFile(path, "the path names no file");
  }
  const std::string bytes = ZipBytes(parts, path);
  if (const FileOutcome saved = ReplaceFileWhole(path, bytes); !saved) {
    RefuseFile(path, saved.reason);
  }
}

PackageParts ReadZipFile(const std::string& path) {
  errno = 0;
  unzFile archive = unzOpen64(path.c_str());
  if (archive == nullptr) {
    // The file cannot be opened (errno says why), or it holds no zip container.
    RefuseFile(path, errno != 0 ? std::strerror(errno) : "it is no zip container");
  }
  PackageParts parts;
  int next = unzGoToFirstFile(archive);
  for (; next == UNZ_OK; next = unzGoToNextFile(archive)) {
    if (!ReadPart(archive, parts)) {
      break;
    }
  }
  unzClose(archive);
  if (next != UNZ_END_OF_LIST_OF_FILE) {
    RefuseFile(path, "a part of the package cannot be read");
  }
  return parts;
}

}  // namespace grovix::sheet
