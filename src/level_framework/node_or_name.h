#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

/// A parameter of the level controller: a node, a component that stands for its node, or the name under which
/// a node is registered.
struct NodeOrName {
  NodeOrName(NodeRef node) : node(node) {}
  template <std::derived_from<Component> T>
  NodeOrName(const Ref<T>& component) : node(component->GetNode()) {}
  NodeOrName(const char* name) : name(name) {}
  NodeOrName(std::string name) : name(std::move(name)) {}
  NodeOrName(std::string_view name) : name(name) {}

  NodeRef node;
  std::optional<std::string> name;
};

/// A parameter of the level controller: a point of the world, or a node or name that stands for where it is.
struct Place {
  Place(Vec3 point = Vec3(0)) : point(point) {}
  Place(Vec2 point) : point(point, 0) {}
  Place(float x, float y, float z = 0) : point(x, y, z) {}
  template <std::convertible_to<NodeOrName> T>
  Place(const T& node) : node(node) {}

  Vec3 point{0};
  std::optional<NodeOrName> node;
};
