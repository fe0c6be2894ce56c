#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/tween/tween.h"

class Image;

/// Guards a UI tool, or a button: while it is switched off or complete, a touch only shakes it.
class UIToolCompleteCheck : public Component {
 public:
  bool touchEnable = true;
  /// Without it, a tool that is dragged neither shakes nor clicks.
  bool touchEnableAnimation = true;
  /// A press clicks the tool in place of dragging it.
  bool clickTool = false;
  Ref<Image> doneImage;  ///< The badge of a complete tool; may be none.
  Event<> OnClickToolClick;

  bool Complete() const { return _isComplete; }
  void SetTouchEnable(bool enable) { touchEnable = enable; }
  void SetComplete();
  /// The press on a tool that has no drag.
  void OnTouch();

 private:
  void OnStart() override;
  bool DragValidCheck();
  void Shake();
  void Click();

  bool _isComplete = false;
  Vec2 _baseScale{1};
  float _clickDeltaTime = 0.2f;
  Tween shake_;
};
