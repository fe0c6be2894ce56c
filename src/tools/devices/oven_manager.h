#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

class Particles;
class SpriteTouch;

/// A stove with one control, which is locked and unlocked by its collider. Its children:
///
///   Btn       the knob or button, with a `SpriteTouch`
///   StartPos  where the knob rests, at the world depth -1 that it slides at
///   Part      the flame's particles
///   BtnPart   particles at the button
///   Bubbles   holds a `Rig` for each bubble
///   Fog       steam
class OvenManager : public Component {
 public:
  enum class OvenType { CanMoveBtn, JustClickBtn };

  float FireBtnLength = 2.4f;   ///< How far the knob slides.
  float thresholdValue = 0.5f;  ///< The share of that at which the fire catches.
  OvenType OT = OvenType::CanMoveBtn;
  Event<> OnStartBoil;

  /// Arms the knob for sliding.
  void InitalOven();
  /// The knob is pressed, and let go.
  void OnGuoBtnClick();
  void OnGuoBtnClickUp() { IsClickFireBtn = false; }
  /// Grows the bubbles one after another.
  void ShowBubble();
  /// Puts the fire out, and locks the knob once it has slid home.
  void TurnOffTheBtn();
  /// Puts the fire out, and locks the knob where it is.
  void ReUse();

  /// Arms the button for one press, in place of any earlier arming.
  void ShowBtnClickTip(Action callback = {});
  void BeginBoil();
  /// Undoes `BeginBoil`, and drops the listeners of `OnStartBoil`.
  void ResetOven();

  /// Hides the hand and shows the flame.
  void OnlyShowPart();
  /// Despite its name, shows the flame.
  void TurnOffFire() { ShowFlame(true); }

 private:
  void OnCreate() override;
  void Update() override;
  void OnDestroy() override;

  NodeRef Child(std::string_view name) const;
  void ShowFlame(bool isShown) { Child("Part")->SetActive(isShown); }
  void SetFlameStrength(float strength);
  void CatchFire();
  void PutOut();
  void OnButtonDown(Action callback);
  void TurnButton(float degrees);

  bool IsClickFireBtn = false;  ///< The knob is held.
  Vec3 startPos{0};
  Ref<Particles> main;  ///< The flame.
  Ref<SpriteTouch> Btn;
  ListenerId buttonListener_ = 0;
};

void Read(const Data& data, OvenManager::OvenType& type);
