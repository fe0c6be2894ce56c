/*
 * Finds nodes by path and tells whether a player would see them, and where they lie. A node with
 * something to draw counts as shown once one component in its subtree is visible; `InkOf` gives a
 * component's box and alpha, and `WhyUnseen` judges them. `NodesNamed` uses the same judgement to
 * put shown nodes first.
 */
#include "playtest/sight.h"

#include "engine/core/screen.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace {

constexpr float kFaintestAlpha = 0.01f;

bool IsAtPath(NodeRef node, std::string_view path) {
  // Matches from the end: for "Room/Ball" the node must be named Ball and its parent Room. For
  // "RedBall" a node named Ball leaves "Red", which has no slash at its end, so it fails.
  if (!node || !path.ends_with(node->name)) return false;
  path.remove_suffix(node->name.size());
  return path.empty() || (path.ends_with('/') && IsAtPath(node->Parent(), path.substr(0, path.size() - 1)));
}

// A wait asks the same thing every frame, and most of a level is inactive, so the last answer is tried first.
NodeRef AnyAtPath(std::string_view path) {
  static NodeRef last;
  return IsAtPath(last, path) ? last : last = TreeTop().FindDeep(path);
}

/// Where a component draws, and how strongly.
struct Ink {
  Rect bounds;
  float alpha = 1;
};

std::optional<Ink> InkOf(Ref<Component> component) {
  const NodeRef node = component->GetNode();
  if (const auto sprite = component.As<Sprite>()) return Ink{sprite->Bounds(), sprite->color.a};
  if (const auto graphic = component.As<Graphic>()) {
    return Ink{graphic->GetRect()->WorldRect(), graphic->color.a * GroupEffect::Around(node).alpha};
  }
  if (component.As<Renderer>() && !component.As<Canvas>())
    return Ink{Rect::FromCenter(node->Position(), Vec2(1))};
  return std::nullopt;
}

std::string WhyUnseen(const Component& component, const Ink& ink) {
  if (!component.IsRunning()) return "what draws it is disabled";
  if (ink.alpha < kFaintestAlpha) return "it is transparent";
  if (ink.bounds.IsEmpty()) return "it has no size";
  return ink.bounds.Overlaps(ScreenInWorld()) ? "" : "it is off screen";
}

std::optional<Rect> ColliderArea(NodeRef node) {
  std::optional<Rect> area;
  // The first collider is joined with its own bounds, so no empty box at the origin widens the
  // result.
  for (Ref<Collider> collider : node->GetAll<Collider>())
    area = collider->Bounds().Union(area.value_or(collider->Bounds()));
  return area;
}

}  // namespace

std::vector<NodeRef> NodesNamed(std::string_view path) {
  std::vector<NodeRef> nodes = TreeTop().ActiveSubtree();
  std::erase_if(nodes, [&](NodeRef node) { return !IsAtPath(node, path); });
  std::stable_partition(nodes.begin(), nodes.end(), IsShown);
  // An inactive node is looked for only when no active one matched.
  if (const NodeRef inactive = nodes.empty() ? AnyAtPath(path) : nullptr) nodes.push_back(inactive);
  return nodes;
}

std::string WhyHidden(NodeRef node) {
  if (!node->IsActive()) return "it is inactive";
  if (!node->WorldTransform().IsInvertible()) return "its scale is 0";
  std::string reason;
  for (Ref<Component> component : node->GetAllInChildren<Component>()) {
    const auto ink = InkOf(component);
    // The first visible component ends the search with an empty reason; otherwise the last one's
    // reason stands, and with nothing that draws it stays empty.
    if (ink && (reason = WhyUnseen(*component, *ink)).empty()) break;
  }
  return reason;
}

std::optional<Rect> AreaOf(NodeRef node) {
  if (const auto area = ColliderArea(node)) return area;
  if (const auto rect = node->Get<RectTransform>()) return rect->WorldRect();
  if (const auto sprite = node->Get<Sprite>()) return sprite->Bounds();
  return std::nullopt;
}

Vec2 MiddleOf(NodeRef node) {
  const auto area = AreaOf(node);
  return area ? area->Center() : Vec2(node->Position());
}
