#include "levels/level2/cleaning.h"

#include "engine/scene/wiring.h"
#include "input/ranges.h"
#include "levels/common/hold_work.h"
#include "painting/display_sprite_frames.h"

namespace Level2 {
namespace {

/// The stains on the cup. The rinse takes part of them away, the tissue the rest.
constexpr std::array kStains{"pinkcup0pos_pink2", "pinkcup0pos_pink3", "pinkcup0pos_pink4",
                             "pinkcup0pos_pink5"};
/// What moves while the cup is rinsed: the water, the cup itself, the pink that washes off, the sink
/// draining, and the stains fading a little.
constexpr std::array kRinse{
    "water",      "pinkcup0pos_water", "pinkcup0pos",       "pinkcup0pos_pink",  "pinkwater",
    "pinkwater0", "pinkcup0pos_pink2", "pinkcup0pos_pink3", "pinkcup0pos_pink4", "pinkcup0pos_pink5"};
constexpr std::array kRinseGlow{"pinkcup0pos_p"};
const HoldWork kRinsing{"pinkcup0pos", "shake_liquidaudio", kRinse, kRinseGlow};
constexpr std::array kWipeGlow{"tissue_2_p"};
// Not ended by `Hold::End`: the tissue's finish lets go of it as a drop does, and locks its drag.
const HoldWork kWiping{.sound = "wipeaudio", .tweens = kStains, .glows = kWipeGlow, .rubbed = true};

/// Where a cup tipped over the sink is held: a little above it, and in front.
constexpr Vec3 kOverSink{0, 1, -0.1f};
constexpr float kTippedOver = 150;
/// The cup's size for its wipe, against 0.75 at the tap.
constexpr float kWipeScale = 1.3f;

}  // namespace

Routine Cleaning::MakeClean() {
  co_await view->SetScene(0, 0.4f, {"MakeCleans"});
  co_await EmptyCup();
  co_await RunWater();
  co_await Rinse();
  co_await PourOut();
  co_await Wipe();
  co_await ShowOff();
}

// ---- The stained cup, emptied over the sink

Routine Cleaning::EmptyCup() {
  co_await view->ObsDomoveInAndWait("pinkcup0");
  view->VoSound("43");
  co_await Seconds(0.25f);
  view->Get("MakeCleansbox", true);
  co_await view->DragAndWait("pinkcup0", "MakeCleansbox", BindRoutine(&Cleaning::Movepinkcup0), 0.6f);
}

Routine Cleaning::Movepinkcup0(NodeRef cup, NodeRef sink) {
  view->TakeFromHand(cup);
  const Action pour = Bind([this] {
    Fade(view->Get("pinkcup0_pink1"), 0, 1.5f);
    Fade(view->Get("pinkcup0_pink2"), 0.5f, 1.5f);
    Scale(view->Get("pinkwater0"), 0.4f, 1.5f);
  });
  co_await TipOut(cup, sink, view->Get("pinkcup0_p"), pour, view->Get("pinkcup0pos"));
  // Its mark has done its work, and would only draw the eye away from the tap.
  sink->SetActive(false);
  cup->SetActive(false);
  view->Get("pinkcup0pos", true);
  Cheer();
  view->_canGo = true;
}

Routine Cleaning::TipOut(NodeRef cup, NodeRef sink, NodeRef splash, Action whilePouring, NodeRef landing) {
  RotateLocal(cup, kTippedOver, 0.2f);
  co_await Move(cup, sink->Position() + kOverSink, 0.2f);
  whilePouring();
  splash->SetActive(true);
  // Shaken out: up, down and up again, so that it ends raised.
  co_await MoveLocalY(cup, cup->Position().y + 0.5f, 0.5f).Yoyo(3);
  splash->SetActive(false);
  Jump(cup, landing->Position(), 0.2f, 1, 0.3f);
  co_await RotateLocal(cup, 0, 0.3f);
}

void Cleaning::Cheer() {
  view->RotateMa("pinkcup0pos", 5);
  view->PlayBigParticle("uptar4", Vec3(0, -1, 0));
}

// ---- Water from the tap

Routine Cleaning::RunWater() {
  const Action open = Bind([this] {
    view->VoSound("faucet");
    view->Get<DisplaySpriteFrames>("waterfaucet_tap")->displayIndex = 1;
    view->Get("waterfaucet_p", true);
    const NodeRef water = view->Get("pinkcup0pos_water");
    ScaleX(water, 1, 2);
    ScaleY(water, 1.34f, 2).OnComplete(Bind([this] { view->_canGo = true; }));
  });
  co_await view->TapAndWait(open, "waterfaucet_tap", true, 0.2f);

  const Action close = Bind([this] {
    view->VoSound("faucet");
    view->Get<DisplaySpriteFrames>("waterfaucet_tap")->displayIndex = 0;
    view->Get("waterfaucet_p", false);
    view->_canGo = true;
  });
  co_await view->TapAndWait(close, "waterfaucet_tap", true, 0.3f);
}

// ---- The rinse

Routine Cleaning::Rinse() {
  view->VoSound("44");
  view->OpenSpriteTouchAndCollider("pinkcup0pos");
  view->ShowMoveHand("pinkcup0pos1", "pinkcup0pos2");
  co_await view->CanGo();
  co_await Seconds(0.5f);
}

void Cleaning::OnDownpinkcup0pos() { Hold::Press(*view, kRinsing); }
void Cleaning::OnUppinkcup0pos() { Hold::Release(*view, kRinsing); }
void Cleaning::Finishpinkcup0pos() { Hold::End(*view, kRinsing); }

// ---- The rinse water, poured out

Routine Cleaning::PourOut() {
  co_await view->TapAndWait(BindRoutine(&Cleaning::Pour), "pinkcup0pos", true);

  view->ObMoveAway("MakeCleans");
  const NodeRef cup = view->Get("pinkcup0pos");
  Move(cup, view->Get("pinkcup0pos3")->Position(), 0.2f).OnComplete(Bind([this] {
    view->RotateMa("pinkcup0pos", 5);
  }));
  // Alone on the counter once the sink has gone, the cup grows to fill the stage for its wipe.
  Scale(cup, kWipeScale, 0.2f);
  view->PlayBigParticle("uptar2", "pinkcup0pos3");
  co_await Seconds(1.5f);
}

Routine Cleaning::Pour() {
  const NodeRef cup = view->Get("pinkcup0pos");
  const Action drain = Bind([this] {
    Fade(view->Get("pinkcup0pos_water"), 0, 1.5f);
    Scale(view->Get("pinkwater1"), 0.47f, 1.5f);
  });
  // It lands where the shaking left it.
  co_await TipOut(cup, view->Get("MakeCleansbox"), view->Get("pinkcup0pos_p2"), drain, cup);
  Cheer();
  view->_canGo = true;
}

// ---- The tissue

Routine Cleaning::Wipe() {
  co_await view->BringIn("tissues", nullptr, 0.2f);
  // Pulling a tissue out of its box.
  co_await view->TapAndPause({}, "tissue_2", 0.2f);

  view->VoSound("45");
  view->Get("pinkcup0posbox", true);
  view->Get("tissue_2")->Get<MixScoopRange>()->SetEnabled(true);
  auto& events = view->OfferRub("tissue_2", "pinkcup0posbox");
  events.OnHoverInEvent.Add(Bind(&Cleaning::MoveIntissue_2));
  events.OnDropEvent.Add(Bind(&Cleaning::Droptissue_2));
  events.OnHoverExitEvent.Add(Bind(&Cleaning::MoveOuttissue_2));
  co_await view->CanGo();
}

void Cleaning::MoveIntissue_2(NodeRef /*tissue*/, NodeRef /*cup*/) {
  Hold::Press(*view, kWiping);
  Log("MoveIntissue_2");
}

void Cleaning::MoveOuttissue_2(NodeRef /*tissue*/, NodeRef /*cup*/) { StopWiping("MoveOuttissue_2"); }

void Cleaning::Droptissue_2(NodeRef /*tissue*/) { StopWiping("Droptissue_2"); }

void Cleaning::StopWiping(std::string_view logLine) {
  Hold::Release(*view, kWiping);
  Log(logLine);
}

void Cleaning::Finishtissue_2() {
  const NodeRef tissue = view->Get("tissue_2");
  tissue->Get<MixScoopRange>()->SetEnabled(false);
  view->Get("tissue_2_p", false);
  Droptissue_2(tissue);
  view->ClearSpriteDragAndCollider(tissue);
  // Nothing is left to wipe, so a tissue let go now is not hinted at again.
  view->SetCollider("pinkcup0posbox", false);
  view->ToolJumpAway(tissue);
  view->ObMoveAway("tissues");
  view->_canGo = true;
}

// ---- The clean cup

Routine Cleaning::ShowOff() {
  view->VoSound("115");
  co_await Seconds(0.8f);
  view->StepEndAnimation22("pinkcup0pos", 1, true, {}, Vec3(0));
  co_await Seconds(0.5f);
  view->PlayBigParticle("Ps", "pinkcup0pos");
  co_await Seconds(0.5f);
  co_await view->NextTappedAfterShowcase("pinkcup0pos");
}

COMPONENT(Cleaning, Component) {
  METHOD(OnDownpinkcup0pos, OnUppinkcup0pos, Finishpinkcup0pos, Finishtissue_2);
}

}  // namespace Level2
