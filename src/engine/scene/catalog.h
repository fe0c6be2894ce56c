#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class FileKind { Scene, Template };

/// The asset path of a scene or template: "HomePage" is `home_page.scene.yaml`, in whichever folder.
std::optional<std::string> FindInCatalog(FileKind kind, std::string_view name);
/// The asset paths of all scenes or all templates.
std::vector<std::string> ListCatalog(FileKind kind);
