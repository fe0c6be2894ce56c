/*
 * Puts tools in front of the player and connects their touches to the caller's actions. A tool is
 * placed and shown by ShowAt, and Rebind then swaps the listeners of its event for the new one.
 * The routines that wait do so on a shared flag, which the listener sets. Single-use touches undo
 * their own wiring before they call back, so that the callback can set up the next step.
 */
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "input/sprite_drag.h"
#include "input/sprite_drag_hover_listener.h"
#include "input/sprite_touch.h"
#include "input/ui_touch_scale.h"
#include "level_framework/base_game_view_controller.h"
#include "shell/game_page_manager.h"
#include "tools/collision_trigger_tool.h"

namespace {

/// Enables or disables those of the kinds that the node has.
template <class... Kinds>
void Switch(NodeRef node, bool on) {
  if (!node) return;
  // One entry for each kind asked for; a kind that the node lacks is empty and is passed over.
  for (const Ref<Component>& component : {Ref<Component>(node->Get<Kinds>())...}) {
    if (component) component->SetEnabled(on);
  }
}

/// Tells whether there was a node to show and a place to show it at.
bool ShowAt(NodeRef node, std::optional<Vec3> position) {
  if (!node || !position) return false;
  // Placed before it is shown, so that it does not flash up at its old place.
  node->SetPosition(*position);
  node->SetActive(true);
  return true;
}

// The same tools serve many steps. If the old listeners stayed, a press would also run the actions
// of earlier steps.
void Rebind(Event<>& event, Action listener) {
  event.RemoveAllListeners();
  event.Add(std::move(listener));
}

}  // namespace

Ref<SpriteDragHoverListener> BaseGameViewController::AddSpriteDragToolTarget(const NodeOrName& tool,
                                                                             const NodeOrName& target) {
  const NodeRef toolNode = Get(tool);
  const NodeRef targetNode = Get(target);
  if (!toolNode) return {};
  const auto listener = toolNode->Get<SpriteDragHoverListener>();
  // A missing target adds nothing, but the listener is still returned; the result is empty when
  // the tool or its listener is missing.
  if (listener && targetNode) listener->AddSpecifiedTarget(targetNode->Get<Collider>());
  return listener;
}

void BaseGameViewController::OpenSpriteDragAndCollider(const NodeOrName& t) {
  Switch<SpriteDrag, Collider>(Get(t), true);
}
void BaseGameViewController::ClearSpriteDragAndCollider(const NodeOrName& t) {
  Switch<SpriteDrag, Collider>(Get(t), false);
}
void BaseGameViewController::OpenSpriteTouchAndCollider(const NodeOrName& t) {
  Switch<SpriteTouch, Collider>(Get(t), true);
}
void BaseGameViewController::ClearSpriteTouchAndCollider(const NodeOrName& t) {
  Switch<SpriteTouch, Collider>(Get(t), false);
}

// The tool is hidden before the function runs. The function may show the same tool for the next
// step, and hiding it afterwards would undo that.
Action BaseGameViewController::PutAwayThen(NodeRef tool, Action function) {
  return Bind([this, tool, function] {
    HideHands();
    tool->SetActive(false);
    function();
  });
}

// Good for one click, since PutAwayThen hides the tool. If the place is not found, the tool and
// its listeners stay as they were, and the button is returned all the same.
Ref<Button> BaseGameViewController::ClickToolSet(Action function, const Place& pos) {
  const auto button = clickTool->Get<Button>();
  if (ShowAt(clickTool, Locate(pos))) Rebind(button->onClick, PutAwayThen(clickTool, function));
  return button;
}

// Like ClickToolSet, but it answers as soon as the finger goes down.
Ref<UITouchScale> BaseGameViewController::UITouchToolSet(Action function, const Place& pos) {
  const auto touch = touchtool->Get<UITouchScale>();
  if (ShowAt(touchtool, Locate(pos))) Rebind(touch->onTouchDown, PutAwayThen(touchtool, function));
  return touch;
}

// Action and place are taken by value, because the routine sleeps while its caller may go on.
Routine BaseGameViewController::WaitUITouchToolSet(Action function, Place pos, bool showClickHand) {
  if (showClickHand) ShowClickHand(pos);
  if (!touchtool) co_return Log("touchtool is null");
  // Shared, because the listener may outlive this routine.
  const auto touched = std::make_shared<bool>(false);
  // Added after UITouchToolSet, whose Rebind would otherwise remove it.
  UITouchToolSet(function, pos)->onTouchDown.Add(Bind([touched] { *touched = true; }));
  co_await Until([touched] { return *touched; }, "a press on TouchTool");
}

// The node stays in view and runs the function at each press, unlike the tools that go through
// PutAwayThen.
void BaseGameViewController::TouchDownToolSet(const NodeOrName& t, Action function, const Place& pos) {
  const NodeRef node = Get(t);
  if (!ShowAt(node, Locate(pos))) return;
  Switch<UITouchScale>(node, true);
  Rebind(node->Get<UITouchScale>()->onTouchDown, function);
}

void BaseGameViewController::SpriteTouchDownToolSet(const NodeOrName& t, Action function, const Place& pos) {
  const NodeRef node = Get(t);
  if (!ShowAt(node, Locate(pos))) return;
  // The touch and its collider are switched on together, undoing an earlier
  // ClearSpriteTouchAndCollider.
  OpenSpriteTouchAndCollider(node);
  Rebind(node->Get<SpriteTouch>()->onDown, function);
}

void BaseGameViewController::TouchUpToolSet(const NodeOrName& t, Action function) {
  // Replaces the listeners for the release alone; those set by TouchDownToolSet stay.
  if (const NodeRef node = Get(t, true)) Rebind(node->Get<UITouchScale>()->onTouchUp, function);
}

void BaseGameViewController::SpriteTouchUpToolSet(const NodeOrName& t, Action function) {
  if (const NodeRef node = Get(t, true)) Rebind(node->Get<SpriteTouch>()->onUp, function);
}

void BaseGameViewController::EnableSpriteTouchOnce(const NodeOrName& touch,
                                                   Callback<Ref<SpriteTouch>> callback, bool showClickHand) {
  const auto sprite = Get<SpriteTouch>(touch);
  if (!sprite) return;
  if (showClickHand) ShowClickHand(sprite);
  Switch<Collider>(sprite->GetNode(), true);
  // Listeners added earlier stay until the click, which then removes them all.
  sprite->onClick.Add(Bind([this, sprite, callback] {
    sprite->onClick.RemoveAllListeners();
    HideClickHand();
    Switch<Collider>(sprite->GetNode(), false);
    // Called last, so that a callback that enables the same sprite again is not undone by the
    // lines above.
    callback(sprite);
  }));
}

Routine BaseGameViewController::WaitEnableSpriteTouchOnce(NodeOrName touch,
                                                          Callback<Ref<SpriteTouch>> function,
                                                          bool showClickHand) {
  const auto sprite = Get<SpriteTouch>(touch);
  if (!sprite) co_return;
  if (showClickHand) ShowClickHand(sprite);
  const auto clicked = std::make_shared<bool>(false);
  // The flag is set after the function, so the routine goes on only when the function has run.
  Rebind(sprite->onClick, Bind([this, sprite, function, clicked] {
           HideHands();
           sprite->onClick.RemoveAllListeners();
           function(sprite);
           *clicked = true;
         }));
  co_await Until([clicked] { return *clicked; }, "a click on " + sprite->GetNode()->name);
}

// Takes a tool out of play but leaves it in view: it can no longer be dragged, and its image no
// longer catches touches. A node that lacks either part skips that step.
void BaseGameViewController::SetToolDone(const NodeOrName& t) {
  const NodeRef node = Get(t);
  if (!node) return;
  GamePageManager::gamePageInstance->PlayRandomSoundImmediately();
  if (const auto tool = node->Get<CollisionTriggerTool>()) tool->SetDragEnable(false);
  if (const auto image = node->Get<Image>()) image->catchesTouches = false;
}
