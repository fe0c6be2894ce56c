/*
 * Runs the nail painting as a chain of scenes, each started by the end of a clip, a tap or the
 * Next button of the one before: the girl, her whole hand, one big nail with the polishes, the
 * hand again, and the girl admiring it. While the big nail is up, the icon, hover and finish
 * handlers do the work. The polish is remembered in the displayIndex of the hand's nails,
 * bignail0; picking writes it there and ShowGirl() copies it to the girl.
 */
#include "levels/level2/makeup.h"

#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "engine/rig/rig.h"
#include "engine/scene/wiring.h"
#include "level_framework/base_game_ui_controller.h"
#include "levels/common/icon_number.h"
#include "painting/display_sprite_frames.h"
#include "painting/rig_extensions.h"
#include "tools/collision_trigger_tool.h"
#include "tools/scribble_tool.h"

namespace Level2 {
namespace {

using GameUtils::SpineExtensions::PlayAnimation;

// Praises run from award1 to award9 and then start over: the tenth finished nail gives 9 % 9 + 1 =
// 1.
constexpr int kPraises = 9;
/// The girl's clip that follows each of the others.
constexpr int kIdle = 2;
// Lies below the polish numbers, which are used directly as frame indexes.
constexpr int kNoPolish = -1;

}  // namespace

void Makeup::MyMakeUp() {
  Enter("77", 3, {"lv2eat", "lv2eatpicboxs"});
  Log("MyMakeUpMyMakeUp");
  makeuparm0 = view->Get<Rig>("makeup0");
  ShowGirl();
  PlayAnimation(makeuparm0, "Nailpolish_1", Bind([this] {
                  // The idle clip loops while the screen is being covered, so she does not freeze
                  // in the last pose.
                  PlayAnimation(makeuparm0, kIdle, true);
                  Cover(Bind([this] { StartRoutine(MyMakeUp1()); }));
                }));
}

Routine Makeup::MyMakeUp1() {
  view->Replace("makeup0", "bignail0");
  co_await Seconds(1);
  // The whole hand takes the tap, fingertips and all.
  const Vec2 usual = view->touchtool->LocalScale();
  // The touch tool is shared with other taps, so the stretch lasts for this tap only and is undone
  // right after it.
  view->touchtool->SetLocalScale(usual * Vec2(1.4f, 1.8f));
  co_await view->WaitUITouchToolSet(Bind([this] { Cover(Bind([this] { StartRoutine(MyMakeUp22()); })); }),
                                    "bignail0", true);
  view->touchtool->SetLocalScale(usual);
  co_await Seconds(0.7f);
}

Routine Makeup::MyMakeUp22() {
  Log("MyMakeUp22MyMakeUp22");
  view->Replace("bignail0", "bignail");
  co_await Seconds(0.7f);
  view->ui->ShowBottomSecondBar(view->bi);
  co_await Seconds(0.3f);
}

void Makeup::OnChangeNail(NodeRef t) {
  // Begun for each icon, the no-polish one included; the result tells whether the brush was still
  // on its way to an earlier pick.
  const bool wasTravelling = BeginPick(true);
  if (!t->name.ends_with("_0")) return Dip(IconNumber(t));
  Overview()->displayIndex = kNoPolish;
  view->Get("bailbrush_tip")->Get<DisplaySpriteFrames>()->displayIndex = 0;
  Brush()->sourceTex = view->Get<Sprite>("bignail_mix0")->picture.texture;
  // Stopped on its way, it would hang in the air.
  if (wasTravelling) ParkBrush(0.6f);
  OfferNext();
}

void Makeup::Dip(int polish) {
  // The tip takes the new colour at once, but the nail's texture and the remembered polish change
  // only when the brush has arrived.
  view->Get("bailbrush_tip")->Get<DisplaySpriteFrames>()->displayIndex = polish;
  BringBrush(Bind([this, polish] {
    Log(fmt::format("OnChangeNail {}", polish));
    onchangenailIndex = polish;
    Overview()->displayIndex = polish;
    Brush()->sourceTex = view->Get<Sprite>(fmt::format("bignail_mix{}", polish))->picture.texture;
  }));
}

void Makeup::OnbailbrushHover(Ref<CollisionTriggerTool> c) {
  view->Get("bignail_p", true);
  Swish(c);
}

void Makeup::Finishbailbrush() {
  // The word is chosen before the count goes up, so the first nail gets award1.
  const std::string praise = fmt::format("award{}", finishbailbrushIndex % kPraises + 1);
  view->Get("bignail_p", false);
  ++finishbailbrushIndex;
  Fill(praise, Bind(&Makeup::OfferNext));
  view->VoSound("magic_color");
  view->Get("bignail_mix_p")->Get<Particles>()->Play();
}

// Reached after a finished nail and after the no-polish icon, so the child can go on with bare
// nails as well.
void Makeup::OfferNext() {
  view->ShowNextBtnMask(Bind([this] { StartRoutine(MakeUp4()); }));
}

Routine Makeup::MakeUp4() {
  view->VoSound("117");
  view->PlayBigParticle("upStar9", {0, -1});
  Log("MakeUp4MakeUp4MakeUp4");
  PutAway();
  view->Replace("bignail", "bignail0");
  // The painted polish was written to these nails while the big nail was on screen; here they only
  // need to be shown.
  Overview()->GetNode()->SetActive(true);
  co_await Seconds(0.7f);
  view->ShowNextBtnMask(Bind([this] {
    view->Get("bignail0", false);
    ShowGirl();
    StartRoutine(MakeUp5());
  }));
}

Routine Makeup::MakeUp5() {
  view->VoSound("119");
  view->VoSound("giggle_3", 1.5f);
  PlayAnimation(view->Get<Rig>("makeup0"), "Nailpolish_2",
                Bind([this] { PlayAnimation(view->Get<Rig>("makeup0"), kIdle, true); }));
  Log("MakeUp5MakeUp5MakeUp5");
  ForeseeComingBack();
  co_await Seconds(2.3f);
  ComeBack();
}

// Call it after the polish has been written to the hand: it copies whatever index is there at that
// moment, and later picks do not reach the girl until the next call.
void Makeup::ShowGirl() {
  const NodeRef girl = view->Get("makeup0", true);
  for (const auto& nails : girl->GetAllInChildren<DisplaySpriteFrames>(true)) {
    nails->displayIndex = Overview()->displayIndex;
  }
}

// Looks the node up anew each time: the nails are the first child of bignail0, so the order of its
// children matters.
Ref<DisplaySpriteFrames> Makeup::Overview() const {
  return view->Get("bignail0")->Child(0)->Get<DisplaySpriteFrames>();
}

COMPONENT(Makeup, PaintedMakeup) { METHOD(OnChangeNail, OnbailbrushHover, Finishbailbrush); }

}  // namespace Level2
