/*
 * Finds the asset folder once, from the running program's path, and reads files whole.
 */
#include "engine/core/assets.h"

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

fs::path FindAssetRoot() {
  // Goes up two levels: a program at /opt/game/bin/play gives /opt/game.
  const fs::path prefix = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
  const fs::path installed = prefix / "share/treat-corner/assets";
  return fs::exists(installed) ? installed : prefix / "assets";
}

}  // namespace

const fs::path& AssetRoot() {
  static const fs::path root = FindAssetRoot();
  return root;
}

fs::path AssetPath(std::string_view relative) { return AssetRoot() / relative; }

std::optional<std::string> ReadFile(const fs::path& path) {
  std::error_code ignored;
  std::ifstream file(path, std::ios::binary);
  // Opening a directory as a stream can succeed on Linux, so directories are turned away
  // separately.
  if (!file || fs::is_directory(path, ignored)) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}
