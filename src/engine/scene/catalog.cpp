/*
 * Finds scenes and templates by name. The asset folder is walked once for each kind, and the
 * results are kept in maps from a simplified name to a path, which lookups and listings then read.
 */
#include "engine/scene/catalog.h"

#include <fmt/format.h>

#include <map>

#include "engine/core/assets.h"
#include "engine/core/log.h"

namespace {

using Index = std::map<std::string, std::string>;

// Drops underscores and case, so "HomePage" and "home_page" both become "homepage".
std::string Simplified(std::string_view name) {
  std::string simple;
  for (unsigned char letter : name) {
    if (letter != '_') simple += std::tolower(letter);
  }
  return simple;
}

Index Scan(std::string_view suffix) {
  Index index;
  std::error_code ignored;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(AssetRoot(), ignored)) {
    const std::string file = entry.path().filename();
    if (!file.ends_with(suffix)) continue;
    const std::string path = entry.path().lexically_relative(AssetRoot());
    // The first file to claim a name keeps it; a later one is only logged.
    const auto [known, isNew] = index.emplace(Simplified(file.substr(0, file.size() - suffix.size())), path);
    if (!isNew) LogError(fmt::format("{}:1: has the same name as {}", path, known->second));
  }
  return index;
}

// The first call scans for both kinds, so files added afterwards are not seen.
const Index& IndexOf(FileKind kind) {
  static const Index scenes = Scan(".scene.yaml");
  static const Index templates = Scan(".template.yaml");
  return kind == FileKind::Scene ? scenes : templates;
}

}  // namespace

std::optional<std::string> FindInCatalog(FileKind kind, std::string_view name) {
  const auto found = IndexOf(kind).find(Simplified(name));
  return found == IndexOf(kind).end() ? std::nullopt : std::optional(found->second);
}

std::vector<std::string> ListCatalog(FileKind kind) {
  std::vector<std::string> paths;
  for (const auto& [_, path] : IndexOf(kind)) paths.push_back(path);
  return paths;
}
