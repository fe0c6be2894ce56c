#pragma once

#include "ads_bridge/ad_type.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

/// Holds the game still while a full-screen ad is up, and knows where the ad and sound services are.
class GlobalManager : public Component {
 public:
  // What the game asks of the engine, which gives 60 frames a second and one pointer in any case.
  int frameRate = 60;
  bool multiTouchEnabled = false;

  Event<> onAppResume;
  // The holders of the two services. Read them through the functions below.
  NodeRef adsManager;
  NodeRef audioManager;

  static Ref<GlobalManager> Instance();

  // Each is looked for by name for as long as it is unset, since either service may come later than this one.
  NodeRef AdsHolder();
  NodeRef AudioHolder();

  /// Pauses the sounds, and stops game time unless it is the cross-promotion ad. A banner changes nothing.
  void OnAdsShow(AdType type);
  void OnAdsRemoved(AdType type);
  void OnApplicationWillEnterForeground() { onAppResume(); }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void SetPaused(AdType type, bool paused);
};
