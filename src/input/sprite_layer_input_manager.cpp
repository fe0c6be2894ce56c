/*
 * Turns the polled pointer into one touch at a time and sends its course as messages. `Press`
 * fills `touch_`, `Move` updates it and `Release` empties it, so a filled `touch_` means a touch
 * in progress. `Move`, `Release`, `IsClick` and `Tell` read it unchecked and must run only then.
 */
#include "input/sprite_layer_input_manager.h"

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/wiring.h"
#include "input/input_util.h"
#include "input/world_pointer.h"

COMPONENT(SpriteLayerInputManager, Component) {
  FIELD(isCheckOnUGUI, isCheckMoveOnUGUI, layerMask, raycastCamera, messageReceiver);
  FIELD(clickDelta, clickMoveValid, clickNoneMoveValid);
}

void SpriteLayerInputManager::OnStart() {
  if (!raycastCamera) raycastCamera = Camera::Main();
}

void SpriteLayerInputManager::Update() {
  // Also over the UI, and after a release that was missed: no touch outlives its finger.
  if (touch_ && (!Input::PointerHeld() || Input::PointerPressed())) Release();
  if (!Input::PointerHeld() || IsBehindUi()) return;
  if (Input::PointerPressed()) Press();
  // A press has just filled `touch_`, so its own frame sends a move as well.
  if (touch_) Move();
}

bool SpriteLayerInputManager::IsBehindUi() const {
  return isCheckOnUGUI && !(touch_ && isCheckMoveOnUGUI) && InputUtil::CheckMouseOnUI();
}

Vec2 SpriteLayerInputManager::Pointer() const {
  return raycastCamera->ScreenToWorld(Input::PointerPosition());
}

NodeRef SpriteLayerInputManager::NodeAt(Vec2 point) const {
  const Ref<Collider> hit = NearestColliderAt(point, layerMask);
  return hit ? hit->GetNode() : nullptr;
}

void SpriteLayerInputManager::Press() {
  downTime_ = Clock::RealNow();
  const Vec2 point = Pointer();
  touch_ = TouchEvent{.pressPosition = point, .position = point, .pressObject = NodeAt(point)};
  // A press on nothing sends no "OnDown", but the touch still starts and can end in "OnClickNone".
  if (touch_->pressObject) Tell("OnDown");
}

void SpriteLayerInputManager::Move() {
  touch_->detal = Pointer() - touch_->position;
  touch_->position = Pointer();
  touch_->pointerOnObject = NodeAt(touch_->position);
  Tell("OnMove");
}

void SpriteLayerInputManager::Release() {
  touch_->position = Pointer();
  const NodeRef under = NodeAt(touch_->position);
  // Over nothing, the node of the last move stays in place for "OnClickNone"; it is emptied only
  // before "OnUp".
  if (under) touch_->pointerOnObject = under;
  // Two empty nodes are equal too, which is how a press and release over nothing become
  // "OnClickNone".
  if (under == touch_->pressObject && IsClick(under ? clickMoveValid : clickNoneMoveValid)) {
    Tell(under ? "OnClick" : "OnClickNone");
  }
  touch_->pointerOnObject = under;
  Tell("OnUp");
  touch_.reset();
}

bool SpriteLayerInputManager::IsClick(float reach) const {
  return Clock::RealNow() - downTime_ < clickDelta &&
         glm::distance(touch_->pressPosition, touch_->position) < reach;
}

void SpriteLayerInputManager::Tell(std::string_view message) const {
  // A copy gives both nodes the same touch, whatever the first one's handler does.
  const TouchEvent touch = *touch_;
  if (messageReceiver) return void(messageReceiver->Send(message, touch));
  if (touch.pointerOnObject) touch.pointerOnObject->Send(message, touch);
  // Skipped when both are the same node, so that it does not hear the message twice.
  if (touch.pressObject && touch.pressObject != touch.pointerOnObject)
    touch.pressObject->Send(message, touch);
}
