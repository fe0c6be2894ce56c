#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

class Canvas;
class Image;

/// The overlay that every change of scene goes through. It blocks input, plays an animation, passes through
/// the empty scene "LoadingPage" and loads the target, whose page manager then removes it.
class Loading : public Component {
 public:
  /// The standing overlay, or none.
  static inline Ref<Loading> current;
  /// The scene in which the last passage began.
  static inline std::string prevSceneName;

  Ref<Canvas> canvas;
  Ref<Image> block;  ///< Covers the screen, and fades in and out as the overlay goes.
  NodeRef content;
  NodeRef transitionAnim;
  NodeRef studioAnim;
  Ref<Image> bgImage;

  std::string nextScene;  ///< Empty to stand until removed.
  float delay = 0;        ///< Before the animation.
  float nextDelay = 0;    ///< Added to the stay in "LoadingPage".
  float tweenTime = 0.1f;
  /// Plays the studio animation and its jingle in place of the transition.
  bool isLaunchLoading = false;

  Event<Ref<Loading>> OnLoadStart;  ///< The animation covers the screen, and the old scene is about to go.
  Event<Ref<Loading>> OnLoading;    ///< The target is about to load.
  Event<Ref<Loading>> OnLoadEnd;    ///< The target has loaded.
  Event<Ref<Loading>> OnRemoved;    ///< The overlay has faded away.

  /// A standing overlay is returned unchanged. A new one sets off at its start, so the caller can still set
  /// fields and add listeners.
  static Ref<Loading> Create(std::string nextScene, float delay = 0);

  void Remove();
  /// Goes on to `nextScene` now, or removes the overlay if there is none.
  void CheckAdShow();
  /// Lays an invisible cover over the scene's own canvas.
  void AddCanvasBlock();

 private:
  void OnCreate() override;
  void OnStart() override { StartRoutine(Animate()); }
  void OnDestroy() override;

  Routine Animate();
  Routine PassToNextScene();
  Routine FadeAway();
  void CoverScene();

  NodeRef m_canvasBlock;
  bool isRemoving_ = false;
};
