#include "reports/spreadsheet/zip_archive.h"

#include <minizip/unzip.h>
#include <minizip/zip.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/services/whole_file.h"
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

// One raw deflate stream compresses every part, reset between them. A stream of its own per part
// (what the zip writer does when it deflates) takes and gives back some 270 KB of working memory
// each time; at the top of the heap that memory goes back to the system and is faulted in again
// for the next part, which took a whole run's worth of system time for a workbook's 40 parts.
class PartCompressor {
 public:
  PartCompressor() {
    ready_ = deflateInit2(&stream_, kDeflateLevel, Z_DEFLATED, -MAX_WBITS, kMemoryLevel,
                          Z_DEFAULT_STRATEGY) == Z_OK;
  }
  ~PartCompressor() {
    if (ready_) {
      deflateEnd(&stream_);
    }
  }
  PartCompressor(const PartCompressor&) = delete;
  PartCompressor& operator=(const PartCompressor&) = delete;

  // The deflated bytes of content, held until the next part; nothing when it cannot be deflated.
  const std::string* Deflate(const std::string& content) {
    if (!ready_ || deflateReset(&stream_) != Z_OK) {
      return nullptr;
    }
    deflated_.resize(deflateBound(&stream_, content.size()));
    stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(content.data()));
    stream_.avail_in = static_cast<uInt>(content.size());
    stream_.next_out = reinterpret_cast<Bytef*>(deflated_.data());
    stream_.avail_out = static_cast<uInt>(deflated_.size());
    if (deflate(&stream_, Z_FINISH) != Z_STREAM_END) {
      return nullptr;
    }
    deflated_.resize(stream_.total_out);
    return &deflated_;
  }

 private:
  // The zip writer's own memory level for deflating.
  static constexpr int kMemoryLevel = 8;
  z_stream stream_{};
  bool ready_ = false;
  std::string deflated_;
};

// Adds a part already deflated, with the checksum and size of its content.
bool AddPart(zipFile archive, PartCompressor& compressor, const std::string& name,
             const std::string& content) {
  const std::string* deflated = compressor.Deflate(content);
  if (deflated == nullptr ||
      zipOpenNewFileInZip2_64(archive, name.c_str(), &kPartDate, nullptr, 0, nullptr, 0, nullptr,
                              Z_DEFLATED, kDeflateLevel, 1, 0) != ZIP_OK) {
    return false;
  }
  const uLong checksum =
      crc32(0, reinterpret_cast<const Bytef*>(content.data()), static_cast<uInt>(content.size()));
  const bool written =
      zipWriteInFileInZip(archive, deflated->data(), unsigned(deflated->size())) == ZIP_OK;
  return zipCloseFileInZipRaw64(archive, content.size(), checksum) == ZIP_OK && written;
}

}  // namespace

std::string ZipFileBytes(const PackageParts& parts, const std::string& path) {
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
  PartCompressor compressor;
  bool built = archive != nullptr;
  for (auto part = parts.begin(); built && part != parts.end(); ++part) {
    built = AddPart(archive, compressor, part->first, part->second);
  }
  // Closing writes the directory of the parts, and frees the archive in any case.
  if (archive == nullptr || zipClose(archive, nullptr) != ZIP_OK || !built) {
    RefuseFile(path, "the zip container cannot be built");
  }
  return std::move(memory.bytes);
}

namespace {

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
  const std::string bytes = ZipFileBytes(parts, path);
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
