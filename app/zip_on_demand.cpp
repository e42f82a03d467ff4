// The zip library is loaded the first time a workbook is saved or read, not with the program.
// Loaded with the program it brings the cryptography and compression libraries it depends on,
// which cost the start-up a tenth of its time and nearly 2 MiB of memory, for a file that most
// sessions never write. The zip functions that the workbook writer calls are defined here with
// the library's own declarations; the program is linked so that these take the place of the
// library, and each hands its call on to its namesake in the library, found on the first call.
//
// When the library cannot be loaded, opening an archive fails with a message that says so, and
// the workbook is refused like any file that cannot be written.

// The program's definitions stay its own: the library, once loaded, keeps calling its own.
#define ZIP_EXTERN __attribute__((visibility("hidden")))
#include <zip.h>

#include <dlfcn.h>

#include <string>

#ifndef GROVIX_ZIP_LIBRARY
#error "GROVIX_ZIP_LIBRARY names the zip library to load (its run-time name, libzip.so.N)"
#endif

namespace {

// Every zip function the workbook writer calls.
#define GROVIX_ZIP_FUNCTIONS(X) \
  X(zip_close)                  \
  X(zip_discard)                \
  X(zip_error_fini)             \
  X(zip_error_init)             \
  X(zip_error_init_with_code)   \
  X(zip_error_strerror)         \
  X(zip_fclose)                 \
  X(zip_file_add)               \
  X(zip_fopen_index)            \
  X(zip_fread)                  \
  X(zip_get_num_entries)        \
  X(zip_open)                   \
  X(zip_open_from_source)       \
  X(zip_set_file_compression)   \
  X(zip_source_buffer)          \
  X(zip_source_buffer_create)   \
  X(zip_source_close)           \
  X(zip_source_free)            \
  X(zip_source_keep)            \
  X(zip_source_open)            \
  X(zip_source_read)            \
  X(zip_source_stat)            \
  X(zip_stat_index)             \
  X(zip_stat_init)              \
  X(zip_strerror)

// The library's functions, all found or none.
struct ZipLibrary {
#define GROVIX_ZIP_POINTER(name) decltype(&::name) name = nullptr;
  GROVIX_ZIP_FUNCTIONS(GROVIX_ZIP_POINTER)
#undef GROVIX_ZIP_POINTER
  bool loaded = false;
  std::string failure;  // why the library cannot be used
};

ZipLibrary Load() {
  ZipLibrary library;
  void* handle = dlopen(GROVIX_ZIP_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* why = dlerror();
    library.failure = std::string("the zip library cannot be loaded (") +
                      (why != nullptr ? why : GROVIX_ZIP_LIBRARY) + ")";
    return library;
  }
  bool complete = true;
#define GROVIX_ZIP_FIND(name)                                               \
  library.name = reinterpret_cast<decltype(&::name)>(dlsym(handle, #name)); \
  complete = complete && library.name != nullptr;
  GROVIX_ZIP_FUNCTIONS(GROVIX_ZIP_FIND)
#undef GROVIX_ZIP_FIND
  if (!complete) {
    library = ZipLibrary{};
    library.failure = "the zip library " GROVIX_ZIP_LIBRARY " lacks a function the workbook needs";
    return library;
  }
  library.loaded = true;
  return library;
}

// The library, loaded on the first call. The functions other than those that open an archive
// or a buffer (zip_open, zip_source_buffer_create), the error record and freeing a source are
// only reached through an archive or a buffer that they made, so the library is there for them.
const ZipLibrary& Zip() {
  static const ZipLibrary library = Load();
  return library;
}

}  // namespace

// With C linkage, as the library declares them: a definition that strays from its declaration
// does not compile.
extern "C" {

zip_t* zip_open(const char* path, int flags, int* errorp) {
  if (!Zip().loaded) {
    if (errorp != nullptr) {
      *errorp = ZIP_ER_INTERNAL;
    }
    return nullptr;
  }
  return Zip().zip_open(path, flags, errorp);
}

zip_source_t* zip_source_buffer_create(const void* data, zip_uint64_t length, int freep,
                                       zip_error_t* error) {
  if (!Zip().loaded) {
    if (error != nullptr) {
      *error = zip_error_t{ZIP_ER_INTERNAL, 0, nullptr};
    }
    return nullptr;
  }
  return Zip().zip_source_buffer_create(data, length, freep, error);
}

void zip_error_init(zip_error_t* error) {
  if (!Zip().loaded) {
    *error = zip_error_t{ZIP_ER_OK, 0, nullptr};
    return;
  }
  Zip().zip_error_init(error);
}

void zip_error_init_with_code(zip_error_t* error, int code) {
  if (!Zip().loaded) {
    *error = zip_error_t{code, 0, nullptr};
    return;
  }
  Zip().zip_error_init_with_code(error, code);
}

const char* zip_error_strerror(zip_error_t* error) {
  if (!Zip().loaded) {
    return Zip().failure.c_str();
  }
  return Zip().zip_error_strerror(error);
}

void zip_error_fini(zip_error_t* error) {
  if (Zip().loaded) {
    Zip().zip_error_fini(error);
  }
}

int zip_close(zip_t* archive) {
  return Zip().zip_close(archive);
}

void zip_discard(zip_t* archive) {
  Zip().zip_discard(archive);
}

int zip_fclose(zip_file_t* file) {
  return Zip().zip_fclose(file);
}

zip_int64_t zip_file_add(zip_t* archive, const char* name, zip_source_t* source,
                         zip_flags_t flags) {
  return Zip().zip_file_add(archive, name, source, flags);
}

zip_file_t* zip_fopen_index(zip_t* archive, zip_uint64_t index, zip_flags_t flags) {
  return Zip().zip_fopen_index(archive, index, flags);
}

zip_int64_t zip_fread(zip_file_t* file, void* buffer, zip_uint64_t length) {
  return Zip().zip_fread(file, buffer, length);
}

zip_int64_t zip_get_num_entries(zip_t* archive, zip_flags_t flags) {
  return Zip().zip_get_num_entries(archive, flags);
}

int zip_set_file_compression(zip_t* archive, zip_uint64_t index, zip_int32_t method,
                             zip_uint32_t level) {
  return Zip().zip_set_file_compression(archive, index, method, level);
}

zip_source_t* zip_source_buffer(zip_t* archive, const void* data, zip_uint64_t length, int freep) {
  return Zip().zip_source_buffer(archive, data, length, freep);
}

void zip_source_free(zip_source_t* source) {
  if (Zip().loaded) {
    Zip().zip_source_free(source);
  }
}

zip_t* zip_open_from_source(zip_source_t* source, int flags, zip_error_t* error) {
  return Zip().zip_open_from_source(source, flags, error);
}

void zip_source_keep(zip_source_t* source) {
  Zip().zip_source_keep(source);
}

int zip_source_open(zip_source_t* source) {
  return Zip().zip_source_open(source);
}

zip_int64_t zip_source_read(zip_source_t* source, void* data, zip_uint64_t length) {
  return Zip().zip_source_read(source, data, length);
}

int zip_source_close(zip_source_t* source) {
  return Zip().zip_source_close(source);
}

int zip_source_stat(zip_source_t* source, zip_stat_t* stat) {
  return Zip().zip_source_stat(source, stat);
}

void zip_stat_init(zip_stat_t* stat) {
  Zip().zip_stat_init(stat);
}

int zip_stat_index(zip_t* archive, zip_uint64_t index, zip_flags_t flags, zip_stat_t* stat) {
  return Zip().zip_stat_index(archive, index, flags, stat);
}

const char* zip_strerror(zip_t* archive) {
  return Zip().zip_strerror(archive);
}

}  // extern "C"
