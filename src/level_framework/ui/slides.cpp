// Sliding single nodes in and out by the width of the screen.

#include "engine/core/screen.h"
#include "engine/tween/tweens.h"
#include "level_framework/base_game_ui_controller.h"
#include "tools/tool_sounds.h"

namespace {

/// The way along x that takes a node off its near side.
float WayOut(NodeRef node) {
  return (node->Position().x < 0 ? -kScreenWidth : kScreenWidth) / kPixelsPerUnit;
}

}  // namespace

void BaseGameUIController::SetupTransform(NodeRef t) {
  t->SetPosition(t->Position() + Vec3(WayOut(t), 0, 0));
}

void BaseGameUIController::ShowTransform(NodeRef t, Action callback, bool sound) {
  if (sound) PlayEffect("UI/tray_in");
  t->SetActive(true);
  const float width = kScreenWidth / kPixelsPerUnit;
  MoveX(t, t->Position().x > 0 ? -width : width, 0.7f).Relative().Ease(Ease::OutBack).OnComplete(callback);
}

void BaseGameUIController::HideTransform(NodeRef t, Action callback, bool sound) {
  if (sound) PlayEffect("UI/tray_out");
  MoveX(t, WayOut(t), 0.7f).Relative().Ease(Ease::InBack).OnComplete(callback);
}
