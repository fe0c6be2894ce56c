/*
 * Keeps the list of enabled graphics that hit tests go through.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/wiring.h"

namespace {

// Plain pointers: an override of OnEnable or OnDisable must call the base, or the list misses a
// graphic or keeps a dead one.
std::vector<Graphic*> running;

}  // namespace

COMPONENT(Graphic, Component) {
  FIELD(color, material, catchesTouches);
  wiring.Property("alpha", &Graphic::Alpha, &Graphic::SetAlpha);
  wiring.Method("SetCatchesTouches",
                [](Graphic& graphic, bool catches) { graphic.catchesTouches = catches; });
}

Ref<RectTransform> Graphic::GetRect() const {
  // Looked up on first use and then kept.
  if (!rect_) rect_ = RectOf(GetNode());
  return rect_;
}

const std::vector<Graphic*>& Graphic::AllRunning() { return running; }
void Graphic::OnEnable() { running.push_back(this); }
void Graphic::OnDisable() { std::erase(running, this); }
