#pragma once

#include <compare>
#include <string>
#include <string_view>

struct Data;

/// Back to front: "Background", "Default", "Foreground", "UI", "Top". Converts from its name; an empty name
/// is "Default", and an unknown one throws `GameError`.
class SortingLayer {
 public:
  SortingLayer() : SortingLayer("Default") {}
  SortingLayer(const char* name) : SortingLayer(std::string(name)) {}
  SortingLayer(const std::string& name);

  std::string Name() const;
  auto operator<=>(const SortingLayer&) const = default;

 private:
  int index_;
};

void Read(const Data& data, SortingLayer& layer);

/// A place in the one draw order that sprites and UI share. What compares greater is in front.
struct DrawOrder {
  SortingLayer layer;
  int order = 0;
  float z = 0;        ///< Lower is in front.
  int treeOrder = 0;  ///< See `Node::TreeOrder`.

  std::partial_ordering operator<=>(const DrawOrder& other) const;
};
