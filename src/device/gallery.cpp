/*
 * Finds the folder for saved pictures and prepares it for writing. A chosen data folder takes
 * precedence, and the desktop's own setting is not read then.
 */
#include "device/gallery.h"

#include <unistd.h>

#include <iomanip>
#include <sstream>

#include "engine/core/assets.h"
#include "engine/storage/data_folder.h"

namespace {

namespace fs = std::filesystem;

/// The desktop names it in a line such as `XDG_PICTURES_DIR="$HOME/Bilder"`.
fs::path UserPicturesFolder() {
  const fs::path home = PathFromEnvironment("HOME");
  const fs::path chosen = PathFromEnvironment("XDG_CONFIG_HOME");
  // Anything but an absolute path, an empty one included, falls back to ".config" in the home
  // folder.
  const fs::path config = chosen.is_absolute() ? chosen : home / ".config";
  std::istringstream lines(ReadFile(config / "user-dirs.dirs").value_or(""));
  for (std::string line, value; std::getline(lines, line);) {
    if (!line.starts_with("XDG_PICTURES_DIR=")) continue;
    std::istringstream(line.substr(line.find('=') + 1)) >> std::quoted(value);
    // With the home "/home/ann", the first five characters of "$HOME/Bilder" are replaced, giving
    // "/home/ann/Bilder". A bare "$HOME" has no slash and is replaced whole.
    if (value.starts_with("$HOME")) return value.replace(0, value.find('/'), home.string());
    if (value.starts_with('/')) return value;
  }
  return home / "Pictures";
}

}  // namespace

fs::path GalleryFolder() { return IsDataFolderChosen() ? DataFolder() / "Pictures" : UserPicturesFolder(); }

bool CanWriteGallery() {
  const fs::path folder = GalleryFolder();
  std::error_code error;
  fs::create_directories(folder, error);
  // Adding files to a folder takes the right to search it as well as to write to it.
  return !error && access(folder.c_str(), W_OK | X_OK) == 0;
}
