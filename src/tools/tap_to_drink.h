#pragma once

#include "engine/scene/component.h"

class AudioSource;
class DisplaySpriteFrames;
class Particles;

/// Hold to drink, in either of two ways: a finger held on the cup's top drains it, and the straw tool, a
/// `UITouchScale` on this node, drinks for a set time.
class TapTODrink : public Component {
 public:
  Ref<Particles> ps;      ///< The stream.
  Ref<Particles> fullPs;  ///< Plays along with it.
  NodeRef moveTarget;     ///< The drink's surface.
  Ref<AudioSource> drinksound;

  // Drinking from the cup.
  NodeRef handClickTip;
  Ref<Particles> tapBubble;
  float factor = 1;         ///< How fast the surface sinks.
  float partDownRate = 20;  ///< The stream's speed.
  float speed = 0;          ///< How fast the stream slows.
  NodeRef DrinkAgain;       ///< A button at scale 0, with a `DisplaySpriteFrames` on its first child.

  // Drinking through the straw.
  Ref<DisplaySpriteFrames> drinkTool;  ///< The badge that invites to it.
  Ref<Particles> donePart;

  /// Invites to the first drink through the straw.
  void ShowUI();
  /// Invites to another, and sends "DrinkCallBack" to the level controller, which must receive it.
  void ResetUI();
  /// Makes the straw tool answer to presses.
  void SetDrinkTool();
  /// The finger has reached the cup's top, and drinks until it lifts.
  void OnCupTop();

 private:
  void Update() override;

  void PulseBadge();
  void PressStraw();
  void ReleaseStraw();
  void SipThroughStraw();
  void SipFromCup();
  void EmptyCup();
  void OfferDrinkAgain();
  void StopStream();

  bool isdrinking = false;  ///< The straw is held.
  int drinknum = 0;         ///< Frames for which it has been, over all holds of this drink.
  bool inZone = false;
  bool isover = false;
};
