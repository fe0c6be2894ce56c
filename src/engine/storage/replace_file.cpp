/*
 * Replaces a file by writing a draft beside it and renaming the draft over it. The draft is synced
 * before the rename, so the name never points to bytes that are still on their way to disk. A lock
 * on the folder is held until `folder` closes on return.
 */
#include "engine/storage/replace_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace {

namespace fs = std::filesystem;

class OpenFile {
 public:
  OpenFile(const fs::path& path, int flags) : descriptor_(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
  OpenFile(const OpenFile&) = delete;
  ~OpenFile() {
    if (IsOpen()) close(descriptor_);
  }

  bool IsOpen() const { return descriptor_ >= 0; }
  void Lock() { flock(descriptor_, LOCK_EX); }
  bool Sync() { return fsync(descriptor_) == 0; }

  bool Write(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t written = write(descriptor_, bytes.data(), bytes.size());
      // An interrupted call is tried again, and a short write goes on with the bytes that are
      // left.
      if (written < 0 && errno != EINTR) return false;
      if (written > 0) bytes.remove_prefix(written);
    }
    return true;
  }

 private:
  int descriptor_;
};

std::error_code LastError() { return {errno, std::generic_category()}; }

std::error_code WriteAndSync(const fs::path& path, std::string_view bytes) {
  OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
  // `errno` is read while `file` is still open, before its `close` could change it.
  return file.IsOpen() && file.Write(bytes) && file.Sync() ? std::error_code() : LastError();
}

}  // namespace

std::error_code ReplaceFile(const fs::path& file, std::string_view bytes) {
  const fs::path folderPath = file.has_parent_path() ? file.parent_path() : ".";
  std::error_code error;
  fs::create_directories(folderPath, error);
  if (error) return error;

  OpenFile folder(folderPath, O_RDONLY | O_DIRECTORY);
  if (!folder.IsOpen()) return LastError();
  folder.Lock();  // A second copy of the game would write to the same draft.

  const fs::path draft = file.string() + ".new";
  error = WriteAndSync(draft, bytes);
  if (!error) fs::rename(draft, file, error);
  if (error) unlink(draft.c_str());
  // Makes the rename itself last; syncing the draft covered only its contents.
  folder.Sync();
  return error;
}
