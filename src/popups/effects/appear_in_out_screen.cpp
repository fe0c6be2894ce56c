/*
 * Slides a panel between a resting and a hidden x position. `OnStart` works out both from the
 * screen's edge and the sprite's width, so it must have run before `show` or `hide`. `show` ends
 * in `Arrived` and `hide` in `Gone`, each raising an event at its start and its end. `m_isShowing`
 * spans the whole cycle up to `Gone` and decides which calls are ignored.
 */
#include "popups/effects/appear_in_out_screen.h"

#include "engine/render/sprite.h"
#include "engine/scene/wiring.h"
#include "engine/tween/tweens.h"
#include "shell/audio_manager.h"
#include "shell/utilities/native2d_screen_util.h"

using Events = AppearInOutScreen::EventCallBack;

// `Read` and `Retarget` both walk this table, so an event added to `EventCallBack` needs an entry
// here to be read from data and retargeted in clones.
static const std::map<std::string, Event<> Events::*> kEvents{{"OnShowBegin", &Events::OnShowBegin},
                                                              {"OnShowEnd", &Events::OnShowEnd},
                                                              {"OnHideBegin", &Events::OnHideBegin},
                                                              {"OnHideEnd", &Events::OnHideEnd}};

static void Read(const Data& data, Events& events) {
  for (const Data& member : data.Members()) {
    // Tested first so that the error names the unknown event; `at` alone would throw a bare
    // `out_of_range`.
    if (!kEvents.contains(member.key)) member.Fail("there is no event \"" + member.key + "\"");
    Read(member, events.*kEvents.at(member.key));
  }
}

static void Retarget(Events& events, const CloneMap& clones) {
  for (const auto& [name, event] : kEvents) Retarget(events.*event, clones);
}

COMPONENT(AppearInOutScreen, Component) {
  FIELD(appearType, appearOffsetX, autoShow, autoShowDelay, appearIndicate, disappearActive);
  FIELD(appearEase, disappearEase, showTime, hideTime, showSound, disappearSound);
  FIELD(eventCallBack);
  METHOD(show, indicateAnimation);
  // `hide` is overloaded, so a lambda picks each version, and both are registered under one name.
  wiring.Method("hide", [](AppearInOutScreen& panel) { panel.hide(); });
  wiring.Method("hide", [](AppearInOutScreen& panel, bool active) { panel.hide(active); });
}

void AppearInOutScreen::OnStart() {
  const bool isLeft = appearType == AppearType::Left;
  const float edge = Native2dScreenUtil::GetScreenPoint({isLeft ? 0 : 1, 0}).x;
  const float inwards = isLeft ? 1 : -1;
  spriteWidth = Sibling<Sprite>()->Bounds().Size().x;
  // With the left edge at -5, a centred sprite 2 wide and no offset, this gives -4, so the sprite
  // touches the edge. The offset is not mirrored: a positive one moves the panel right on either
  // side.
  desinationX = appearOffsetX + edge + inwards * spriteWidth / 2;
  // Two thirds of the width rather than half leaves a gap: in the same example x is -6.33, and the
  // sprite's right side lies at -5.33, a third of a unit off the screen.
  hideX = edge - inwards * spriteWidth / 1.5f;
  if (autoShow) StartRoutine(ShowLater());
}

Routine AppearInOutScreen::ShowLater() {
  co_await Seconds(autoShowDelay);
  show();
}

void AppearInOutScreen::show() {
  // The flag stays set until `Gone`, so a call during the slide out is ignored as well.
  if (m_isShowing) return;
  if (showSound) AudioManager::Instance()->PlaySoundEffect(showSound);
  m_isShowing = true;
  m_isShowEnd = false;
  // The pulse of an earlier arrival may still be running on the node.
  KillTweens(GetNode());
  Sequence()
      .Append(MoveX(GetNode(), desinationX, showTime).Ease(appearEase))
      .OnComplete(Bind(&AppearInOutScreen::Arrived));
  eventCallBack.OnShowBegin();
}

void AppearInOutScreen::Arrived() {
  eventCallBack.OnShowEnd();
  // The flag follows the event, so a listener of `OnShowEnd` still reads `IsShowEnd()` as false.
  m_isShowEnd = true;
  if (appearIndicate) indicateAnimation();
}

void AppearInOutScreen::hide() {
  if (!m_isShowing) return;
  if (disappearSound) AudioManager::Instance()->PlaySoundEffect(disappearSound);
  MoveX(GetNode(), hideX, hideTime).Ease(disappearEase).OnComplete(Bind(&AppearInOutScreen::Gone));
  eventCallBack.OnHideBegin();
}

void AppearInOutScreen::hide(bool active) {
  // Stored in the field, so it also holds for later calls of `hide()` without an argument.
  disappearActive = active;
  hide();
}

void AppearInOutScreen::Gone() {
  // Cleared before the event, so a listener of `OnHideEnd` can call `show` again; the node's
  // active flag is still set afterwards.
  m_isShowing = false;
  eventCallBack.OnHideEnd();
  GetNode()->SetActive(disappearActive);
}

void AppearInOutScreen::indicateAnimation() {
  KillTweens(GetNode());
  // `Relative` adds to the present scale: a node at 1 goes to 1.1 and back.
  Scale(GetNode(), 0.1f, 0.5f).Relative().Yoyo();
}

void Read(const Data& data, AppearInOutScreen::AppearType& type) {
  using enum AppearInOutScreen::AppearType;
  ReadEnum(data, type, {{"Left", Left}, {"Right", Right}});
}
