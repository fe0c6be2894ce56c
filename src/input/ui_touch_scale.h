#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/ui/pointer_event.h"

/// Makes a UI control squash and stretch when pressed, sound when clicked, and report both.
class UITouchScale : public Component,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler {
 public:
  NodeRef target;  ///< What is animated, and whose button or toggle may lock it; the own node unless set.
  float changeScale = 0.14f;
  float during = 0.5f;  ///< Seconds.
  bool animable = true;
  bool onlyScale = false;  ///< Grows and shrinks instead.
  Vec2 baseScale{0.8f};    ///< The scale it ends at: give the node the same.

  Event<> onTouchDown, onTouchUp, onTouchClick;
  std::string clickSound = "UI/button_common";  ///< Empty for none.
  bool downPlaySound = false;                   ///< Sounds at the press instead of the click.

  /// Enabled, and so are the target's button and toggle, which must also be interactable.
  bool CheckEnable() const;
  /// Plays the press animation.
  void Anim();
  /// For a control that is barred: sounds wrong and plays the particles of the first child.
  void OnDownBarrier();

  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;
  void OnPointerClick(PointerEvent& event) override;

 private:
  NodeRef Target() const { return target ? target : GetNode(); }
  void PlayClickSound();
};
