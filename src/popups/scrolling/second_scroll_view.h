#pragma once

#include "engine/ui/image.h"

/// The panel of a level's second bar. Its child "Mask", if it has one, dims the screen behind it.
class SecondScrollView : public Component {
 public:
  Ref<RectTransform> content;
  /// Carries an image. Hidden at the start, until the scene shows it.
  Ref<RectTransform> closeBtn;

  /// Fade the mask in and out.
  void Show(float delay = 0);
  void Hide();
  /// The level's UI calls it as it sets up a bar; the button has no entrance of its own.
  void CloseBtnAnimation() {}
  /// Shrinks the button away and hides both second bars.
  void OnCloseClick();

 private:
  void OnStart() override;
  void ShrinkCloseButton();

  Ref<Image> _maskImage;
};
