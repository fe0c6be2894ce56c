/*
 * Carries the game from one scene to the next under an overlay that survives the change. Creation
 * claims `current` and blocks input; the start hook then runs the animation, the stay in the empty
 * scene and the loading of the target. The overlay doesn't leave by itself after that: `Remove`
 * must be called, and it fades the overlay out and tells the listeners.
 */
#include "shell/loading.h"

#include "engine/render/camera.h"
#include "engine/scene/event_bus.h"
#include "engine/scene/scene.h"
#include "engine/scene/wiring.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/foresight.h"
#include "engine/ui/image.h"
#include "input/input_util.h"
#include "shell/audio_manager.h"

COMPONENT(Loading, Component) {
  FIELD(canvas, block, content, transitionAnim, studioAnim, bgImage);
  FIELD(nextScene, delay, nextDelay, tweenTime, isLaunchLoading);
  METHOD(Remove, CheckAdShow, AddCanvasBlock);
}

Ref<Loading> Loading::Create(std::string nextScene, float delay) {
  // A second request during a passage gets the first overlay, and its own target and delay are
  // dropped.
  if (current) return current;
  const auto overlay = Instantiate("Loading")->Get<Loading>();
  overlay->nextScene = std::move(nextScene);
  overlay->delay = delay;
  return overlay;
}

void Loading::OnCreate() {
  KeepAcrossScenes(GetNode());
  current = this;
  InputUtil::isOnUI = true;
  if (transitionAnim) transitionAnim->SetActive(false);
  if (studioAnim) studioAnim->SetActive(false);
}

void Loading::OnDestroy() {
  // By the end of `FadeAway` `current` is empty or a newer overlay, whose input block must not be
  // lifted here.
  if (current.Pointer() == this) InputUtil::isOnUI = false;
}

Routine Loading::Animate() {
  block->color = kClear;
  // Covered before the delay, so the old scene takes no taps while it waits.
  CoverScene();
  const bool showsStudio = isLaunchLoading || !transitionAnim;
  // Decoded meanwhile, lest the animation's first frames wait for its pictures.
  ForeseePictures(showsStudio ? studioAnim : transitionAnim);
  co_await Seconds(delay);

  if (showsStudio) {
    studioAnim->SetActive(true);
    AudioManager::Instance()->PlaySoundEffect("UI/loading");
  } else {
    transitionAnim->SetActive(true);
    co_await EndOfFrame();
    co_await EndOfFrame();
    co_await Seconds(1.5f);
  }
  OnLoadStart(this);
  // Without a target the overlay stands here until `Remove` or `CheckAdShow` is called.
  if (!nextScene.empty()) co_await PassToNextScene();
}

// The old scene's pictures need no unloading: they go with their last user.
Routine Loading::PassToNextScene() {
  prevSceneName = CurrentScene();
  // Cleared while the old scene still stands, so subscriptions of the new scene, made later, are
  // kept.
  EventBus::Clear();
  co_await LoadSceneAsync("LoadingPage");
  co_await EndOfFrame();
  co_await EndOfFrame();
  co_await Seconds(3);
  // The launch sets 2, which makes the stay 5 seconds instead of 3.
  if (nextDelay > 0) co_await Seconds(nextDelay);

  OnLoading(this);
  co_await LoadSceneAsync(nextScene);
  // The first cover was a child of the old scene's canvas and went with it, so the new canvas
  // needs its own, and the overlay must be placed before the new camera.
  CoverScene();
  co_await EndOfFrame();
  OnLoadEnd(this);
}

void Loading::CheckAdShow() {
  if (nextScene.empty()) return Remove();
  StartRoutine(PassToNextScene());
}

void Loading::Remove() {
  // `exchange` gives the old value, so only the first call starts the fade.
  if (!std::exchange(isRemoving_, true)) StartRoutine(FadeAway());
}

Routine Loading::FadeAway() {
  co_await Fade(block, 1, tweenTime);
  // The content goes while the block is opaque, so its disappearance is not seen; the second fade
  // then uncovers the scene.
  Destroy(content);
  co_await Fade(block, 0, tweenTime);

  // Emptied before the listeners run, so that one calling `Create` gets a new overlay instead of
  // this dying one.
  current = nullptr;
  OnRemoved(this);
  Destroy(GetNode());
  Destroy(m_canvasBlock);
  // A listener may have raised the next overlay already.
  InputUtil::isOnUI = bool(current);
}

void Loading::CoverScene() {
  // One unit beyond the camera along z: a camera at -10 puts the overlay at -9.
  GetNode()->SetPosition({0, 0, Camera::Main()->GetNode()->Position().z + 1});
  AddCanvasBlock();
}

void Loading::AddCanvasBlock() {
  const NodeRef sceneCanvas = FindWithTag("Canvas");
  if (!sceneCanvas) return;
  m_canvasBlock = Node::Create("___block", sceneCanvas);
  RectOf(m_canvasBlock)->SetSize(Vec2(2048));
  m_canvasBlock->Add<Image>()->color = kClear;
}
