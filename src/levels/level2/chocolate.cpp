/*
 * Takes six chocolates from the first tap to a brushed figure, as one chain of awaited routines. A
 * stage opens a touch, a drag or a rub and then waits on view->_canGo, which the matching handler
 * raises when its part is done. The two rubs, with scoop and brush, work alike: entering plays the
 * sound and the tweens, leaving or dropping pauses them, and a Finish method stops them, takes the
 * tool away and raises the flag. All stages share that one flag, so a handler must leave it alone
 * when no stage is waiting for it.
 */
#include "levels/level2/chocolate.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/wiring.h"
#include "engine/tween/scene_tween.h"
#include "input/ranges.h"
#include "input/sprite_touch.h"
#include "levels/common/pour.h"

namespace Level2 {
namespace {

// The pieces are chocolate_1 to chocolate_6. Higher numbers run into other nodes: Piece(8) would
// give chocolate_8, the filling of the mould.
constexpr int kChocolates = 6;
/// A fallen chocolate rests on this, inside the boiler.
constexpr float kFallenRadius = 0.225f;
// The same list is played when the scoop enters and paused when it leaves, so a node added here is
// both started and stopped. kBrushed does this for the brush.
constexpr std::array kStirred{"chocolate_7mix", "chocolatescoop"};
constexpr std::array kBrushed{"chocolatebrush_blue", "unicornguanzi1_2"};

/// The boiler over the mould. It leaves tipped, as it poured.
const PourRow kChocolatePour{.offset = {1.4f, 2, -0.1f},
                             .tilt = 35,
                             .travel = 0.3f,
                             .stream = 2,  // "boiler_3_p"
                             .fills = {{.node = "chocolate_8"}},
                             .emptied = 0,  // "boiler_3mix"
                             .seconds = 1.8f,
                             .sounds = {{"pour_batter"}, {"pour_batter", 0.2f}},
                             .legSeconds = 0.6f,
                             .particle = "uptar6",
                             .particleAt = Vec2(0, -1),
                             .turnsUpright = false,
                             .raisesCanGo = true};

std::string Piece(int n) { return fmt::format("chocolate_{}", n); }

}  // namespace

Routine Chocolate::MakeChocolate() {
  co_await view->SetScene(0, 0.4f);
  co_await DropChocolates();
  co_await Melt();
  co_await FillMould();
  co_await Cool();
  co_await Unmould();
  co_await Coat();
  co_await ShowOff();
}

Routine Chocolate::DropChocolates() {
  co_await view->ObsDomoveInAndWait("stove_1");
  co_await view->BringIn("chocolates", nullptr, 0.4f);
  view->VoSound("68");
  for (int n = 1; n <= kChocolates; ++n) {
    view->Get(Piece(n) + "_p", true);
    view->OpenSpriteTouchAndCollider(Piece(n));
  }
  // Raised by OnDownchocolates at the sixth tap, which also sets SettleChocolates to run one
  // second later. The 1.6 seconds below cover that, with 0.6 to spare, before the stove is
  // offered.
  co_await view->CanGo();
  co_await Seconds(1.6f);
}

Routine Chocolate::Melt() {
  // The pause of 0.4 seconds equals the knob's turn. SwitchStove(true) doesn't raise _canGo; if it
  // did, the wait for the stirring below could pass before the scoop was used.
  co_await view->TapAndPause(Bind([this] { StartRoutine(SwitchStove(true)); }), "stove_btn", 0.4f);
  co_await view->ObsDomoveInAndWait("chocolatescoop");
  view->VoSound("69");
  co_await Seconds(0.3f);
  view->SetCollider("chocolate_7mix", true);
  view->Get("chocolatescoop")->Get<RollRange>()->SetEnabled(true);
  auto& events = view->OfferRub("chocolatescoop", "chocolate_7mix");
  events.OnHoverInEvent.Add(Bind(&Chocolate::MoveInchocolatescoop));
  events.OnDropEvent.Add(Bind(&Chocolate::Dropchocolatescoop));
  events.OnHoverExitEvent.Add(Bind(&Chocolate::MoveOutchocolatescoop));
  // Released by Finishchocolatescoop and not by a drop, so the child may take the scoop out and
  // put it back in between.
  co_await view->CanGo();
  co_await Seconds(0.6f);
  co_await view->WaitUITouchToolSet(Bind([this] { StartRoutine(SwitchStove(false)); }), "stove_btn", true);
  // Released by SwitchStove(false), once the knob has turned back.
  co_await view->CanGo();
}

Routine Chocolate::FillMould() {
  co_await Seconds(0.3f);
  co_await view->SendAway("stove_2", 0.3f);
  // Not awaited: the mould is called in 0.6 seconds after the jump begins.
  view->JumpOnto("boiler_2", "boiler_3", 0.5f, 0.2f,
                 Bind([this] { view->PlayBigParticle("3play", "boiler_3"); }));
  co_await Seconds(0.6f);
  co_await view->ObsDomoveInAndWait("mould_1");
  view->VoSound("70");
  co_await Seconds(0.2f);
  co_await view->DragAndWait("boiler_3", "mould_1", BindRoutine(&Chocolate::Moveboiler_3));
}

Routine Chocolate::Cool() {
  co_await Seconds(0.6f);
  co_await view->ObsDomoveInAndWait("fans");
  view->VoSound("71");
  co_await Seconds(0.2f);
  for (const Fan& fan : {Fan{"fans", "fans_1", "fans_hand", "fans_p", 1, true},
                         Fan{"fans2", "fans2_1", "fans2_hand", "fans2_p", 4, false}}) {
    // FanDone moves the first fan to fans2pos in 0.4 seconds and shows fans2 on arrival. This
    // pause gives that move its time before the second button is offered.
    if (!fan.isFirst) co_await Seconds(0.4f);
    co_await view->WaitUITouchToolSet(Bind([this, fan] { StartRoutine(RunFan(fan)); }), fan.button, true);
    co_await view->CanGo();
  }
}

Routine Chocolate::Unmould() {
  co_await Seconds(0.6f);
  co_await view->WaitUITouchToolSet(Bind([this] {
                                      // The figure appears and the filling goes in the same
                                      // callback, so one takes the other's place with no gap
                                      // between them.
                                      view->Get("unicornguanzi1", true);
                                      view->RotateMa("unicornguanzi1", 3);
                                      view->Get("chocolate_8", false);
                                      view->ObMoveAway("mould_1");
                                      view->_canGo = true;
                                    }),
                                    "chocolate_8", true);
  co_await view->CanGo();
}

Routine Chocolate::Coat() {
  co_await Seconds(0.3f);
  co_await view->BringIn("chocolatebrush", nullptr, 0.2f);
  view->Get("chocolatebrush")->Get<RollRange>()->SetEnabled(true);
  auto& events = view->OfferRub("chocolatebrush", "unicornguanzi1");
  events.OnHoverInEvent.Add(Bind(&Chocolate::MoveInchocolatebrush));
  events.OnDropEvent.Add(Bind(&Chocolate::Dropchocolatebrush));
  events.OnHoverExitEvent.Add(Bind(&Chocolate::MoveOutchocolatebrush));
  // Released by Finishchocolatebrush; lifting the brush only pauses the coating.
  co_await view->CanGo();
}

Routine Chocolate::ShowOff() {
  view->VoSound("73");
  co_await Seconds(1);
  view->StepEndAnimation2("unicornguanzi1", 1.1f);
  view->PlayBigParticle("yanhua", {0, 0});
  co_await Seconds(1.5f);
  co_await view->NextTapped(Bind([this] {
    // The six pieces stay active through the later stages, and are switched off here once the
    // child moves on.
    for (int n = 1; n <= kChocolates; ++n) view->Get(Piece(n), false);
    view->StepEndAnimationOverDo("unicornguanzi1");
  }));
}

// ---- The chocolates

void Chocolate::OnDownchocolates(std::string name) {
  view->VoSound("tap");
  view->VoSound("drop_fruit", 0.6f);
  const NodeRef piece = view->Get(name);
  piece->Child(0)->SetActive(false);
  // Counts different chocolates: the touch is disabled below, so a piece isn't counted twice, and
  // six means that all of them have been tapped.
  ++OnDownchocolatesIndex;
  view->PlayBigParticle("par110", {0, 2.67f});
  piece->Child(1)->SetActive(true);
  if (OnDownchocolatesIndex == kChocolates) {
    view->_canGo = true;
    StartRoutine(view->DelayCallBack(1, Bind(&Chocolate::SettleChocolates)));
  }
  // A touch area is wider than a chocolate; the one that falls is as wide as it is, and solid.
  piece->Get<SpriteTouch>()->SetEnabled(false);
  const auto collider = piece->Get<CircleCollider>();
  collider->radius = kFallenRadius;
  collider->isTrigger = false;
  // Made dynamic last, when the collider already has its smaller radius and is solid, so that it
  // doesn't start to fall as a wide trigger.
  piece->Get<Body>()->type = BodyType::Dynamic;
}

void Chocolate::SettleChocolates() {
  view->PlayBigParticle("uptar10", {0, 0});
  for (int n = 1; n <= kChocolates; ++n) {
    const NodeRef piece = view->Get(Piece(n));
    // A static body neither falls nor gives way when pushed, so the pile stays put from here on.
    piece->Get<Body>()->type = BodyType::Static;
    piece->Child(1)->SetActive(false);
  }
}

// ---- Melting

Routine Chocolate::SwitchStove(bool on) {
  view->VoSound("button_on");
  view->PlayBigParticle("toolsmall", "stove_btn");
  // Off is a degree short of upright.
  co_await RotateLocal(view->Get("stove_btn"), on ? -90 : 1, 0.4f);
  // Lighting ends here with _canGo untouched. Only putting the fire out goes on to raise it.
  if (on) co_return view->Show({"stove_1_firep", "stove_1ovenp"});
  // stove_1ovenp needs no hiding here: Finishchocolatescoop has done it, and Melt offers this
  // switch only after that.
  view->Get("stove_1_firep", false);
  view->_canGo = true;
}

void Chocolate::MoveInchocolatescoop(NodeRef /*scoop*/, NodeRef /*pot*/) {
  view->Get("stir_shortaudio", true);
  view->HideMoveHand();
  // The pieces' own tweens run only while the scoop is in the pot, since Dropchocolatescoop pauses
  // them.
  for (int n = 1; n <= kChocolates; ++n) view->Get<SceneTween>(Piece(n))->Play();
  view->Get("chocolatescoop_p", true);
  view->PlayTweens(kStirred);
}

// Serves a drop, a hover exit through MoveOutchocolatescoop, and the finish. It leaves
// chocolatescoop_p showing between strokes; Finishchocolatescoop hides that.
void Chocolate::Dropchocolatescoop(NodeRef /*scoop*/) {
  view->Get("stir_shortaudio", false);
  for (int n = 1; n <= kChocolates; ++n) view->Get<SceneTween>(Piece(n))->Pause();
  view->PauseTweens(kStirred);
}

void Chocolate::Finishchocolatescoop() {
  const NodeRef scoop = view->Get("chocolatescoop");
  // Called directly, so the sound and the tweens stop even if the child is still holding the scoop
  // when the melting ends.
  Dropchocolatescoop(scoop);
  view->ClearSpriteDragAndCollider(scoop);
  view->Get("stove_1ovenp", false);
  view->_canGo = true;
  view->ToolJumpAway(scoop);
  view->Get("chocolatescoop_p", false);
  view->VoSound("award14");
  view->PlayBigParticle("upStar_3", {0, 0.25f});
  view->RotateMaTimer("boiler_2", 3, 0.15f);
}

// ---- Pouring

Routine Chocolate::Moveboiler_3(NodeRef boiler, NodeRef mould) {
  // kChocolatePour sets raisesCanGo, so Pour raises the flag that FillMould's drag waits for. The
  // callback only makes the mould jump.
  return Pour(*view, boiler, mould, kChocolatePour,
              Bind([this] { view->JumpTwo("mould_1", 0.5f, 2, 0.6f); }));
}

// ---- Cooling

Routine Chocolate::RunFan(Fan fan) {
  // `fan` is a copy kept in this routine's own frame, so it stays valid after the tap callback
  // that started the routine has returned.
  view->Get(fan.breeze, true);
  view->Get(fan.button)->Child(0)->SetActive(true);
  for (const char* part : {fan.fan, fan.blade, fan.button}) view->Get<SceneTween>(part)->Play();
  // Frosts 1 to 3 come with the first fan, 4 to 6 with the second. Their fades of 1.5 seconds
  // aren't awaited; the 2.5-second fade of chocolate_8 below outlasts them and sets how long the
  // fan runs.
  for (int frost = fan.firstFrost; frost < fan.firstFrost + 3; ++frost) {
    view->MyDOFade(fmt::format("mould_1_snow{}", frost), 1, 1.5f);
  }
  view->VoSound("fan");
  view->VoSound("fan", 1);
  co_await view->MyDOFade("chocolate_8", 1, 2.5f);
  FanDone(fan);
}

void Chocolate::FanDone(const Fan& fan) {
  view->Get(fan.breeze, false);
  view->Get(fan.button)->Child(0)->SetActive(false);
  for (const char* part : {fan.fan, fan.blade, fan.button}) view->Get<SceneTween>(part)->Pause();
  if (fan.isFirst) {
    Move(view->Get(fan.fan), view->Get("fans2pos")->Position(), 0.4f).OnComplete(Bind([this] {
      view->Get("fans2", true);
      view->Get("fans", false);
    }));
  } else {
    view->ToolJumpAway(fan.fan);
  }
  view->_canGo = true;
}

// ---- Coating

void Chocolate::MoveInchocolatebrush(NodeRef /*brush*/, NodeRef /*figure*/) {
  view->Get<SceneTween>("chocolatebrush")->Play();
  view->Show({"unicornguanzi1_p", "brushaudio"});
  view->HideMoveHand();
  view->Get("chocolatebrush_p", true);
  view->PlayTweens(kBrushed);
}

// Leaves unicornguanzi1_p and chocolatebrush_p showing between strokes; both are hidden in
// Finishchocolatebrush.
void Chocolate::Dropchocolatebrush(NodeRef /*brush*/) {
  view->Get<SceneTween>("chocolatebrush")->Pause();
  view->Get("brushaudio", false);
  view->PauseTweens(kBrushed);
}

void Chocolate::Finishchocolatebrush() {
  view->Hide({"unicornguanzi1_p", "brushaudio"});
  view->_canGo = true;
  const NodeRef brush = view->Get("chocolatebrush");
  Dropchocolatebrush(brush);
  view->ClearSpriteDragAndCollider(brush);
  view->ToolJumpAway(brush);
  view->Get("chocolatebrush_p", false);
}

COMPONENT(Chocolate, Component) {
  METHOD(OnDownchocolates, MoveInchocolatescoop, MoveOutchocolatescoop, Dropchocolatescoop,
         Finishchocolatescoop);
  METHOD(Moveboiler_3, MoveInchocolatebrush, MoveOutchocolatebrush, Dropchocolatebrush, Finishchocolatebrush);
}

}  // namespace Level2
