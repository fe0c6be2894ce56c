/*
 * Keeps the register through which the controller finds nodes and components by name. A walk below
 * make, tools and dec enters the nodes tagged "use" into CD, so a name can be found only after
 * that walk. An entry holds the node itself, followed by those of its components that are of a
 * listed kind. Lookup serves names from CD, and builds a fresh entry for a node that is passed
 * directly.
 */
#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "engine/rig/rig.h"
#include "engine/tween/scene_tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "input/sprite_drag.h"
#include "input/sprite_drag_hover_listener.h"
#include "input/sprite_touch.h"
#include "input/ugui_drag.h"
#include "level_framework/base_game_view_controller.h"
#include "painting/display_sprite_frames.h"
#include "tools/collision_trigger_tool.h"

namespace {

template <class... Kinds>
bool IsOneOf(Ref<Component> component) {
  return (component.As<Kinds>() || ...);
}

// A component of a kind not listed here is left out of the entries.
bool IsOfRegisteredKind(Ref<Component> component) {
  return IsOneOf<RectTransform, Image, Button, Sprite, Particles, AudioSource, TweenPlayer, Rig, Collider,
                 Body, SpriteTouch, SpriteDrag, SpriteDragHoverListener, UGUIDrag, DisplaySpriteFrames,
                 CollisionTriggerTool>(component);
}

std::vector<Ref<Object>> EntryOf(NodeRef node) {
  // The node has to come first: ReportMissing takes its name from the front.
  std::vector<Ref<Object>> entry{node};
  std::ranges::copy_if(node->GetAll(), std::back_inserter(entry), IsOfRegisteredKind);
  return entry;
}

}  // namespace

void BaseGameViewController::InitAllUseComponentDictionary() {
  for (NodeRef root : {make, tools, dec}) {
    if (root) GetAllUseComponent(root);
  }
}

void BaseGameViewController::GetAllUseComponent(NodeRef father) {
  for (NodeRef child : father->Children()) {
    // Of two nodes with one name, the first met keeps the entry and the second is logged. Children
    // are walked in either case, also below nodes without the tag.
    if (child->tag == "use" && !CD.emplace(child->name, EntryOf(child)).second) {
      LogError("该节点已存在" + child->name);  // "This node exists already"
    }
    GetAllUseComponent(child);
  }
}

BaseGameViewController::Entry BaseGameViewController::Lookup(const NodeOrName& node) const {
  // A node passed directly needs no tag, and its components are read anew; a named one shows those
  // it had during the walk.
  if (!node.name) return EntryOf(node.node);
  if (const auto found = CD.find(*node.name); found != CD.end()) return found->second;
  LogError("没有这个节点--" + *node.name);  // "No such node"
  return {};
}

void BaseGameViewController::ReportMissing(const Entry& entry, const std::type_info& kind) {
  // An empty entry means that Lookup has logged the missing node already.
  if (entry.empty()) return;
  LogError(entry.front().As<Node>()->name + "上没有" + TypeName(kind) +
           "组件");  // "... has no ... component"
}

NodeRef BaseGameViewController::Get(const NodeOrName& node) const { return Get<Node>(node); }
NodeRef BaseGameViewController::Get(const NodeOrName& node, bool active) { return Get<Node>(node, active); }

// Gives nothing when the place names a node that is not found; a plain point is returned as it is.
std::optional<Vec3> BaseGameViewController::Locate(const Place& place) const {
  if (!place.node) return place.point;
  const NodeRef node = Get(*place.node);
  return node ? std::optional(node->Position()) : std::nullopt;
}
