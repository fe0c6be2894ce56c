#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/tween/ease.h"
#include "popups/effects/effect.h"

/// Slides its target, by default its own node, from an appear point to a target point, and away again. Both
/// points are in the world and are worked out once, at the start, which puts the target on the appear point.
class UIEffect : public Effect {
 public:
  /// Where the appear point lies from the target point. `Center` is the world's origin.
  enum class AppearDirection { None, Left, Right, Center, Up };
  /// Where the target comes to rest: where the scene put it, or a point of the screen.
  enum class TargetType {
    None,
    CURRENT,
    CENTER,
    TOP,
    BOTTOM,
    LEFT,
    RIGHT,
    TOP_LEFT,
    TOP_RIGHT,
    BOTTOM_LEFT,
    BOTTOM_RIGHT
  };
  enum class DisAppearType { None, AppearPoint, OppositeAppearPoint };

  struct UIEffectCallBack {
    Event<> onDidShow, onDidDisappear;
  };

  UIEffectCallBack callBack;
  AppearDirection appearDirection = AppearDirection::None;
  float appearOffset = 1;
  TargetType targetType = TargetType::None;
  Vec2 targetOffset{0};  ///< Scaled by the parent's x scale.
  float tweenTime = 0.5f;
  /// Arrives with `easeShow`, swings a tenth further and settles back.
  bool showMoveBackEffect = false;
  Ease easeShow = Ease::InBack;
  AudioClip showSound;

  DisAppearType disAppearType = DisAppearType::AppearPoint;
  float tweenTimeDisappear = 0.5f;
  Ease easeDisappear = Ease::OutQuad;
  /// Once it has disappeared, the target's active flag becomes `disappearActive`.
  bool disAppearAffterEffect = true;
  bool disappearActive = false;
  AudioClip disappearSound;

  void show() override;
  void disAppear() override;
  void onDidShow() { callBack.onDidShow(); }
  void onDidDisappear() { callBack.onDidDisappear(); }

  Vec3 TargetPos() const { return m_targetPos; }
  Vec3 AppearPos() const { return m_appearPos; }
  Vec3 getTargetPosition() const;
  Vec3 getAppearPosition(Vec3 targetPos) const;
  Vec3 getDisAppearPosition(Vec3 appearPos, Vec3 targetPos) const;

 protected:
  void OnStart() override;

 private:
  Vec3 m_targetPos{0}, m_appearPos{0};
};

void Read(const Data& data, UIEffect::AppearDirection& direction);
void Read(const Data& data, UIEffect::TargetType& type);
void Read(const Data& data, UIEffect::DisAppearType& type);
