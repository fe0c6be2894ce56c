/*
 * Takes the dough through rolling, printing and cutting, as five stages run in a fixed order. Roll
 * waits once for two tools: when the pin is done its callback swaps in the roller, and the
 * roller's end completes the stage. The cutters can then be tapped in any order, one at a time;
 * each tap is counted, turns its cutter and lifts the matching ring. The fourth ring releases
 * OfferCutters, and ShowOff presents the four rings.
 */
#include "levels/level1/rolling.h"

#include "engine/render/sprite.h"
#include "engine/scene/wiring.h"
#include "levels/common/hold_work.h"
#include "levels/common/motion.h"
#include "levels/common/numbered.h"
#include "shell/block_layer.h"

namespace Level1 {
namespace {

constexpr int kCutters = 4;
constexpr std::string_view kCutterPrefix = "doughs2_4_2_pattern";
constexpr std::array kMovedByPin{"doughs2",   "rolltool2_2", "rolltool2",
                                 "doughs2_1", "doughs2_2",   "doughs2_3"};
constexpr std::array kMovedByRoller{"doughs2", "rolltool3_2", "rolltool3", "doughs2_4", "doughs2_30"};
constexpr std::array kPinGlows{"doughs2_p", "rolltool2_p"};
constexpr std::array kRollerGlows{"doughs2_p"};
// The roller follows the pin within the same wait.
const HoldWork kPin{
    .held = "rolltool2", .sound = "rollaudio", .tweens = kMovedByPin, .glows = kPinGlows, .endsStep = false};
// Unlike the pin, it leaves endsStep alone, since the wait in Roll is to end with the roller.
const HoldWork kRoller{"rolltool3", "rollaudio", kMovedByRoller, kRollerGlows};

std::string Cutter(int number) { return Numbered(kCutterPrefix, number); }
// The number is appended without a separator: ring 2 is "doughs2_4_32", and its hole
// "doughs2_4_3_hole2".
std::string Ring(int number) { return fmt::format("doughs2_4_3{}", number); }
std::string Hole(int number) { return fmt::format("doughs2_4_3_hole{}", number); }

}  // namespace

Routine Rolling::MakeRollDoughs() {
  view->ExChangeBG(0);
  co_await Roll();
  co_await TurnSheet();
  co_await BringCutters();
  co_await OfferCutters();
  co_await ShowOff();
}

Routine Rolling::Roll() {
  co_await Seconds(0.5f);
  co_await view->ObsDomoveInAndWait("doughs2");
  view->Shake("doughs2");
  co_await view->BringIn("rolltool2", nullptr, 0.5f);
  view->VoSound("6");
  view->OpenSpriteTouchAndCollider("rolltool2");
  view->Get("rolltool2_clickp", true);
  // Spans the pin, the exchange of tools and the roller, all driven by the callbacks below.
  co_await view->CanGo();
}

Routine Rolling::TurnSheet() {
  view->VoSound("113");
  view->PlayBigParticle("heartLinePar", {0, 0.8f});
  view->Get("doughs2_2p", true);
  co_await Rotate(view->Get("doughs2"), -360, 0.6f).Relative();
  view->Get("doughs2_2p", false);
  co_await Seconds(1.4f);
}

Routine Rolling::BringCutters() {
  view->Get("doughs2_4_2", true);
  view->Get("doughs2_4", false);
  // The cutters come in pairs, 1 with 2 and then 3 with 4. The first of a pair is not awaited and
  // starts a frame ahead; the second is, which holds back the next pair.
  for (int first : {1, 3}) {
    view->ObsDomoveInAndWait(Cutter(first));
    co_await NextFrame();
    co_await view->ObsDomoveInAndWait(Cutter(first + 1));
  }
  co_await Seconds(0.3f);
}

Routine Rolling::OfferCutters() {
  co_await AnswerInTurn(*view, NumberedRow(kCutterPrefix, kCutters), {.hop = 0.5f, .hopSeconds = 0.5f}, 0.25f,
                        "bounce");
  view->VoSound("8");
  co_await Seconds(0.8f);
  view->ShowClickHand(Cutter(1));
  // Left until the cutters have hopped and the prompt has had its 0.8 s, so taps do not cut into
  // the introduction.
  for (int number = 1; number <= kCutters; ++number) view->SetCollider(Cutter(number), true);
  co_await view->CanGo();
}

Routine Rolling::ShowOff() {
  co_await Seconds(0.6f);
  view->StepEndAnimation2("doughs2_4_3s", 0.9f);
  view->Get("doughs2_4_3s_p", true);
  HopRings(2, 1);
  co_await Seconds(0.5f);
  HopRings(3, 4);
  view->PlayBigParticle("par1", {0, -2});
  view->VoSound("10");
  co_await Seconds(1);
  co_await view->NextTappedAfterShowcase("doughs2_4_3s");
}

void Rolling::HopRings(int first, int second) {
  for (int number : {first, second}) view->JumpTwo(Ring(number), 0.3f, 2, 0.5f);
  view->VoSound("bounce", 0.25f);
}

void Rolling::OnDownrolltool2() { Hold::Press(*view, kPin); }
void Rolling::OnUprolltool2() { Hold::Release(*view, kPin); }

Routine Rolling::Finishrolltool2one() {
  Hold::End(*view, kPin);
  view->Get("rolltool2_clickp", false);
  const NodeRef pin = view->Get("rolltool2");
  // Runs together with the turn below and lasts as long, so awaiting the turn covers both. The pin
  // ends where the roller stands, and the one replaces the other on the spot.
  Move(pin, view->Get("rolltool3")->Position(), 0.4f);
  co_await RotateLocal(pin, 0, 0.4f);
  pin->SetActive(false);
  OfferRoller();
}

void Rolling::OfferRoller() {
  view->Show({"rolltool3", "rolltool3_clickp", "doughs2_30"});
  // The sheet the pin worked on gives way to "doughs2_30", which is among the parts that the
  // roller moves.
  view->Get("doughs2_3", false);
  view->RotateMa("rolltool3", 5);
  view->OpenSpriteTouchAndCollider("rolltool3");
  view->VoSound("7");
}

void Rolling::OnDownrolltool3() { Hold::Press(*view, kRoller); }
void Rolling::OnUprolltool3() { Hold::Release(*view, kRoller); }

void Rolling::Finishrolltool3() {
  Hold::End(*view, kRoller);
  view->Get("rolltool3_clickp", false);
  view->ToolJumpAway("rolltool3");
}

Routine Rolling::OnDowndoughs2_4_2_patterns(std::string name) {
  const NodeRef cutter = view->Get(name);
  view->HideClickHand();
  // Stays up until LiftRing removes it. As no other cutter can be tapped meanwhile, the member
  // that holds the cutter's number is still this one's after the turn.
  BlockLayer::Show();
  CountCut();
  // Reads what follows the prefix: "doughs2_4_2_pattern3" gives 3. std::stoi throws if no number
  // stands there, so the scene's names must keep this form.
  OnDowndoughs2_4_2_patternsIndex = std::stoi(name.substr(kCutterPrefix.size()));
  view->ClearSpriteTouchAndCollider(cutter);
  view->VoSound("cut");
  // Not awaited: the cutter leaves 0.05 s after its half-second turn ends, while the ring is being
  // lifted.
  StartRoutine(view->DelayCallBack(0.55f, Bind([this, cutter] { view->ToolJumpAway(cutter); })));
  cutter->Child(0)->SetActive(true);
  co_await Rotate(cutter, -360, 0.5f).Relative();
  cutter->Child(0)->SetActive(false);
  co_await LiftRing(OnDowndoughs2_4_2_patternsIndex);
}

void Rolling::CountCut() {
  view->VoSound(fmt::format("n_{}", ++OnDowndoughs2_4_2_patternsIndex2));
  // The first cut alone exchanges the whole sheet for the cut one. Only the sprite of the old
  // sheet is switched off; its node stays active, and so does whatever hangs under it.
  if (OnDowndoughs2_4_2_patternsIndex2 > 1) return;
  view->Get("doughs2_4_3", true);
  view->Get<Sprite>("doughs2_4_2")->SetEnabled(false);
}

Routine Rolling::LiftRing(int cutter) {
  view->Get(Hole(cutter), true);
  const NodeRef ring = view->Get(Ring(cutter), true);
  co_await Jump(ring, ring->Position() + Vec3(0, 1, -1), 0.5f, 1, 0.2f);
  BlockLayer::Remove();
  // Tests the number of taps and not which cutter this is, so any of the four may be the last.
  if (OnDowndoughs2_4_2_patternsIndex2 < kCutters) co_return;
  view->_canGo = true;
  view->ToolJumpAway("doughs2_4_3");
}

COMPONENT(Rolling, Component) {
  METHOD(OnDownrolltool2, OnUprolltool2, Finishrolltool2one, OnDownrolltool3, OnUprolltool3, Finishrolltool3);
  METHOD(OnDowndoughs2_4_2_patterns);
}

}  // namespace Level1
