/*
 * Slides a target in from an appear point to a target point and later on to a leaving point.
 * `OnStart` works out the first two and stores them; `show` and `disAppear` then move between
 * them. When a slide completes it calls the base's `showEnd` or `disAppearEnd`, whose events
 * `OnStart` has connected to `callBack`, so listeners set in data hear them too.
 */
#include "popups/effects/ui_effect.h"

#include "engine/scene/wiring.h"
#include "engine/tween/tweens.h"
#include "shell/audio_manager.h"
#include "shell/utilities/native2d_screen_util.h"

namespace {

using Target = UIEffect::TargetType;

/// As shares of the screen, from its bottom left.
const std::map<Target, Vec2> kScreenPoints{
    {Target::TOP_LEFT, {0, 1}},    {Target::TOP, {0.5f, 1}},       {Target::TOP_RIGHT, {1, 1}},
    {Target::LEFT, {0, 0.5f}},     {Target::CENTER, {0.5f, 0.5f}}, {Target::RIGHT, {1, 0.5f}},
    {Target::BOTTOM_LEFT, {0, 0}}, {Target::BOTTOM, {0.5f, 0}},    {Target::BOTTOM_RIGHT, {1, 0}},
};

}  // namespace

static void Read(const Data& data, UIEffect::UIEffectCallBack& events) {
  // Other keys are turned away here, which is why the loop can take whatever is not "onDidShow"
  // for "onDidDisappear".
  data.AllowOnly({"onDidShow", "onDidDisappear"});
  for (const Data& member : data.Members()) {
    Read(member, member.key == "onDidShow" ? events.onDidShow : events.onDidDisappear);
  }
}

static void Retarget(UIEffect::UIEffectCallBack& events, const CloneMap& clones) {
  Retarget(events.onDidShow, clones);
  Retarget(events.onDidDisappear, clones);
}

COMPONENT(UIEffect, Effect) {
  FIELD(appearDirection, appearOffset, targetType, targetOffset, tweenTime, showMoveBackEffect, easeShow,
        showSound);
  FIELD(disAppearType, tweenTimeDisappear, easeDisappear, disAppearAffterEffect, disappearActive,
        disappearSound);
  FIELD(callBack);
}

void UIEffect::OnStart() {
  if (!effectTarget) effectTarget = GetNode();
  // The order matters: the target point may be the place where the scene put the target, so it is
  // read before `SetPosition` moves it, and the appear point is measured from it.
  m_targetPos = getTargetPosition();
  m_appearPos = getAppearPosition(m_targetPos);
  effectTarget->SetPosition(m_appearPos);
  if (autoShow) delayShow(delay);
  OnShowEnd.Add(Bind(&UIEffect::onDidShow));
  OnDisAppearEnd.Add(Bind(&UIEffect::onDidDisappear));
}

void UIEffect::show() {
  if (showSound) AudioManager::Instance()->PlaySoundEffect(showSound);
  // The slide starts from wherever the target is. After leaving to the opposite side, a second
  // `show` comes in from there, not from the appear point.
  Tween slide = Move(effectTarget, m_targetPos, tweenTime);
  if (showMoveBackEffect) {
    // From an appear point of (0, -10) to a target of (0, 0), this is (0, 1). The difference is
    // cut to x and y, so the depth stays that of the target point.
    const Vec3 beyond = m_targetPos + Vec3(Vec2(m_targetPos - m_appearPos) * 0.1f, 0);
    slide = Sequence()
                .Append(slide.Ease(easeShow))
                .Append(Move(effectTarget, beyond, 0.2f))
                .Append(Move(effectTarget, m_targetPos, 0.1f));
  }
  // With the move back, this waits for the whole sequence: 0.5 + 0.2 + 0.1 = 0.8 s by default.
  slide.OnComplete(Bind(&UIEffect::showEnd));
}

void UIEffect::disAppear() {
  if (disappearSound) AudioManager::Instance()->PlaySoundEffect(disappearSound);
  Move(effectTarget, getDisAppearPosition(m_appearPos, m_targetPos), tweenTimeDisappear)
      .Ease(easeDisappear)
      .OnComplete(Bind([this] {
        // Done before the event, so with the default settings listeners find the target already
        // inactive.
        if (disAppearAffterEffect) effectTarget->SetActive(disappearActive);
        disAppearEnd();
      }));
}

Vec3 UIEffect::getTargetPosition() const {
  const Vec3 present = effectTarget->Position();
  // `None` and `CURRENT` are not in the table, and so keep the target's present position.
  const auto share = kScreenPoints.find(targetType);
  const Vec2 base =
      share == kScreenPoints.end() ? Vec2(present) : Native2dScreenUtil::GetScreenPoint(share->second);
  const NodeRef parent = GetNode()->Parent();
  // The parent is that of this component's node, even if the target is another one. Its x scale
  // serves both axes: at 0.5, an offset of (2, 4) becomes (1, 2).
  return {base + targetOffset * (parent ? parent->LocalScale().x : 1), present.z};
}

Vec3 UIEffect::getAppearPosition(Vec3 targetPos) const {
  switch (appearDirection) {
    case AppearDirection::Left:
      return targetPos - Vec3(appearOffset, 0, 0);
    case AppearDirection::Right:
      return targetPos + Vec3(appearOffset, 0, 0);
    case AppearDirection::Up:
      return targetPos + Vec3(0, appearOffset, 0);
    case AppearDirection::Center:
      // The one direction that ignores `appearOffset`; only the depth is taken from the target
      // point.
      return {0, 0, targetPos.z};
    case AppearDirection::None:
      break;
  }
  // With `None` both points are the same, so the target waits where it will rest.
  return targetPos;
}

Vec3 UIEffect::getDisAppearPosition(Vec3 appearPos, Vec3 targetPos) const {
  // The tween still runs, to the place where the target already is, so the end is reported after
  // `tweenTimeDisappear` as usual.
  if (disAppearType == DisAppearType::None) return effectTarget->Position();
  // The opposite point mirrors the appear point about the target point: appearing at x = -1 and
  // resting at 2, it leaves to 2 + 3 = 5.
  return disAppearType == DisAppearType::AppearPoint ? appearPos : targetPos + (targetPos - appearPos);
}

void Read(const Data& data, UIEffect::AppearDirection& direction) {
  using enum UIEffect::AppearDirection;
  // The strings are the spelling used in data, so renaming one breaks the data that holds it.
  ReadEnum(data, direction,
           {{"None", None}, {"Left", Left}, {"Right", Right}, {"Center", Center}, {"Up", Up}});
}

void Read(const Data& data, UIEffect::TargetType& type) {
  using enum UIEffect::TargetType;
  ReadEnum(data, type,
           {{"None", None},
            {"CURRENT", CURRENT},
            {"CENTER", CENTER},
            {"TOP", TOP},
            {"BOTTOM", BOTTOM},
            {"LEFT", LEFT},
            {"RIGHT", RIGHT},
            {"TOP_LEFT", TOP_LEFT},
            {"TOP_RIGHT", TOP_RIGHT},
            {"BOTTOM_LEFT", BOTTOM_LEFT},
            {"BOTTOM_RIGHT", BOTTOM_RIGHT}});
}

void Read(const Data& data, UIEffect::DisAppearType& type) {
  using enum UIEffect::DisAppearType;
  ReadEnum(data, type,
           {{"None", None}, {"AppearPoint", AppearPoint}, {"OppositeAppearPoint", OppositeAppearPoint}});
}
