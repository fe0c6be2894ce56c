/*
 * Finds nodes, builds templates and hands destruction over to `Lifecycle`. Instantiating resolves
 * the name through the catalog, takes the blueprints from a cache kept for the whole run and
 * builds them. Searches walk the active nodes from `TreeTop` and give an empty reference when
 * nothing fits.
 */
#include "engine/scene/scene.h"

#include <fmt/format.h>

#include "engine/scene/builder.h"
#include "engine/scene/catalog.h"
#include "engine/scene/lifecycle.h"

const std::vector<Blueprint>& TemplateBlueprints(std::string_view name) {
  static std::map<std::string, std::vector<Blueprint>> read;
  const auto path = FindInCatalog(FileKind::Template, name);
  if (!path) throw GameError(fmt::format("there is no template \"{}\"", name));
  // Reading comes before the insertion, so a file that throws leaves no entry and is tried again
  // next time.
  if (!read.contains(*path)) read.emplace(*path, ReadBlueprints(FileKind::Template, *path));
  return read[*path];
}

NodeRef FindNode(std::string_view path) {
  if (path.empty()) return {};
  for (NodeRef node : TreeTop().ActiveSubtree()) {
    const NodeRef found = node->Find(path);
    // An inactive match does not end the search, since a later node may lead to an active one.
    if (found && found->IsActive()) return found;
    if (node->name == path) return node;
  }
  return {};
}

NodeRef FindWithTag(std::string_view tag) {
  if (tag.empty()) return {};
  for (NodeRef node : TreeTop().ActiveSubtree()) {
    if (node->tag == tag) return node;
  }
  return {};
}

void Destroy(NodeRef node, float delay) { Lifecycle::DestroyLater(node, delay); }
void Destroy(Ref<Component> component) { Lifecycle::DestroyLater(component, 0); }

void KeepAcrossScenes(NodeRef root) { Lifecycle::Keep(*root); }

NodeRef Instantiate(std::string_view templateName, NodeRef parent) {
  NodeRef made;
  // `made` stays empty when building throws.
  Guarded([&] { made = Build(TemplateBlueprints(templateName), parent).front(); });
  return made;
}

bool HasTemplate(std::string_view name) { return FindInCatalog(FileKind::Template, name).has_value(); }
bool HasScene(std::string_view name) { return FindInCatalog(FileKind::Scene, name).has_value(); }
