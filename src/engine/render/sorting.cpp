/*
 * Turns layer names into positions in one back-to-front table, and compares draw orders by layer,
 * then order, then z, then tree order. Each later key counts only when the earlier ones tie.
 */
#include "engine/render/sorting.h"

#include "engine/core/data.h"

namespace {

constexpr std::array<std::string_view, 5> kLayers = {"Background", "Default", "Foreground", "UI", "Top"};

}  // namespace

SortingLayer::SortingLayer(const std::string& name) {
  const auto found = std::ranges::find(kLayers, name.empty() ? std::string_view("Default") : name);
  if (found == kLayers.end()) {
    throw GameError(fmt::format("\"{}\" is none of the sorting layers {}", name, fmt::join(kLayers, ", ")));
  }
  index_ = found - kLayers.begin();
}

std::string SortingLayer::Name() const { return std::string(kLayers[index_]); }

void Read(const Data& data, SortingLayer& layer) {
  const std::string& name = data.Text();
  try {
    layer = name;
  } catch (const GameError& error) {
    data.Fail(error.what());
  }
}

std::partial_ordering DrawOrder::operator<=>(const DrawOrder& other) const {
  // The two z values swap sides because a lower z is in front: 1 against 2 is compared as 2
  // against 1, so it comes out greater.
  return std::tie(layer, order, other.z, treeOrder) <=>
         std::tie(other.layer, other.order, z, other.treeOrder);
}
