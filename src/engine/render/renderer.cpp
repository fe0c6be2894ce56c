/*
 * Keeps a registry of living renderers, filled by the constructor and emptied by the destructor,
 * so that drawing needs no walk through the tree. DrawAll picks those that run and are seen, sorts
 * them and lets each add itself to the list.
 */
#include "engine/render/renderer.h"

#include "engine/render/draw_list.h"
#include "engine/scene/wiring.h"

COMPONENT(Renderer, Component) {
  wiring.Field("layer", &Renderer::sortingLayer);
  wiring.Field("order", &Renderer::sortingOrder);
}

namespace {

// In the order of making, which settles ties on one node. It outlives the tree, which is a static too.
std::map<std::uint64_t, const Renderer*>& AllRenderers() {
  static auto& all = *new std::map<std::uint64_t, const Renderer*>;
  return all;
}

std::uint64_t lastSerial = 0;

}  // namespace

Renderer::Renderer() : serial_(++lastSerial) { AllRenderers().emplace(serial_, this); }

Renderer::~Renderer() { AllRenderers().erase(serial_); }

DrawOrder Renderer::Order() const {
  return {sortingLayer, sortingOrder, GetNode()->Position().z, GetNode()->TreeOrder()};
}

bool Renderer::IsSeenBy(const DrawList& list) const { return list.Sees(GetNode()->layer); }

void Renderer::DrawAll(DrawList& list) {
  std::vector<std::pair<DrawOrder, const Renderer*>> seen;
  for (const auto& [serial, renderer] : AllRenderers()) {
    if (renderer->IsRunning() && renderer->IsSeenBy(list)) seen.emplace_back(renderer->Order(), renderer);
  }
  // Must be stable: the registry is walked by serial, so among equal orders the renderer made
  // first is drawn first and lies beneath.
  std::stable_sort(seen.begin(), seen.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // These are plain pointers, so no Draw may destroy a renderer that is still to come.
  for (const auto& entry : seen) Guarded([&] { entry.second->Draw(list); });
}
