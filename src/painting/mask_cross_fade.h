#pragma once

#include "engine/scene/component.h"

class Image;
class Tween;

/// Hides a change of what the screen shows: covers it, holds for a moment and uncovers it, taking every touch
/// meanwhile. `dt` is the length of each of the two fades. Cross-fades that overlap each run their course.
class MaskCrossFade : public Component {
 public:
  /// This scene's layer, made under "Canvas" on first use.
  static Ref<MaskCrossFade> Instance();
  /// Decodes the cover ahead, for a cross-fade that is about to be asked for.
  static void Foresee();

  /// `onCover` runs while nothing can be seen, `onEnd` once touches get through again.
  void CrossFade(Action onCover, Action onEnd, float dt);
  void CrossFade2(Action onCover, Action onEnd, float dt) { CrossFade(onCover, onEnd, dt); }
  void CrossFade3(Action onCover, Action onEnd, float dt) { CrossFade(onCover, onEnd, dt); }
  void CrossFade4(Action onCover, Action onEnd, float dt) { CrossFade(onCover, onEnd, dt); }

  /// The same as a routine, and its two halves.
  Routine WaitCrossFade(Action onCover, float dt);
  Routine WaitCrossCoverAppear(float dt);
  Routine WaitCrossCoverDisappear(float dt);

 private:
  void OnCreate() override;
  Tween Cover(float dt);
  Tween Uncover(float dt, Action onEnd);

  static inline Ref<MaskCrossFade> m_instance;
  Ref<Image> _maskImage;
};
