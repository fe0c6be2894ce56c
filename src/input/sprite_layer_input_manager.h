#pragma once

#include <optional>
#include <string_view>

#include "engine/input/pressable.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

class Camera;

/// Watches the pointer for a whole scene, and sends "OnDown", "OnMove", "OnClick", "OnClickNone" and "OnUp",
/// each with a `TouchEvent`, to the node under the pointer and the node that was pressed.
class SpriteLayerInputManager : public Component, public Pressable {
 public:
  /// Points are in the world. The nodes are those of the nearest colliders, or none.
  struct TouchEvent {
    Vec2 pressPosition{0};
    Vec2 position{0};
    Vec2 detal{0};  ///< The delta of the last move.
    NodeRef pressObject;
    NodeRef pointerOnObject;
  };

  bool isCheckOnUGUI = true;      ///< Ignores the pointer while it is over the UI,
  bool isCheckMoveOnUGUI = true;  ///< but not in the middle of a touch.
  LayerMask layerMask;
  Ref<Camera> raycastCamera;  ///< The main camera unless set.
  NodeRef messageReceiver;    ///< When set, it alone gets the messages.

  /// A click is shorter than this many seconds, and ends nearer to its start than these distances.
  float clickDelta = 0.5f;
  float clickMoveValid = 10000;
  float clickNoneMoveValid = 10000;

  bool TakesPressAt(Vec2 point) const override { return bool(NodeAt(point)); }
  bool PressesThroughUi() const override { return !isCheckOnUGUI; }
  NodeRef NodeServedAt(Vec2 point) const override { return NodeAt(point); }

 private:
  void OnStart() override;
  void Update() override;

  bool IsBehindUi() const;
  Vec2 Pointer() const;
  NodeRef NodeAt(Vec2 point) const;
  void Press();
  void Move();
  void Release();
  bool IsClick(float reach) const;
  void Tell(std::string_view message) const;

  std::optional<TouchEvent> touch_;
  double downTime_ = 0;
};
