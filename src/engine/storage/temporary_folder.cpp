/*
 * Creates the folder with `mkdtemp`, which writes the unique ending into `name` itself, and
 * swallows errors when removing it, as a destructor must not throw.
 */
#include "engine/storage/temporary_folder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

TemporaryFolder::TemporaryFolder() {
  std::string name = std::filesystem::temp_directory_path() / "treat-corner-XXXXXX";
  if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
  path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code leftBehind;
  std::filesystem::remove_all(path_, leftBehind);
}
