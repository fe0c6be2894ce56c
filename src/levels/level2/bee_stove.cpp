/*
 * Runs the honey step as one chain of awaited routines, from the bee's honey to the showcase of
 * the frozen piece. The chain and its handlers meet in view->_canGo: a handler raises it when its
 * work is over, and the stage that waits on it goes on. The honey is poured and shaken in cup2,
 * and cup4 takes over once it is in the snow. The tap and blow counters are members, so they keep
 * their values between one handler call and the next.
 */
#include "levels/level2/bee_stove.h"

#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/scene/wiring.h"
#include "engine/tween/scene_tween.h"
#include "input/sprite_drag.h"
#include "levels/common/hold_work.h"
#include "levels/common/pour.h"
#include "shell/widgets/progress_indicator.h"

namespace Level2 {

/// One of the two arrows by the cup. The leading one sloshes, sprays at its first tap, and settles the cup at
/// its fourth.
struct BeeStove::ShakeArrow {
  /// At the `taps`-th tap the cup shows `coming` in place of `going`.
  struct Swap {
    // Compared for equality with the count, so a swap is made at that one tap and not again at
    // later ones.
    int taps;
    const char* coming;
    const char* going;
  };

  const char* name;
  bool leads;
  float turn;  ///< Where a tap tips the cup.
  // An arrow with a single swap leaves the second entry zeroed, with `taps` 0 and null names.
  // TapArrow counts up before it compares, so that entry never matches and its names are never
  // looked up.
  std::array<Swap, 2> swaps;
};

namespace {

/// What a press on the cup plays, and a release pauses: the cup rocks while its honey swirls.
constexpr std::array kShaking{"cup2_water", "cup2", "cup2_water1", "cup2_water2", "cup2_water3"};
constexpr std::array kShakeGlow{"cup2_p"};
// The cup rights itself before the step goes on.
const HoldWork kShake{.held = "cup2",
                      .sound = "shake_liquidaudio",
                      .tweens = kShaking,
                      .endsStep = false,
                      .heldGlows = kShakeGlow};
constexpr int kSettlingTap = 4;
// Piece n needs a landing node of the same number: icebowlice1 to icebowlice10 fly to snowbox_ice1
// to snowbox_ice10.
constexpr int kIcePieces = 10;
// ShowBlow takes any blow past the second for the breaking one, so a change here needs a change
// there too.
constexpr int kBlows = 3;
/// The pieces of the broken cup that fly off, and the seconds before the next one goes.
constexpr std::array<std::pair<int, float>, 4> kFlyingPieces{{{1, 0.2f}, {2, 0.2f}, {3, 0.1f}, {4, 0}}};

/// The pot over the cup. It stands on the stove, at 1.3 times its size: its bobbing is half a unit in the
/// world.
const PourRow kHoneyPour{.offset = {0.85f, 3, -1},
                         .tilt = 40,
                         .stream = 3,  // "beestove2_p"
                         .fills = {{.node = "cup2_water", .to = 0.88f}},
                         .emptied = 1,  // "beestove2_honeysmix"
                         .seconds = 1.8f,
                         .sounds = {{"add_water"}, {"add_water", 0.8f}},
                         .sway = {0, 0.5f / 1.3f},
                         .legSeconds = 0.6f,
                         .particle = "upStar_3",
                         .particleAt = Vec2(0, -1),
                         .raisesCanGo = true};

std::string Piece(int n) { return fmt::format("cup4_mix4_{}", n); }

}  // namespace

Routine BeeStove::MakeBeeStove() {
  co_await view->SetScene(0, 0.4f);
  co_await FeedStove();
  co_await Melt();
  co_await FillCup();
  co_await TakeFunnelOff();
  co_await ShakeCup();
  co_await PackInSnow();
  co_await AddIce();
  co_await Freeze();
  co_await CrackCup();
  co_await ShowOff();
}

// ---- The bee

Routine BeeStove::FeedStove() {
  co_await view->ObsDomoveInAndWait("beestove");
  view->Get("bee6", true);
  co_await Seconds(2);
  // DropHoney leaves _canGo alone, as do DropIntoSnow and TipIce, the other routines given to
  // TapAndPause. Those given to TapAndWait raise it themselves.
  co_await view->TapAndPause(BindRoutine(&BeeStove::DropHoney), "bee6", 0.8f);
  view->PlayBigParticle("upStar_2", Vec2(0));
  // The drops stay where they fell.
  for (NodeRef drop : HoneyDrops()) drop->Get<Body>()->type = BodyType::Static;
  co_await Seconds(0.8f);
}

Routine BeeStove::DropHoney() {
  view->Shake("bee6", {}, 0.05f, 0);
  const NodeRef honey = view->Get("bee6_honey");
  co_await MoveLocalY(honey, -2.2f, 0.2f);
  // The one falling honey gives way to the separate drops under beestove_honeys, which have
  // physics bodies of their own.
  honey->SetActive(false);
  view->Get("beestove_honeys", true);
  view->Get<SceneTween>("bee6")->Play();
  view->VoSound("drop_fruit", 0.65f);
}

// Shared by FeedStove, which stops the drops where they lie, and SwitchOn, which fades them.
std::vector<NodeRef> BeeStove::HoneyDrops() const { return view->Get("beestove_honeys")->Children(); }

// ---- The stove

Routine BeeStove::Melt() {
  view->VoSound("50");
  co_await view->TapAndWait(BindRoutine(&BeeStove::SwitchOn), "beestovebtn", true, 0.2f);
  co_await view->TapAndWait(BindRoutine(&BeeStove::SwitchOff), "beestovebtn", true, 0.5f);
}

Routine BeeStove::SwitchOn() {
  view->VoSound("button_on");
  view->PlayBigParticle("toolsmall", "beestovebtn");
  co_await RotateLocal(view->Get("beestovebtn"), 90, 0.6f);
  view->Show({"beestoveoven_p", "beestovefirep"});
  // The drops fade out and the melted honey fades in over the same 3 seconds, so awaiting the last
  // fade covers them all.
  for (NodeRef drop : HoneyDrops()) Fade(drop, 0, 3);
  co_await Fade(view->Get("beestove_honeysmix"), 1, 3);
  view->_canGo = true;
}

Routine BeeStove::SwitchOff() {
  view->VoSound("button_on");
  view->PlayBigParticle("toolsmall", "beestovebtn");
  view->VoSound("award8");
  // Just short of where it started.
  co_await RotateLocal(view->Get("beestovebtn"), 1, 0.6f);
  view->Hide({"beestoveoven_p", "beestovefirep"});
  view->_canGo = true;
  view->ObMoveAway("beestove0");
}

// ---- Pouring

Routine BeeStove::FillCup() {
  // Not awaited: the pot's lift runs alongside, and the cup is sent for 0.6 seconds after it
  // begins.
  StartRoutine(LiftPot());
  co_await Seconds(0.6f);
  co_await view->ObsDomoveInAndWait("cup2");
  view->VoSound("51");
  co_await Seconds(0.2f);
  co_await view->DragAndWait("beestove2", "cup2", BindRoutine(&BeeStove::Movebeestove2), 0.6f);
}

Routine BeeStove::LiftPot() {
  co_await view->JumpInPlace("beestove1", "beestove2", 0.5f, 0.4f, "bounce");
  view->Shake("beestove2", {}, 0.15f, 1);
  view->PlayBigParticle("3play", "beestove2");
}

// Doesn't raise _canGo itself. kHoneyPour sets raisesCanGo, which leaves that to Pour, and the
// drag wait in FillCup depends on it.
Routine BeeStove::Movebeestove2(NodeRef pot, NodeRef cup) {
  return Pour(*view, pot, cup, kHoneyPour, Bind([this] { view->VoSound("award7"); }));
}

// ---- The funnel

Routine BeeStove::TakeFunnelOff() {
  co_await view->TapAndWait(BindRoutine(&BeeStove::LiftFunnel), "cup2_funnelpos", true, 0.6f);
}

Routine BeeStove::LiftFunnel() {
  const NodeRef funnel = view->Get("cup2_funnel");
  co_await MoveLocalY(funnel, 3.14f, 0.4f);
  co_await MoveLocalX(funnel, 5, 0.6f);
  view->_canGo = true;
  funnel->SetActive(false);
}

// ---- Shaking

Routine BeeStove::ShakeCup() {
  // The cup can be shaken in two ways that end in the same flag. Holding it goes through
  // OnDowncup2, OnUpcup2 and Finishcup2; tapping goes through TapArrow. This routine opens the cup
  // and shows the arrows, then waits without asking which way was used.
  view->VoSound("52");
  view->Get("cup2_arrows1", true);
  co_await view->WaitUITouchToolSet(Bind(&BeeStove::TipCup), "cup2_arrows1");
  co_await Seconds(0.4f);
  view->Show({"cup2_arrows2", "cup2_arrows1"});
  view->OpenSpriteTouchAndCollider("cup2");
  // Raised by whichever way the scene shakes the cup, and kept up while the child is praised.
  co_await view->PeekCanGo();
  view->VoSound("award9");
  view->PlayBigParticle("celebrate", Vec2(0));
  co_await Seconds(1.2f);
  // PeekCanGo left the flag up, so it is lowered by hand here. Otherwise a later wait would find
  // it already raised and pass at once.
  view->_canGo = false;
  MoveLocalY(view->Get("cup2"), 2.5f, 0.3f);
  // The move above isn't awaited. This pause lasts just as long, so the cup is at its height
  // before the snow comes in.
  co_await Seconds(0.3f);
}

void BeeStove::TipCup() {
  view->Get("cup2_arrows1", false);
  RotateLocal(view->Get("cup2"), -30, 0.3f);
}

void BeeStove::OnDowncup2() { Hold::Press(*view, kShake); }
void BeeStove::OnUpcup2() { Hold::Release(*view, kShake); }

void BeeStove::Finishcup2() {
  Hold::End(*view, kShake);
  view->Hide({"cup2_arrows2", "cup2_arrows1"});
  // kShake has endsStep off, so the flag is raised here instead, after the 0.2 seconds in which
  // the cup turns upright.
  RotateLocal(view->Get("cup2"), 0, 0.2f).OnComplete(Bind([this] { view->_canGo = true; }));
}

void BeeStove::OnDowncup2_arrows1() {
  static constexpr ShakeArrow kArrow{
      "cup2_arrows1", true, -30, {{{1, "cup2_water1", "cup2_water"}, {2, "cup2_water3", "cup2_water2"}}}};
  TapArrow(kArrow, OnDowncup2_arrows1Index);
}

void BeeStove::OnDowncup2_arrows2() {
  static constexpr ShakeArrow kArrow{"cup2_arrows2", false, 30, {{{1, "cup2_water2", "cup2_water1"}}}};
  TapArrow(kArrow, OnDowncup2_arrows2Index);
}

// `taps` refers to the tapped arrow's own counter, so the two arrows count apart. Tapped in the
// order first, second, first, they bring up cup2_water1, cup2_water2 and cup2_water3 in turn, each
// fading in over half a second while the one before it fades out.
void BeeStove::TapArrow(const ShakeArrow& arrow, int& taps) {
  view->_canGo = true;
  view->Get("shake_liquidaudio", true);
  ++taps;
  view->Get(arrow.name, false);
  if (arrow.leads) {
    view->VoSound("shake_liquid");
    if (taps == 1) view->Get("cup2_p", true);
    Log(fmt::format("OnDowncup2_arrows1Index{}", taps));
  }
  for (const ShakeArrow::Swap& swap : arrow.swaps) {
    if (swap.taps != taps) continue;
    Fade(view->Get(swap.coming), 1, 0.5f);
    Fade(view->Get(swap.going), 0, 0.5f);
  }
  // The leading arrow turns the cup to -30 at taps 1 to 3 and to 0 at tap 4. The other arrow turns
  // it to 30 whatever its count.
  const bool settles = arrow.leads && taps == kSettlingTap;
  // `settles` is copied into the callback, which runs when the half-second turn is over and this
  // call has long returned.
  RotateLocal(view->Get("cup2"), settles ? 0 : arrow.turn, 0.5f).OnComplete(Bind([this, settles] {
    view->Get("shake_liquidaudio", false);
    if (!settles) return;
    view->Get("cup2_p", false);
    view->_canGo = true;
  }));
}

// ---- Into the snow

Routine BeeStove::PackInSnow() {
  co_await view->BringIn("snowbox");
  co_await view->TapAndPause(BindRoutine(&BeeStove::DropIntoSnow), "cup2", 0.3f);
}

Routine BeeStove::DropIntoSnow() {
  // From here on the step works with cup4; cup2 isn't touched again.
  co_await view->JumpInPlace("cup2", "cup4", 0.5f, 0.3f, "drop_bottle");
  PunchScale(view->Get("snowbox"), 0.1f, 0.3f, 1, 0.01f);
  view->PlayBigParticle("Special", Vec2(0));
}

Routine BeeStove::AddIce() {
  view->VoSound("53");
  co_await view->BringIn("icebowl", nullptr, 0.4f);
  co_await view->TapAndPause(BindRoutine(&BeeStove::TipIce), "icebowl", 1);
}

Routine BeeStove::TipIce() {
  const NodeRef bowl = view->Get("icebowl");
  const NodeRef box = view->Get("snowbox");
  // The turn and the move both take 0.2 seconds, so awaiting the move alone is enough.
  RotateLocal(bowl, 140, 0.2f);
  co_await Move(bowl, box->Position() + Vec3(0.6f, 1.5f, -1), 0.2f);
  view->VoSound("add_ice", 1);
  for (int n = 1; n <= kIcePieces; ++n) {
    const NodeRef ice = view->Get(fmt::format("icebowlice{}", n));
    // As a child of the box, the piece no longer follows the bowl when it rocks and jumps away,
    // and it leaves together with the box in LiftOut.
    ice->SetParent(box);
    Jump(ice, view->Get(fmt::format("snowbox_ice{}", n))->Position(), 0.3f, 1, Random().Range(0.5f, 0.9f));
  }
  // Three legs of 0.3 seconds make 0.9, the longest flight a piece can draw above, so the ice is
  // down before the bowl turns back.
  co_await MoveX(bowl, 0.5f, 0.3f).Relative().Yoyo(3);
  co_await RotateLocal(bowl, 0, 0.2f);
  view->ToolJumpAway(bowl);
}

Routine BeeStove::Freeze() {
  view->indicator->showProgress("cup4_mix");
  view->indicator->progressFromTo(0, 1, 4);
  view->Get("snowp", true);
  Fade(view->Get("cup4_mix"), 1, 4).OnComplete(Bind([this] {
    view->VoSound("54");
    view->Get("snowp", false);
  }));
  // The fade and the progress bar take 4 seconds. The extra 0.2 lets snowp go off and the voice
  // start before the cup is offered for a tap.
  co_await Seconds(4.2f);
  co_await view->TapAndWait(BindRoutine(&BeeStove::LiftOut), "cup4", true, 0.6f);
  const NodeRef cup = view->Get("cup4");
  Scale(cup, 0.9f, 0.2f);
  Jump(cup, Vec3(0, -0.8f, -1), 0.5f, 1, 0.2f).OnComplete(Bind(&BeeStove::Land));
  // The jump takes 0.2 seconds and then calls Land, which leaves about 1.3 seconds for the landing
  // to be seen before the hammer comes in.
  co_await Seconds(1.5f);
}

Routine BeeStove::LiftOut() {
  const NodeRef cup = view->Get("cup4");
  // Moved under another parent first, so that the cup doesn't go off with the snowbox below.
  cup->SetParent(view->Get("MakeBeeStove"));
  co_await MoveLocalY(cup, 2.5f, 0.2f);
  view->_canGo = true;
  view->ObMoveAway("snowbox");
}

void BeeStove::Land() {
  view->VoSound("drop_mould");
  view->RotateMa("cup4", 2);
  view->PlayBigParticle("upStar_11", Vec2(0, -1));
}

// ---- The hammer

Routine BeeStove::CrackCup() {
  co_await view->ObsDomoveInAndWait("hammer");
  view->VoSound("55");
  co_await Seconds(0.35f);
  view->SetCollider("cup4", true);
  co_await view->DragAndWait("hammer", "cup4", BindRoutine(&BeeStove::Movehammer), 0.2f);
  // Pieces 1 to 4 leave 0, 0.2, 0.4 and 0.5 seconds after the last blow. Pieces 0 and 5, which
  // ShowBlow shows along with them, are not sent away.
  for (const auto& [piece, gap] : kFlyingPieces) {
    view->ToolJumpAway(Piece(piece));
    co_await Seconds(gap);
  }
  // Lowered so that ShowOff starts with the flag down.
  view->_canGo = false;
  co_await Seconds(0.8f);
}

Routine BeeStove::Movehammer(NodeRef hammer, NodeRef cup) {
  // Counted before the first wait and kept in a local, so the whole blow works with one number.
  const int blow = ++MovehammerIndex;
  view->TakeFromHand(hammer);
  co_await Move(hammer, cup->Position() + Vec3(1.2f, -0.7f, -1), 0.2f);
  co_await RotateLocal(hammer, -37, 0.2f);
  view->VoSound("hammer_glass");
  view->PlayBigParticle("PointHit", cup);
  ShowBlow(blow);
  co_await RotateLocal(hammer, 37, 0.2f);
  co_await RotateLocal(hammer, 0, 0.2f);
  hammer->Get<SpriteDrag>()->BackPosition();
  co_await Seconds(0.3f);
  // Blows 1 and 2 make the hammer draggable again and leave _canGo down, so CrackCup keeps
  // waiting. Blow 3 falls through, sends the hammer away and raises the flag.
  if (blow < kBlows) {
    view->ShowMoveHand(hammer, cup);
    view->OpenSpriteDragAndCollider(hammer);
    co_return;
  }
  view->ToolJumpAway(hammer);
  view->_canGo = true;
}

// The cracks add up: blow 1 shows cup4_mix2, and blow 2 shows cup4_mix3 as well. Blow 3 shows the
// six loose pieces and hides both cracks together with the whole cup's parts.
void BeeStove::ShowBlow(int blow) {
  if (blow == 1) return void(view->Get("cup4_mix2", true));
  if (blow == 2) return void(view->Get("cup4_mix3", true));
  for (int n = 0; n <= 5; ++n) view->Get(Piece(n), true);
  view->Hide({"cup4_water3", "cup4_mix", "cup4_mix2", "cup4_mix3"});
  const NodeRef cup = view->Get("cup4");
  // Taken by position, so the order of the children under cup4 matters: the first two are hidden.
  for (int child : {0, 1}) cup->Child(child)->SetActive(false);
}

// ---- The end

Routine BeeStove::ShowOff() {
  view->VoSound("56");
  view->StepEndAnimation22("cup4", 1);
  co_await Seconds(0.5f);
  view->PlayBigParticle("milflower", Vec2(0, -1));
  co_await Seconds(0.5f);
  co_await view->NextTappedAfterShowcase("cup4", Ad::Requested);
}

// A handler that is renamed has to be renamed in this list as well.
COMPONENT(BeeStove, Component) {
  METHOD(Movebeestove2, OnDowncup2, OnUpcup2, Finishcup2, OnDowncup2_arrows1, OnDowncup2_arrows2, Movehammer);
}

}  // namespace Level2
