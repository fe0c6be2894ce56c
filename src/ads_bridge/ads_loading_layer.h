#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

/// The interlude that covers the screen around a request for an ad. Layers stack, and outlive their scene.
class AdsLoadingLayer : public Component {
 public:
  enum class AdsLoadingStudio { Default, Quillora };

  /// Whose template it was made from.
  AdsLoadingStudio studio = AdsLoadingStudio::Default;
  /// Raised half a second before a delayed removal, for the template's parting animation.
  Event<> onLeaving;

  /// Puts up a layer, runs `call` after `dt` seconds, and removes the top layer 2.5 s after that.
  static void ShowAdsBlock(Action call, float dt, AdsLoadingStudio sto);
  /// Decodes the pictures of that studio's layer ahead, for one put up in a few frames.
  static void Foresee(AdsLoadingStudio sto);
  /// Takes the newest layer off the stack, if there is one. It stands for `delay` seconds more.
  static void Remove(float delay = 0);
  static Routine DelayCallBack(float dt, Action call);

 private:
  void OnCreate() override;
  void Leave(float delay);

  static inline std::vector<Ref<AdsLoadingLayer>> blocks;
};

void Read(const Data& data, AdsLoadingLayer::AdsLoadingStudio& studio);
