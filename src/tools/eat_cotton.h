#pragma once

#include <string>
#include <vector>

#include "engine/input/pressable.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

class BaseGameViewController;
class Particles;
class RenderTexturePainter;

/// Tap to eat. While its node is shown, every tap outside the UI bites a hole into its canvases. When one of
/// them is eaten up it tells the level, and hides its node.
class EatCotton : public Component, public Pressable {
 public:
  /// Eraser canvases, each with a `PaintCompleteChecker` on its node.
  std::vector<Ref<RenderTexturePainter>> painterCanvas;
  TexturePtr penTex;  ///< The bite. With none, each canvas keeps its own pen.
  float penScale = 0.3f;
  Ref<Particles> click, click2;  ///< Played at the finger; `click2` may be none.
  Ref<Particles> click3;         ///< Played at every fifth tap; may be none.
  float completeRate = 0.9f;
  Ref<BaseGameViewController> basegameCon;
  /// One of these voices is heard at every sixth tap.
  std::vector<std::string> decorationSoundName{"tasty", "sweet", "delicious"};
  NodeRef parent;  ///< Its children are hidden at the end; may be none.

  /// One bite at the pointer.
  void ClickTool();
  static Routine DelayCallBack(float delay, Action callBack = {});

  // Hooks that a scene may bind, and that do nothing.
  void InsGem() {}
  void openRainBow(NodeRef /*rainbow*/) {}
  void closeRainBow(NodeRef /*rainbow*/) {}

  /// Any press is heard, but only one on a canvas gets the child further.
  bool TakesPressAt(Vec2 point) const override;

 private:
  void OnStart() override;
  void Update() override;

  void Finish(Ref<RenderTexturePainter> canvas);
  void Munch();

  int nums = 0;  ///< Taps so far.
  int j = 0;     ///< Remarks between bites so far.
};
