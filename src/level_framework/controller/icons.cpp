/*
 * Flies one shared icon to a target, which is shown when the icon lands, and connects tool icons
 * to click handlers. The `ReplaceIcon` family only picks direction, timing and shake. Each flight
 * then sets the icon up in `BeginFlight` and finishes in `Landing`, which parks it, runs the
 * callback and activates the target. Since `iconD` and `dec` are shared, only one flight can be
 * under way. Without a target there is neither flight nor callback.
 */
#include "input/ui_touch_scale.h"
#include "level_framework/base_game_view_controller.h"
#include "tools/tool_icon_button.h"
#include "tools/tool_sounds.h"

namespace {

constexpr float kIconRestScale = 0.5f;
constexpr Vec3 kIconParking{-10, 0, 0};

}  // namespace

// Passed by value, so the delayed steps of a flight keep their own copy. Callers that stop early
// in the braces get the defaults, a shake of 1 s and the chime.
struct BaseGameViewController::IconFlight {
  NodeRef target;
  Action callback;
  float endScale;
  bool shakes;
  float shakeStrength;
  float shakeSeconds = 1;
  bool chimes = true;
};

void BaseGameViewController::ReplaceIcon(const NodeOrName& target, Action callback, NodeRef currentIcon,
                                         float endScale, Ref<Particles> /*part*/, bool IsShark) {
  if (bi % 2 != 0) return FlyFromBelow({Get(target), callback, endScale, IsShark, 0.1f}, currentIcon, 0);
  FlyFromLeft({Get(target), callback, endScale, IsShark, 0.05f, 0.7f}, 0.6f);
}

void BaseGameViewController::ReplaceIconCup(const NodeOrName& target, Action callback, NodeRef currentIcon,
                                            float endScale, Ref<Particles> part, bool IsShark) {
  // An odd `bi` takes the first branch of `ReplaceIcon` as well, so only the flight from the left
  // differs here: a jump of 0.75 s instead of 0.6 s and a shake of 1 s instead of 0.7 s.
  if (bi % 2 != 0) return ReplaceIcon(target, callback, currentIcon, endScale, part, IsShark);
  FlyFromLeft({Get(target), callback, endScale, IsShark, 0.05f}, 0.75f);
}

void BaseGameViewController::ReplaceIcon2(const NodeOrName& target, Action callback, NodeRef currentIcon,
                                          float endScale, Ref<Particles> /*part*/, bool IsShark) {
  FlyFromBelow({Get(target), callback, endScale, IsShark, 0.04f}, currentIcon, 1);
}

void BaseGameViewController::ReplaceIconFromUp(const NodeOrName& target, Action callback, float endScale,
                                               Ref<Particles> /*part*/) {
  FlyFromAbove({Get(target), callback, endScale, true, 0.1f}, 0.6f);
}

void BaseGameViewController::ReplaceIconFromUpCream(const NodeOrName& target, Action callback, float endScale,
                                                    Ref<Particles> /*part*/) {
  FlyFromAbove({Get(target), callback, endScale, true, 0.06f}, 0.7f);
}

void BaseGameViewController::ReplaceIconFromUpColor(const NodeOrName& target, Action callback, float endScale,
                                                    Ref<Particles> /*part*/) {
  FlyFromAbove({Get(target), callback, endScale, true, 0.1f}, 0.1f);
}

void BaseGameViewController::BeginFlight(Vec3 start) {
  // Tweens left from an earlier flight would pull the icon away from its new start.
  KillTweens(iconD);
  KillTweens(dec);
  Unsquash(dec, true);
  iconD->SetPosition(start);
  iconD->SetLocalScale(kIconRestScale);
}

void BaseGameViewController::FlyFromBelow(IconFlight flight, NodeRef icon, float aboveIcon) {
  if (!flight.target) return;
  // With no icon to start from, the flight begins below the middle, at y = -6.
  BeginFlight(icon ? icon->Position() + Vec3(0, aboveIcon, 0) : Vec3(0, -6, 0));
  // The growth outlasts the flight; it is the landing that ends it.
  Scale(iconD, flight.endScale, 0.5f).Delay(0.3f).Ease(Ease::Linear);
  Move(iconD, flight.target->Position(), 0.6f).Ease(Ease::OutBack).OnComplete(Landing(flight));
}

void BaseGameViewController::FlyFromLeft(IconFlight flight, float jumpSeconds) {
  if (!flight.target) return;
  BeginFlight({-5, 0, 0});
  Scale(iconD, flight.endScale, 0.5f).Ease(Ease::Linear);
  // The growth spans both legs: the first takes 0.3 s, so the icon reaches its end scale 0.2 s
  // into the jump.
  Move(iconD, Vec3(0, 2, 0), 0.3f).Ease(Ease::OutBack).OnComplete(Bind([=, this] {
    Jump(iconD, flight.target->Position(), 1.5f, 1, jumpSeconds).OnComplete(Landing(flight));
  }));
}

void BaseGameViewController::FlyFromAbove(IconFlight flight, float seconds) {
  if (!flight.target) return;
  flight.chimes = false;
  BeginFlight({0, 3, 0});
  // Runs from scale 0 up to the resting scale, and its end starts the rest. The growth then waits
  // 0.3 s, so a flight of 0.1 s lands before it begins.
  Scale(iconD, 0.0f, 0.01f).From().OnComplete(Bind([=, this] {
    Scale(iconD, flight.endScale, 0.3f).Delay(0.3f).Ease(Ease::Linear);
    Move(iconD, flight.target->Position(), seconds).Ease(Ease::OutBack).OnComplete(Landing(flight));
  }));
}

Action BaseGameViewController::Landing(IconFlight flight) {
  return Bind([this, flight] {
    if (flight.chimes) PlayEffect("often/magic1");
    if (flight.shakes && flight.endScale < 2) Shake(dec, {}, flight.shakeStrength, flight.shakeSeconds);
    // Must come before the resets below, or a growth still running would change the scale again.
    // From below, it would last 0.8 s against a flight of 0.6 s.
    KillTweens(iconD);
    iconD->SetPosition(kIconParking);
    iconD->SetAngle(0);
    iconD->SetLocalScale(kIconRestScale);
    // Runs before the target is activated, so the callback can still prepare it.
    flight.callback();
    flight.target->SetActive(true);
  });
}

void BaseGameViewController::ToolIconAddFun(NodeRef iconsParent) {
  for (const auto& icon : iconsParent->GetAllInChildren<ToolIconButton>()) {
    const auto touch = icon->Sibling<UITouchScale>();
    if (!touch) return;
    touch->onTouchClick.Add(
        Bind([=, this] { GetNode()->SendRequired("OnClick" + iconsParent->name, icon->GetNode()); }));
  }
}

void BaseGameViewController::ExtraToolIconsAddFun(NodeRef parent, const std::string& funname) {
  for (const auto& icon : parent->GetAllInChildren<ToolIconButton>(true)) {
    // Here the caller names the handler, so the parent's name plays no part, and the icon's own
    // click event is used.
    icon->onClickEvent.Add(Bind([=, this] { GetNode()->SendRequired(funname, icon->GetNode()); }));
  }
}
