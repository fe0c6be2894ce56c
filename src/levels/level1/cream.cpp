/*
 * Leads the child through dipping, piping and choosing a horn, one awaited stage after another in
 * MakeAddCream. The first two work through a HoldWork: touching or rubbing calls Hold::Press,
 * letting go calls Hold::Release, and the Finish handler calls Hold::End and tidies the props
 * while the main routine waits. For the horns, a tap stores the choice and starts PlantHorn, which
 * raises _canGo once the horn is in place.
 */
#include "levels/level1/cream.h"

#include "engine/render/sprite.h"
#include "engine/scene/wiring.h"
#include "engine/tween/scene_tween.h"
#include "engine/ui/foresight.h"
#include "levels/common/hold_work.h"
#include "painting/display_sprite_frames.h"

namespace Level1 {
namespace {

constexpr std::array kDipping{"creambowl1_cream", "creambowl1", "doughnuthands_dough_cream",
                              "doughnuthands_hand", "doughnuthands"};
constexpr std::array kDipGlow{"creambowl1mixp"};
const HoldWork kDip{"doughnuthands", "frostingaudio", kDipping, kDipGlow};
constexpr std::array kPiped{"doughnuts3_cream"};
constexpr std::array kPipingGlow{"redpipingbag_p"};
const HoldWork kPiping{.held = "redpipingbag",
                       .sound = "frostingaudio",
                       .tweens = kPiped,
                       .heldGlows = kPipingGlow,
                       .rubbed = true};
/// The horn of each stage of the doughnut.
constexpr std::array kHornNodes{"doughnuts3_horn", "doughnuts4_horn", "doughnuts5s_horn", "lv1dec_horn"};

}  // namespace

Routine Cream::MakeAddCream() {
  view->ExChangeBG(1);
  co_await Dip();
  co_await PutOnPlate();
  co_await Pipe();
  co_await OfferHorns();
  co_await ShowOff();
}

Routine Cream::Dip() {
  co_await Seconds(0.5f);
  co_await view->BringIn("creambowl1", nullptr, 0.5f);
  view->VoSound("18");
  MoveLocalX(view->Get("doughnuthands", true), -0.58f, 0.6f);
  // Outlasts the hand's slide of 0.6 s, so it is at rest before it can be touched.
  co_await Seconds(0.8f);
  view->Get("doughnuthands_clickp", true);
  view->OpenSpriteTouchAndCollider("doughnuthands");
  co_await view->CanGo();
}

Routine Cream::PutOnPlate() {
  // The dipped doughnut lands where the plated one is, so that one node can take over from the
  // other without a visible shift.
  co_await Jump(view->Get("doughnuthands"), view->Get("doughnuts3")->Position(), 0.5f, 2, 0.6f);
  view->Get("doughnuthands", false);
  view->Shake(view->Get("doughnuts3", true));
  view->PlayBigParticle("upStar_1", {0, -1.7f});
  co_await Seconds(1.2f);
}

Routine Cream::Pipe() {
  co_await view->ObsDomoveInAndWait("redpipingbag");
  view->VoSound("19");
  co_await Seconds(0.35f);
  OfferBag();
  // The horns' sunburst and the dimmed kitchen come as soon as the piping is done.
  ForeseePictures(view->Get("colorhornsbg"));
  view->ForeseeShowcase();
  co_await view->CanGoAndPraise("20", 1.5f);
}

Routine Cream::OfferHorns() {
  view->Get("colorhornsbg", true);
  MoveY(view->Get("colorhorns", true), 0, 0.6f);
  co_await Seconds(0.7f);
  view->VoSound("21");
  view->Get("colorhorns_p", true);
  view->PlayBigParticle("award_semicircle", {0, 0});
  const std::vector<NodeRef> horns = Horns();
  // The first horn is left out, so only those from the second on play a tween of their own here.
  // There must be at least one horn, since subspan(1) of an empty span is undefined.
  for (NodeRef horn : std::span(horns).subspan(1)) view->Get<SceneTween>(horn)->Play();
  view->Get<SceneTween>("colorhorns")->Play();
  view->VoSound("magic_turn");
  co_await Seconds(0.3f);
  // Touch is opened last, after the turn has begun, and for every horn, the first one included.
  for (NodeRef horn : horns) view->OpenSpriteTouchAndCollider(horn);
  co_await view->CanGo();
}

Routine Cream::ShowOff() {
  view->Get("colorhorns_p", false);
  co_await RotateLocal(view->Get("doughnuts3"), -3, 0.8f);
  view->StepEndAnimation2("doughnuts3", 1);
  view->Get<SceneTween>("doughnuts3")->Play();
  view->VoSound("longaward5");
  view->PlayBigParticle("upStar9", {0, -1});
  co_await Seconds(1);
  co_await view->NextTappedAfterShowcase("doughnuts3");
}

void Cream::OnDowndoughnuthands() { Hold::Press(*view, kDip); }
void Cream::OnUpdoughnuthands() { Hold::Release(*view, kDip); }

void Cream::Finishdoughnuthands() {
  view->VoSound("award6");
  Hold::End(*view, kDip);
  view->Get("doughnuthands_clickp", false);
  view->ObMoveAway("creambowl1");
  // Started and not awaited, since this handler is no coroutine; the hand leaves while the main
  // routine goes its own way.
  StartRoutine(WithdrawHand());
}

// The hand rises for 0.3 s, then slides sideways for 0.6 s, and is hidden only after both. The
// moves are local, so they stay relative to its parent if that moves meanwhile.
Routine Cream::WithdrawHand() {
  const NodeRef hand = view->Get("doughnuthands_hand");
  co_await MoveLocalY(hand, 1.7f, 0.3f);
  co_await MoveLocalX(hand, 8, 0.6f);
  hand->SetActive(false);
}

void Cream::OfferBag() {
  view->OfferRangedRub(
      "redpipingbag", view->Get("doughnuts3_creamb", true),
      {Bind(&Cream::MoveInredpipingbag), Bind(&Cream::Dropredpipingbag), Bind(&Cream::MoveOutredpipingbag)});
}

void Cream::MoveInredpipingbag(NodeRef /*bag*/, NodeRef /*target*/) { Hold::Press(*view, kPiping); }
// Dropping the bag and moving it off the doughnut both end here, because MoveOutredpipingbag
// forwards to this method. Piping thus pauses in either case.
void Cream::Dropredpipingbag(NodeRef /*bag*/) { Hold::Release(*view, kPiping); }

void Cream::Finishredpipingbag() {
  view->Shake("doughnuts3");
  view->JumpTwo("doughnuts3", 0.6f, 2, 0.6f);
  view->PlayBigParticle("uptar2", {0, 0});
  Hold::End(*view, kPiping);
  view->Get("doughnuts3_creamb", false);
}

std::vector<NodeRef> Cream::Horns() const { return view->Get("colorhorns")->Children(); }

// The index j picks the child of "colorhorns" and also the picture in every node of kHornNodes, so
// the children and the pictures must keep the same order. With j = 2, the third horn is planted
// and all four nodes get displayIndex 2, which settles the horn for the later stages at once.
void Cream::OnDowncolorhorns(int j) {
  const NodeRef chosen = view->Get("colorhorns")->Child(j);
  view->Get("colorhornsbg", false);
  view->colorhornIndex = j;
  for (const char* name : kHornNodes) view->Get<DisplaySpriteFrames>(name)->displayIndex = j;
  for (NodeRef horn : Horns()) {
    // Comes before the check for the chosen horn, so that one loses its touch too and cannot be
    // picked again while it is being planted.
    view->ClearSpriteTouchAndCollider(horn);
    if (horn == chosen) continue;
    view->ToolJumpAway(horn);
    Rotate(horn, -360, 1).Relative();
  }
  StartRoutine(PlantHorn(chosen));
}

Routine Cream::PlantHorn(NodeRef horn) {
  co_await RotateLocal(horn, 0, 0.3f);
  // The whole group moves, not just the chosen horn, which is why the group is hidden as a whole
  // once the doughnut's own horn is enabled.
  co_await Move(view->Get("colorhorns"), view->Get("doughnuts3_horn")->Position(), 0.35f);
  view->VoSound("drop_fruit");
  view->PlayRandomSmallParticle("doughnuts3_horn");
  view->Nudge("doughnuts3", 0.1f);
  view->Get<Sprite>("doughnuts3_horn")->SetEnabled(true);
  view->Get("colorhorns", false);
  view->_canGo = true;
}

COMPONENT(Cream, Component) {
  METHOD(OnDowndoughnuthands, OnUpdoughnuthands, Finishdoughnuthands, Finishredpipingbag, OnDowncolorhorns);
}

}  // namespace Level1
