#include "app/data_folder_option.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

namespace fs = std::filesystem;

/// Only a write can tell: access rights may allow what the mode forbids, or the disk be read-only.
std::string TryWritingIn(const fs::path& folder) {
  const fs::path probe = folder / fmt::format(".treat-corner-{}", getpid());
  const int file = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
  if (file < 0) return fmt::format("nothing can be saved in {}: {}", folder.string(), std::strerror(errno));
  close(file);
  unlink(probe.c_str());
  return "";
}

/// Why the saves cannot be kept in `text`; empty if they can.
std::string WhyNoSavesIn(const std::string& text) {
  if (text.empty()) return "an empty name is no folder";
  const fs::path folder(text);
  std::error_code error;
  if (fs::exists(folder, error) && !fs::is_directory(folder, error)) return text + " is not a folder";
  fs::create_directories(folder, error);
  if (error) return fmt::format("{} cannot be made: {}", text, error.message());
  return TryWritingIn(folder);
}

}  // namespace

void AddDataFolderOption(CLI::App& command, std::filesystem::path& folder) {
  command.add_option("--data", folder, "Keep the preferences, the photo and the saved photos here")
      ->type_name("DIR")
      ->check(CLI::Validator(WhyNoSavesIn, ""));
}
