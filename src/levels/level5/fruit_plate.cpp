/*
 * Runs the frozen-fruit step as one routine that awaits five phases in order: the mould filled,
 * watered and frozen, the ice over the freezer broken, the pieces carried to a bowl. A phase
 * offers a drag, a tap or a crack and waits, while the handlers for arrivals and presses do the
 * visible work. Where a phase waits for more than a single tap, a handler or the last pour raises
 * `_canGo` to let it go on. The piece lists and counters are shared between the phases and the
 * handlers and are not reset here, so the routine counts on a fresh component.
 */
#include "levels/level5/fruit_plate.h"

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/scene/wiring.h"
#include "engine/tween/scene_tween.h"
#include "input/ranges.h"
#include "levels/common/carry.h"
#include "levels/common/motion.h"
#include "levels/common/numbered.h"
#include "levels/common/pour.h"
#include "painting/display_sprite_frames.h"
#include "shell/block_layer.h"

namespace Level5 {
namespace {

constexpr int kPieces = 6;  ///< Fruits into the mould, and ice pieces out of it.
// Both the stem of the fruits' names and the node that is brought in and, once empty, sent away.
constexpr std::string_view kFruit = "bowlfruits";
// With a number it names an ice piece; bare, it is the plate in the freezer on which the mould is
// laid.
constexpr std::string_view kIcePiece = "MakeBlendertablefruitplate";

constexpr CarryRow kIntoMould{
    .pieces = kFruit, .slots = "2fruits_", .count = kPieces, .hintTo = "2mould", .chimes = false};
constexpr CarryRow kIntoBowl{
    .pieces = kIcePiece, .slots = "icebowl", .count = kPieces, .hintTo = "icebowl", .sound = "ice_pour"};

std::string IcePiece(int n) { return Numbered(kIcePiece, n); }

/// Each pour tips the bottle over one row of the mould, starting from the fruit at its left end, and sweeps
/// along the row, there and back and there again; only the first shows the water rushing to the neck. The
/// bottle, stream as its child 0, is the step's to send.
PourRow Pouring(const char* over, Vec3 offset, std::array<const char*, 3> water, bool isFirst) {
  // Three seconds at one second a leg make the three passes along the row. Only the second pour
  // raises `_canGo`, so the wait in PourWater lasts through both.
  return {.from = over,
          .offset = offset,
          .aim = PourRow::Aim::Local,
          .tilt = 60,
          .pouringFrame = isFirst ? 1 : -1,
          .fills = {{.node = water[0]}, {.node = water[1]}, {.node = water[2]}},
          .seconds = 3,
          .sounds = {{"add_water"}, {"add_water", 1}},
          .sway = {2.8f, 0},
          .legSeconds = 1,
          .targetWobble = isFirst ? 10.0f : 0,
          .particle = isFirst ? "par110" : nullptr,
          .raisesCanGo = !isFirst,
          .jumpsAway = false};
}
// Indexed by `movebottleIndex`, so the order here is the order of the pours: the row of waters 4
// to 6 is filled first, then 1 to 3.
const std::array kPours{
    Pouring("2fruits_6", {0.7f, 0.85f, -0.5f}, {"2water_2_4", "2water_2_5", "2water_2_6"}, true),
    Pouring("2fruits_2", {0.7f, 0.5f, -0.5f}, {"2water_2_1", "2water_2_2", "2water_2_3"}, false),
};

// The third sheet has no row in kCracks: it stays put until all three fall together.
constexpr std::array kSheets{"icebg1", "icebg2", "icebg3"};
/// The first two cracks each push a sheet of ice aside and show the next crack.
struct Crack {
  const char* spot;
  const char* next;
  const char* sheet;
  bool isAlongY;
  float to;  ///< Local.
};
// Pressing iceclick1, for example, slides icebg1 to local y 2.84 and then shows iceclick2.
constexpr std::array kCracks{
    Crack{"iceclick1", "iceclick2", "icebg1", true, 2.84f},
    Crack{"iceclick2", "iceclick3", "icebg2", false, 1.97f},
};
// Kept out of kCracks because no crack follows it: pressing it drops the ice.
constexpr const char* kLastCrack = "iceclick3";

constexpr const char* kDoor = "MakeBlendertabledoor";

/// Where the mould waits, at the back of the table, while the freezer's door is opened.
constexpr Vec3 kOnFreezer{0, 1.98f, -1};
/// Where the bowl of ice is shown off, on the table above the freezer.
constexpr Vec3 kShownOff{0, 0.39f, -1.38f};

}  // namespace

Routine FruitPlate::MakeFruitPlate() {
  co_await view->SetScene(1, 0.5f, {"MakeBlendertable"});
  co_await FillMould();
  co_await PourWater();
  co_await Freeze();
  co_await BreakIce();
  co_await TakeOutIce();
  // OpenFrozenPlate leaves the open door showing, which is why `andThen` has to swap the shut one
  // back.
  co_await view->EndStep({.voice = "121",
                          .particle = "par165",
                          .at = {3.67f, -0.24f, 0},
                          .seconds = 1,
                          .props = {"MakeBlendertable", "icebowl", "MakeBlendertablefruitplate"},
                          .ad = true,
                          .flourish = Bind([this] { view->Shake("icebowl"); }),
                          // The blender step finds the freezer shut.
                          .andThen = Bind([this] { view->Replace("MakeBlendertabledoor2", kDoor); })});
}

// Movebowlfruitsi takes the fruits off `furitsList` one by one and raises `_canGo` after the last,
// which ends the wait here.
Routine FruitPlate::FillMould() {
  co_await view->ObsDomoveInAndWait("2mould");
  co_await view->BringIn(kFruit, "69", 0.5f);
  co_await Carry::BeginAndWait(*view, kIntoMould, furitsList, 0.8f);
}

Routine FruitPlate::PourWater() {
  co_await view->SlideInAndDrag("3bottle_2s", "2mould", BindRoutine(&FruitPlate::Move3bottle_2s), 0.5f);
  const NodeRef mould = view->Get("2mould");
  Scale(mould, 0.8f, 0.2f);
  JumpLocal(mould, kOnFreezer, 0.5f, 1, 0.3f).OnComplete(Bind([this] {
    view->Shake("2mould");
    view->PlayBigParticle("TapPart", "2mould");
  }));
  // The scaling and the jump are not awaited; this second gives them and the shake time to play
  // before the door is offered.
  co_await Seconds(1);
}

// The door's handlers leave `_canGo` alone, as TapAndPause needs no more than the tap. Move2mould
// raises it, because DragAndWait holds until the mould lies in the freezer.
Routine FruitPlate::Freeze() {
  co_await view->TapAndPause(Bind(&FruitPlate::OpenFreezer), kDoor, 1.2f);
  // The table stays a target through the blender step.
  view->SetCollider("MakeBlendertable", true);
  co_await view->DragAndWait("2mould", "MakeBlendertable", "2mould", kDoor,
                             BindRoutine(&FruitPlate::Move2mould), 0.8f);
  co_await view->TapAndPause(Bind(&FruitPlate::ShutFreezer), kDoor, 1);
}

Routine FruitPlate::BreakIce() {
  view->Show({"snow_p", "ice_growingaudio"});
  view->VoSound("70");
  // The fades are started together and not awaited; the five seconds below alone decide when the
  // first crack appears.
  for (const char* sheet : kSheets) view->MyDOFade(sheet, 1, 6);
  co_await Seconds(5);
  view->VoSound("71");
  view->Get("iceclick1", true);
  view->Get("ice_growingaudio", false);
  co_await view->CanGoAndPause(1);
}

// The pause after the tap lets the pieces finish their flight before they are offered: the longest
// takes 0.7 seconds, the pause is 1.3.
Routine FruitPlate::TakeOutIce() {
  co_await view->TapAndPause(Bind(&FruitPlate::OpenFrozenPlate), kDoor, 1.3f);
  co_await view->ObsDomoveInAndWait("icebowl");
  Carry::Offer(*view, kIntoBowl, iceLiset);
  for (NodeRef piece : iceLiset) view->Get<SceneTween>(piece)->Play();
  co_await Seconds(0.35f);
  view->VoSound("73");
  Carry::HintNext(*view, kIntoBowl, iceLiset);
  co_await view->CanGo();
}

// ---- The mould

Routine FruitPlate::Movebowlfruitsi(NodeRef fruit, NodeRef /*mould*/) {
  // Counted before the first wait, so an arrival keeps its place in the order whatever lands
  // meanwhile. The count picks the praise and the fruit's own number picks the slot: fruit 5
  // dropped first has count 1, goes to slot 5 and earns no praise yet.
  const int count = ++movebowlfruitsiIndex;
  co_await view->CarryIn(kIntoMould, fruit, furitsList, bowlfruitsiIndex);
  if (count == 3) view->VoSound("award9");
  if (count == 5) view->VoSound("award10");
  view->Nudge("2mould", 0.1f, 0.3f);
  co_await Seconds(0.2f);
  // Stands before the early return, so it runs after each fruit and not just the last.
  BlockLayer::Remove();
  // True while a fruit is left to hint at; what follows runs once, when the mould is full.
  if (Carry::HintNext(*view, kIntoMould, furitsList)) co_return;
  co_await view->SendAway(kFruit, 0.4f);
  Answer(*view, "2mould", {.squash = 0.15f, .hop = 0.8f, .hopSeconds = 0.7f});
  view->_canGo = true;
  view->PlayBigParticle("uptar6", "2mould");
}

Routine FruitPlate::Move3bottle_2s(NodeRef bottle, NodeRef mould) {
  // Gives 0 and 1 for the two pours. A further arrival gets 2, the size of kPours, and returns
  // before the table is indexed.
  const int pour = movebottleIndex++;
  if (pour >= std::ssize(kPours)) co_return;
  co_await Pour(*view, bottle, mould, kPours[pour]);
  if (pour + 1 == std::ssize(kPours)) {
    view->ObMoveAway(bottle);
    co_return;
  }
  co_await view->ReturnAndOffer(bottle, "2mould", 0.5f);
}

// ---- The freezer

void FruitPlate::SwingDoor(bool open) {
  view->VoSound("freezer_open");
  // The door is two nodes, one drawn shut and one open, and they are switched together so that one
  // of them shows at a time.
  view->Get(kDoor, !open);
  view->Get("MakeBlendertabledoor2", open);
}

void FruitPlate::OpenFreezer() {
  SwingDoor(true);
  view->PlayBigParticle("milpaopao", {0, -2}, true, "vocal/magic_bubble");
}

void FruitPlate::ShutFreezer() {
  view->VoSound("award3");
  SwingDoor(false);
  view->PlayBigParticle("par1", {0, -2});
}

Routine FruitPlate::Move2mould(NodeRef mould, NodeRef /*table*/) {
  const NodeRef plate = view->Get("MakeBlendertablefruitplate");
  // The freezer is a little narrower than the back of the table.
  Scale(mould, plate->WorldScale(), 0.2f);
  co_await view->LayInPlace(mould, plate, 0.2f, "drop_mould");
  view->Shake(plate);
  view->PlayBigParticle("lovesome1", kDoor);
  view->_canGo = true;
}

void FruitPlate::OnDownClick1(std::string name) {
  view->VoSound("ice_crack");
  view->PlayBigParticle("baokaibig", Input::PointerInWorld());
  // Touch goes first, so the crack can't be pressed a second time during the second it takes to
  // shrink away.
  view->ClearSpriteTouchAndCollider(name);
  const NodeRef spot = view->Get(name);
  Scale(spot, 0, 1).OnComplete(Bind([spot] { spot->SetActive(false); }));
  if (name == kLastCrack) return LetIceFall();
  // The last crack has already returned above, as it has no row to find. A name without a row just
  // shrinks and moves nothing.
  const auto crack = std::ranges::find(kCracks, name, &Crack::spot);
  if (crack == kCracks.end()) return;
  // Half a second outlasts the sheet's slide of 0.2, so the next crack shows once the ice has
  // moved aside. The callback keeps the name's pointer, which is a literal's and stays valid.
  StartRoutine(view->DelayCallBack(0.5f, Bind([this, next = crack->next] { view->Get(next, true); })));
  const NodeRef sheet = view->Get(crack->sheet);
  crack->isAlongY ? MoveLocalY(sheet, crack->to, 0.2f) : MoveLocalX(sheet, crack->to, 0.2f);
}

void FruitPlate::LetIceFall() {
  // Raised before the sheets drop, so they fall during the pause that ends BreakIce.
  view->_canGo = true;
  view->Get("snow_p", false);
  for (const char* sheet : kSheets) {
    view->Get(sheet)->Get<IceBgRange>()->SetEnabled(true);
    // Until now the sheets were moved by tweens alone; as dynamic bodies they are moved by the
    // physics and can fall.
    view->Get<Body>(sheet)->type = BodyType::Dynamic;
  }
}

// ---- The ice pieces

void FruitPlate::OpenFrozenPlate() {
  SwingDoor(true);
  view->Get<DisplaySpriteFrames>("MakeBlendertablefruitplate")->displayIndex = 1;
  view->Show({"plateice", "MakeBlendertablefruitplates"});
  view->PlayBigParticle("milpaopao", {0, -2}, true, "vocal/magic_bubble");
  view->VoSound("72");
  view->VoSound("ice_fly");
  for (int n = 1; n <= kPieces; ++n) {
    const NodeRef piece = view->Get(IcePiece(n));
    const bool isOdd = n % 2 == 1;
    // A piece flies to the node that bears its own name plus "pos". The times differ at random, so
    // the pieces don't land as one; then the odd ones shake and the even ones turn.
    Jump(piece, view->Get(IcePiece(n) + "pos")->Position(), 0.8f, 1, Random().Range(0.5f, 0.7f))
        .OnComplete(Bind([this, piece, isOdd] { isOdd ? view->Shake(piece) : view->RotateMa(piece, 10); }));
  }
}

Routine FruitPlate::MoveMakeBlendertablefruitplate(NodeRef piece, NodeRef /*bowl*/) {
  // As with the fruits, the count is the order of arrival and has nothing to do with the piece's
  // number.
  const int count = ++MoveMakeBlendertablefruitplateIndex;
  co_await view->CarryIn(kIntoBowl, piece, iceLiset, blendertablefruitplateIndex);
  if (count == 3) view->VoSound("award11");
  if (count == 5) view->VoSound("award13");
  view->Nudge("icebowl", 0.1f, 0.3f);
  co_await Carry::AfterLanding(*view, kIntoBowl, iceLiset, 0.4f);
  // The list is looked at after the landing wait; only the arrival that finds it empty ends the
  // step's wait and shows off the bowl.
  if (!iceLiset.empty()) co_return;
  view->_canGo = true;
  JumpLocal(view->Get("icebowl"), kShownOff, 0.8f, 1, 0.3f);
}

// Only these three are listed; the other handlers are handed to the view through Bind and
// BindRoutine.
COMPONENT(FruitPlate, Component) { METHOD(Movebowlfruitsi, OnDownClick1, MoveMakeBlendertablefruitplate); }

}  // namespace Level5
