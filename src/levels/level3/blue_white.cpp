/*
 * Makes a unicorn from blue and white dough: MakeDoughBlueWhite() awaits the stages from syrup and
 * colour through kneading, shaping and cutting to the mane, the horn and the show. A stage brings
 * in a tool, offers a tap, hold or drag, and waits until its handler has finished the work and
 * view->_canGo is raised. Pours and holds are described by the tables at the top, which the
 * handlers pass to the shared Pour() and Hold functions. Node names link the stages, since each
 * leaves on screen the dough that the next one works on.
 */
#include "levels/level3/blue_white.h"

#include "engine/render/particles.h"
#include "engine/scene/wiring.h"
#include "levels/common/hold_work.h"
#include "levels/common/pour.h"

namespace Level3 {
namespace {

// One row for each bottle, in the order they are offered. The second has no praise; its nullptr is
// checked in Drip().
constexpr std::array<BlueWhite::Bottle, 2> kBottles{{
    {"color_1", "color_1_drop1", "color_1_drop2", "bluedoughs_blue", 0.3f, -3, 0.5f, true, "award27"},
    {"color_2", "color_2_drop1", "color_2_drop2", "whitedoughs_white", 0.35f, -4.3f, 0.6f, false, nullptr},
}};

/// What the first hold works on: both doughs, their syrup and colour, and the layers that marble them.
constexpr std::array kFirstKneading{"bluedoughs",       "whitedoughs",       "whitedoughs_mix",
                                    "bluedoughs_mix",   "whitedoughs_white", "bluedoughs_blue",
                                    "platedoughbox",    "bluedoughs_mix1",   "bluedoughs_mix2",
                                    "whitedoughs_mix1", "whitedoughs_mix2"};
/// What the second works on: the marbling goes on, and the two become one lump.
constexpr std::array kSecondKneading{"bluedoughs_mix2", "whitedoughs_mix2", "platedoughbox",
                                     "platedoughboxmix1", "platedoughboxmix2"};
// Both kneadings share this glow.
constexpr std::array kKneadGlow{"bluedoughs_p"};
const HoldWork kFirstKnead{"platedoughbox", "kneadaudio", kFirstKneading, kKneadGlow};
/// Its end waits for the hands to leave the plate before the step goes on.
const HoldWork kSecondKnead{"platedoughbox2", "kneadaudio", kSecondKneading, kKneadGlow, false};
constexpr std::array kTrimmed{"bluedoughs3_2_1_cotton1", "bluedoughs3_2_1_cotton"};
// Unlike the kneadings this one is marked as rubbed: the knife is moved over the mane instead of
// the dough being held.
const HoldWork kTrimming{.held = "doughknife2", .sound = "cutaudio", .tweens = kTrimmed, .rubbed = true};

/// The pan pours its syrup over the blue dough from above the doughs, and then lower down over the white one;
/// its first child is the stream.
PourRow Syrup(Vec3 offset, const char* syrup, bool last) {
  // `last` tells the two pours apart: after the first the pan stays and nothing is released, and
  // after the second `_canGo` is raised and the pan jumps away.
  return {.offset = offset,
          .tilt = 40,
          .fills = {{.node = syrup, .shows = true}},
          .seconds = 1.8f,
          .sounds = {{"add_syrup"}, {"add_syrup", 0.6f}},
          .sway = {0, 0.5f},
          .legSeconds = 0.6f,
          .sparkleOver = syrup,
          .raisesCanGo = last,
          .jumpsAway = last};
}
const PourRow kOnBlue = Syrup({1.2f, 2, -1}, "bluedoughs_mix", false);
const PourRow kOnWhite = Syrup({1.2f, 0.7f, -1}, "whitedoughs_mix", true);
/// The knife cuts down to this height, through the log.
constexpr float kCutDepth = -1.5f;

}  // namespace

Routine BlueWhite::MakeDoughBlueWhite() {
  co_await view->SetScene(1, 0.5f);
  co_await PourSyrup();
  co_await Colour();
  co_await Knead();
  co_await Shape();
  co_await Cut();
  co_await Dress();
  co_await ShowOff();
}

// ---- Syrup

Routine BlueWhite::PourSyrup() {
  co_await view->ObsDomoveInAndWait("plate");
  co_await view->BringIn("whitestove", "96");
  view->Show({"bluedoughs_line", "whitedoughs_line"});
  co_await view->DragAndWait("whitestove", "platedoughbox", "whitestove", "bluedoughs_line",
                             BindRoutine(&BlueWhite::Movewhitestove), 0.3f);
}

Routine BlueWhite::Movewhitestove(NodeRef pan, NodeRef doughs) {
  // The first pour is awaited, so the pan moves on to the white dough only when the blue one has
  // its syrup. Each callback takes away the outline of the dough just covered.
  co_await Pour(*view, pan, doughs, kOnBlue, Bind([this] {
    view->Get("bluedoughs_line", false);
    view->VoSound("award14");
  }));
  co_await Pour(*view, pan, doughs, kOnWhite, Bind([this] { view->Get("whitedoughs_line", false); }));
}

// ---- Colour

Routine BlueWhite::Colour() {
  // The loop variable must stay a reference: its address is compared with the first row's, and the
  // tap callback keeps it after the call. Both rely on the static table.
  for (const Bottle& bottle : kBottles) {
    // Only the first bottle is asked for; the second follows on its own.
    co_await view->BringIn(bottle.bottle, &bottle == &kBottles.front() ? "97" : nullptr, 0.2f);
    // The second bottle stands where the first one stood, and is tapped there.
    co_await view->TapAndWait(Bind([this, &bottle] { StartRoutine(Drip(bottle)); }), kBottles.front().bottle,
                              true);
    co_await Seconds(0.3f);
  }
}

// Two drops fall one after the other. The first spreads the colour to half its size, the second to
// full size, after which the colour makes one whole turn.
Routine BlueWhite::Drip(const Bottle& bottle) {
  const NodeRef flask = view->Get(bottle.bottle);
  const NodeRef colour = view->Get(bottle.colour);
  // It rests upside down, and pours the right way up.
  co_await RotateLocal(flask, 0.1f, 0.6f);
  co_await Fall(bottle, bottle.firstDrop, false);
  // Not awaited, so the stain spreads while the second drop is already forming.
  Scale(colour, 0.5f, 0.5f);
  co_await Fall(bottle, bottle.secondDrop, bottle.secondSoundAtGrow);
  Scale(colour, 1, 0.8f).OnComplete(Bind([this, colour] {
    view->PlayRandomSmallParticle(colour);
    RotateLocal(colour, -360, 0.5f, Turn::Beyond360).Relative();
  }));
  // Turned back upside down, the way it stood before the tap.
  co_await RotateLocal(flask, -180, 0.2f);
  if (bottle.praise) view->VoSound(bottle.praise);
  view->DoneWith(flask);
}

// The drop grows, falls to `fallTo` in local y and disappears. Its sound comes either as it starts
// to grow or as it starts to fall: color_1 uses the fall for its first drop and the growth for its
// second, color_2 the fall for both.
Routine BlueWhite::Fall(const Bottle& bottle, const char* name, bool soundsAtGrow) {
  const NodeRef drop = view->Get(name);
  if (soundsAtGrow) view->VoSound("add_color");
  co_await Scale(drop, 2, bottle.growSeconds);
  if (!soundsAtGrow) view->VoSound("add_color");
  co_await MoveLocalY(drop, bottle.fallTo, bottle.fallSeconds);
  drop->SetActive(false);
}

// ---- Kneading

Routine BlueWhite::Knead() {
  view->OfferHold("platedoughbox");
  view->VoSound("98");
  co_await view->CanGo();
  view->VoSound("award9");
  view->PlayBigParticle("Special", Vec3(0, -1, 0));
  co_await Seconds(0.7f);
  // The two hands slide in from opposite sides in 0.5 s, within the 0.6 s wait below.
  MoveLocalX(view->Get("platehand_1", true), 3.38f, 0.5f);
  MoveLocalX(view->Get("platehand_2", true), -3.38f, 0.5f);
  co_await Seconds(0.6f);
  // Shown only now, so the second hold cannot begin before the hands are on the plate.
  view->Get("platedoughbox2", true);
  view->VoSound("99");
  view->ShowMoveHand("platedoughboxpos1", "platedoughboxpos2");
  co_await view->CanGoAndPause(0.2f);
}

// The first hold; press, release and finish have to pass the same description, or tweens started
// by one would not be stopped by another.
void BlueWhite::OnDownplatedoughbox() { Hold::Press(*view, kFirstKnead); }
void BlueWhite::OnUpplatedoughbox() { Hold::Release(*view, kFirstKnead); }
void BlueWhite::Finishplatedoughbox() { Hold::End(*view, kFirstKnead); }

void BlueWhite::OnDownplatedoughbox2() { Hold::Press(*view, kSecondKnead); }
void BlueWhite::OnUpplatedoughbox2() { Hold::Release(*view, kSecondKnead); }

// kSecondKnead leaves the going on to this handler, so `_canGo` is raised here, after both hands
// have slid off and been hidden.
void BlueWhite::Finishplatedoughbox2() {
  Hold::End(*view, kSecondKnead);
  MoveLocalX(view->Get("platehand_1"), 6.7f, 0.5f);
  // Both slides take 0.5 s, so the callback of this one serves for the pair.
  MoveLocalX(view->Get("platehand_2"), -6.7f, 0.5f).OnComplete(Bind([this] {
    view->Hide({"platehand_2", "platehand_1"});
    view->_canGo = true;
  }));
}

// ---- The lump becomes a log

Routine BlueWhite::Shape() {
  // Each wait counts from the start of its jump.
  Jump(view->Get("platedoughbox"), view->Get("bluedoughs2")->Position(), 0.5f, 1, 0.4f)
      .OnComplete(Bind([this] {
        // Runs at the landing: the plate leaves and the kneaded lump is replaced by the next shape
        // at the same spot.
        view->ObMoveAway("plate", 0.2f);
        view->Replace("platedoughbox", "bluedoughs2");
        view->RotateMa("bluedoughs2", 5);
      }));
  // The jump takes 0.4 s of this, which leaves 0.8 s for the landed lump to turn.
  co_await Seconds(1.2f);
  view->JumpOnto("bluedoughs2", "bluedoughs3", 0.5f, 0.4f, Bind([this] { view->VoSound("bounce"); }));
  co_await Seconds(1);
}

// ---- Cutting

Routine BlueWhite::Cut() {
  co_await view->BringIn("doughknife", "100");
  co_await view->DragAndWait("doughknife", "bluedoughs3", BindRoutine(&BlueWhite::Movedoughknife), 0.2f);
  // Both ends of the log fly off, 0.4 s apart, and the middle piece is left for the unicorn.
  view->ToolJumpAway("bluedoughs3_3");
  co_await Seconds(0.4f);
  view->ToolJumpAway("bluedoughs3_1");
  co_await Seconds(0.4f);
  // The wait below matches this quarter turn, so the swap for bluedoughs3_2_1 comes when the piece
  // has stopped.
  RotateLocal(view->Get("bluedoughs3_2"), -90, 0.5f);
  co_await Seconds(0.5f);
  view->Get("bluedoughs3_2_1", true);
  view->Get("bluedoughs3_2", false);
  co_await Seconds(0.8f);
}

// Called once for each cut. Cut 1 goes to bluedoughs3pos1, pushes bluedoughs3_1 to the left and
// offers the knife again; cut 2 goes to bluedoughs3pos2, pushes bluedoughs3_3 to the right and
// puts the knife away.
Routine BlueWhite::Movedoughknife(NodeRef knife, NodeRef log) {
  const int cut = ++MovedoughknifeIndex;
  // Out of the child's hand before the first wait, so the knife follows only the cutting moves.
  view->TakeFromHand(knife);
  co_await Move(knife, view->Get(fmt::format("bluedoughs3pos{}", cut))->Position(), 0.2f);
  view->VoSound("cut", 0.15f);
  co_await MoveLocalY(knife, kCutDepth, 0.5f);
  // Leaves without ending the stage: Cut() goes on waiting while the knife returns for its second
  // cut.
  if (cut == 1) {
    MoveLocalX(view->Get("bluedoughs3_1"), -1.92f, 0.3f);
    co_await view->ReturnAndOffer(knife, log, 0.25f);
    co_return;
  }
  // The log takes no third cut.
  view->SetCollider(log, false);
  MoveLocalX(view->Get("bluedoughs3_3"), 1.8f, 0.3f);
  view->DoneWith(knife);
}

// ---- Mane and horn

Routine BlueWhite::Dress() {
  // The whole cotton comes in, but the child drags cotton_3, the tuft; the rest leaves when the
  // tuft has reached the figure.
  co_await view->BringIn("cotton_2", "102");
  co_await view->DragAndWait("cotton_3", "bluedoughs3_2_1", "cotton_3", "bluedoughs3_2_1_cotton",
                             BindRoutine(&BlueWhite::Movecotton_3), 0.6f);

  co_await view->BringIn("doughknife2", "103");
  // Trimming advances only while the knife is over the mane: entering presses the hold, and
  // letting go is handled like a release.
  view->OfferRangedRub("doughknife2", "bluedoughs3_2_1_cotton",
                       {Bind(&BlueWhite::MoveIndoughknife2), Bind(&BlueWhite::Dropdoughknife2),
                        Bind(&BlueWhite::MoveOutdoughknife2)});
  co_await view->CanGo();
  view->RotateMa("bluedoughs3_2_1s", 3);
  co_await Seconds(0.8f);

  co_await view->BringIn("horn_2");
  view->OfferDrag("horn_2", "bluedoughs3_2_1", "horn_2", "bluedoughs3_2_1_horn")
      .OnHoverEnterEvent.Add(BindRoutine(&BlueWhite::Movehorn_2));
  co_await view->CanGoAndPraise("104", 0.7f);
}

Routine BlueWhite::Movecotton_3(NodeRef tuft, NodeRef /*figure*/) {
  view->ToolJumpAway("cotton_2");
  co_await view->LayInPlace(tuft, "bluedoughs3_2_1_cotton");
  // Raised after the tuft lies in place, so the knife is not brought in while it still flies.
  view->_canGo = true;
}

// Starts the trimming and its clippings together; Dropdoughknife2() stops both, and the next entry
// takes them up again.
void BlueWhite::MoveIndoughknife2(NodeRef /*knife*/, NodeRef /*mane*/) {
  Hold::Press(*view, kTrimming);
  view->Get<Particles>("bluedoughs3_2_1s_p")->Play();
}

void BlueWhite::Dropdoughknife2(NodeRef /*knife*/) {
  Hold::Release(*view, kTrimming);
  view->Get<Particles>("bluedoughs3_2_1s_p")->Stop();
}

// The clippings are hidden as well as stopped, so none hang in the air when the figure turns.
void BlueWhite::Finishdoughknife2() {
  view->Get<Particles>("bluedoughs3_2_1s_p", false)->Stop();
  Hold::End(*view, kTrimming);
}

// Out of the child's hand before it flies: a horn let go, or taken off and brought back, on its way would
// lose the flight or start a second one.
Routine BlueWhite::Movehorn_2(NodeRef horn, NodeRef /*figure*/) {
  co_await view->LayInPlace(horn, "bluedoughs3_2_1_horn");
  // Only now does Dress() go on to its praise, with the horn already on the figure.
  view->_canGo = true;
  view->RotateMa("bluedoughs3_2_1s", 3);
}

// ---- The unicorn

Routine BlueWhite::ShowOff() {
  view->StepEndAnimation22("bluedoughs3_2_1s", 1.45f, true, {}, Vec3(0));
  co_await Seconds(0.5f);
  view->Get("bluedoughs3_2_1s2p", true);
  // One full turn from wherever the figure stands; the glow shown above lasts exactly as long.
  RotateLocal(view->Get("bluedoughs3_2_1s"), -360, 1, Turn::Beyond360).Relative().OnComplete(Bind([this] {
    view->Get("bluedoughs3_2_1s2p", false);
  }));
  // Equal to the turn, so the big sparkle starts as it ends.
  co_await Seconds(1);
  view->PlayBigParticle("par7_9", Vec3(0, -2.5f, 0));
  co_await Seconds(1.5f);
  co_await view->NextTappedAfterShowcase("bluedoughs3_2_1s");
}

// The handlers are reached by these registered names, so renaming one here means renaming it
// wherever it is bound.
COMPONENT(BlueWhite, Component) {
  METHOD(Movewhitestove, OnDownplatedoughbox, OnUpplatedoughbox, Finishplatedoughbox, OnDownplatedoughbox2,
         OnUpplatedoughbox2, Finishplatedoughbox2);
  METHOD(Movedoughknife, Movecotton_3, MoveIndoughknife2, MoveOutdoughknife2, Dropdoughknife2,
         Finishdoughknife2, Movehorn_2);
}

}  // namespace Level3
