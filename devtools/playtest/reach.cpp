/*
 * Finds where a press would reach a node, or says why none would. It tries points from the middle
 * of the visible part outwards and asks the UI hit test and the pressables about each. Pressables
 * in the world come first, then bare colliders served from elsewhere, then the UI. The answers
 * hold for the scene as it stands, so they have to be asked again once it moves.
 */
#include "playtest/reach.h"

#include <fmt/format.h>

#include "engine/input/pressable.h"
#include "engine/physics/queries.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/pointer_routing.h"
#include "engine/ui/pressable.h"
#include "engine/ui/rect_transform.h"
#include "playtest/sight.h"

namespace {

/// Points spread over a square of side 1 around the origin, nearest to it first.
std::vector<Vec2> SpreadFromMiddle() {
  constexpr int kRings = 5;
  std::vector<Vec2> points;
  // Makes 11 by 11 points, 121 in all, 1/11 apart. The outermost lie at 5/11, just inside the edge
  // at 1/2.
  for (int y = -kRings; y <= kRings; ++y) {
    for (int x = -kRings; x <= kRings; ++x) points.push_back(Vec2(x, y) / (2.0f * kRings + 1));
  }
  // Stable, so points equally far from the middle keep their row order and the choice does not
  // vary between runs.
  std::ranges::stable_sort(points, {}, [](Vec2 point) { return glm::length(point); });
  return points;
}

/// The running ones on and below the node, outside the UI.
std::vector<Ref<Pressable>> WorldPressables(NodeRef node) {
  auto all = node->GetAllInChildren<Pressable>();
  std::erase_if(all, [](Ref<Pressable> pressable) {
    const auto component = pressable.As<Component>();
    return !component->IsRunning() || component->Sibling<RectTransform>();
  });
  return all;
}

std::optional<Vec2> FindPointOn(NodeRef node, const std::function<bool(Vec2)>& isGood) {
  static const std::vector<Vec2> spread = SpreadFromMiddle();
  // A node without an area is searched for over the whole screen. One that is partly off screen is
  // tried only in the part that shows, from the middle of that part.
  const Rect area = AreaOf(node).value_or(ScreenInWorld()).Intersection(ScreenInWorld());
  if (area.IsEmpty()) return std::nullopt;
  for (Vec2 share : spread) {
    const Vec2 point = area.Center() + share * area.Size();
    if (isGood(point)) return point;
  }
  return std::nullopt;
}

bool Reaches(Vec2 point, Ref<Pressable> pressable) {
  // UI at the point blocks the press unless the pressable lets presses through it.
  return pressable->TakesPressAt(point) && (pressable->PressesThroughUi() || !UiNodeAt(point));
}

std::optional<Vec2> WorldPressPoint(Ref<Pressable> pressable) {
  return FindPointOn(pressable.As<Component>()->GetNode(),
                     [&](Vec2 point) { return Reaches(point, pressable); });
}

/// For a bare collider, whose presses something elsewhere in the scene takes.
std::optional<Vec2> ServedPressPoint(NodeRef node) {
  // A node with a `Pressable` of its own is not served from elsewhere, even if its own one
  // refuses.
  if (!node->Get<Collider>() || node->Get<Pressable>()) return std::nullopt;
  const auto servers = WorldPressables(&TreeTop());
  return FindPointOn(node, [&](Vec2 point) {
    return std::ranges::any_of(servers, [&](Ref<Pressable> server) {
      // The server must name this very node, so a point where it would serve another one is passed
      // over.
      return server->NodeServedAt(point) == node && Reaches(point, server);
    });
  });
}

bool IsPointerHandler(Ref<Component> component) {
  return component.As<PointerDownHandler>() || component.As<PointerClickHandler>() ||
         component.As<DragHandler>() || component.As<Pressable>();
}

/// The node has handlers of its own, and every one is disabled or refuses.
bool IsLocked(NodeRef node, Vec2 point) {
  auto handlers = node->GetAll();
  std::erase_if(handlers, std::not_fn(IsPointerHandler));
  // A node without handlers does not count as locked. A handler that is not a `Pressable` need
  // only be running, while a `Pressable` must also take a press at this point.
  return !handlers.empty() && std::ranges::none_of(handlers, [&](Ref<Component> handler) {
    const auto pressable = handler.As<Pressable>();
    return handler->IsRunning() && (!pressable || pressable->TakesPressAt(point));
  });
}

std::vector<Ref<Pressable>> CandidatesAt(Vec2 point) {
  const NodeRef hit = UiNodeAt(point);
  // Where UI is hit, the world is left out, and the list is empty if no handler node is found for
  // the hit.
  if (!hit) return WorldPressables(&TreeTop());
  const NodeRef owner = FindHandlerNode<Pressable>(hit);
  return owner ? RunningHandlers<Pressable>(owner) : std::vector<Ref<Pressable>>();
}

}  // namespace

std::optional<Vec2> PressPointOf(NodeRef node) {
  if (!node->IsActive()) return std::nullopt;
  for (Ref<Pressable> pressable : WorldPressables(node)) {
    if (const auto point = WorldPressPoint(pressable)) return point;
  }
  if (const auto point = ServedPressPoint(node)) return point;
  const auto point = FindUiPressPoint(node);
  // A press point in the UI is not enough: the node's own handlers may all refuse it.
  return point && !IsLocked(node, *point) ? point : std::nullopt;
}

std::string WhyOutOfReach(NodeRef node) {
  // Looks at the middle alone, where `PressPointOf` tries many points. It is meant for a node on
  // which that found none, and "it is locked" rests on that.
  const Vec2 middle = MiddleOf(node);
  if (!node->IsActive()) return "it is inactive";
  if (!ScreenInWorld().Contains(middle))
    return fmt::format("it is off screen, at {:.2f},{:.2f}", middle.x, middle.y);
  if (const NodeRef cover = UiNodeAt(middle)) {
    // UI that belongs to the node itself covers nothing, so the refusal must be the node's own.
    return cover->IsWithin(node) ? "it is locked" : fmt::format("a press would go to {}", cover->Path());
  }
  if (!node->GetInChildren<Pressable>()) return "nothing on it takes presses";
  const ColliderHits hits = OverlapPoint(middle);
  if (hits.empty()) return "it has no enabled collider there";
  const NodeRef front = hits.front()->GetNode();
  return front->IsWithin(node) ? "it is locked"
                               : fmt::format("it is locked, or {} is in front", front->Path());
}

NodeRef TriggerPointAt(Vec2 point) {
  for (Ref<Pressable> pressable : CandidatesAt(point)) {
    // A pressable without a trigger point is passed over, and the search goes on to the next.
    if (pressable->TriggerPoint() && pressable->TakesPressAt(point)) return pressable->TriggerPoint();
  }
  return {};
}

std::vector<Touchable> Touchables() {
  std::vector<Touchable> found;
  for (Ref<Pressable> pressable : WorldPressables(&TreeTop())) {
    // One entry for each pressable that a press can reach, so things covered or off screen are
    // left out, and a node with two pressables may come up twice.
    if (const auto point = WorldPressPoint(pressable))
      found.push_back({pressable.As<Component>()->GetNode(), *point});
  }
  for (const auto& [node, point] : ListPressableUi()) found.push_back({node, point});
  return found;
}
