/*
 * Runs the frying game as a loop of routines that start one another. `MakeOil` fills the fryer and
 * starts a run; the run switches the heat on, tips in three doughnuts and sets a marker going over
 * a bar. Marker callbacks raise two flags, and the button handler reads them to choose a branch.
 * The green branch serves the batch and starts the view's `Go2`; the red one bins it, resets the
 * flags and starts another run. Flags and counters are members because they must outlive the
 * single routines.
 */
#include "levels/level1/frying.h"

#include "engine/render/particles.h"
#include "engine/scene/wiring.h"
#include "engine/tween/scene_tween.h"
#include "input/sprite_drag_hover_listener.h"
#include "painting/display_sprite_frames.h"
#include "shell/block_layer.h"

namespace Level1 {
namespace {

// Order matters: raw doughnut n on the plate becomes entry n - 1 here. Nodes named after these
// with `pos0` and `pos` added mark where one lands and where it is put back.
constexpr std::array kDoughnuts{"oilbox_doughnut1", "oilbox_doughnut2", "oilbox_doughnut3"};
// Also the count at which serving and binning are complete.
constexpr int kBatch = kDoughnuts.size();
/// A doughnut's child 0 is its raw dough; those after it, up to this one, fade in as it fries.
constexpr int kSizzleChild = 5;

}  // namespace

// ---- The oil

Routine Frying::MakeOil() {
  view->Get("MakeOil", true);
  ListDoughnuts();
  view->ExChangeBG(2);
  view->_canGo = false;
  co_await Seconds(0.5f);
  co_await view->BringIn("oilbox");
  co_await view->ObsDomoveInAndWait("oilcup");
  co_await view->TapAndPause(BindRoutine(&Frying::Pour), "oilcup", 3);
  // Started, not awaited, so `MakeOil` returns here and the frying carries on alone.
  StartRoutine(MakeOilIng());
}

// Appends without clearing. `MakeOil` and the first run both call it, so the list then holds six
// entries, each doughnut twice.
void Frying::ListDoughnuts() {
  for (const char* name : kDoughnuts) doughnutList.push_back(view->Get(name));
}

Routine Frying::Pour() {
  const NodeRef cup = view->Get("oilcup");
  view->Get("oilcup_p", true);
  // The oil rises over 1.5 s from the start, while the cup needs 0.2 s to arrive and three sways
  // of 0.6 s to pour. The level is thus full before the stream is hidden.
  Scale(view->Get("oilbox_oil", true), 1, 1.5f);
  RotateLocal(cup, 70, 0.2f);
  co_await Move(cup, view->Get("oilbox")->Position() + Vec3(0.8f, 2, -6), 0.2f);
  view->VoSound("add_syrup");
  co_await MoveX(cup, 0.5f, 0.6f).Relative().Yoyo(3);
  view->Get("oilcup_p", false);
  view->PlayRandomSmallParticle("oilbox_oil");
  view->VoSound("award12");
  view->PlayBigParticle("uptar4", {0, -0.6f});
  co_await RotateLocal(cup, 0, 0.25f);
  view->ToolJumpAway(cup);
}

// ---- A frying run

Routine Frying::MakeOilIng() {
  ListDoughnuts();
  // Counted before `RunBar` reads it, so the first run sees 1.
  ++MakeOilRed2index;
  view->_canGo = false;
  co_await Seconds(0.2f);
  co_await view->TapAndWait(Bind(&Frying::SwitchOn), "oilbox_btn", true);
  co_await BringRawDoughnuts();
  co_await PlateTapped();
  // The flag is raised for the branch that follows, which must still find it so.
  co_await view->PeekCanGo();
}

// Raising the flag lets the run go on to the raw doughnuts. `SwitchOff` undoes the button frame
// and the frying sound.
void Frying::SwitchOn() {
  view->Nudge("oilbox_btn", 0.2f);
  view->VoSound("button_on");
  view->PlayBigParticle("toolsmall", "oilbox_btn");
  view->Get<DisplaySpriteFrames>("oilbox_btn")->displayIndex = 1;
  view->Get("oil_fryaudio", true);
  view->_canGo = true;
}

Routine Frying::BringRawDoughnuts() {
  // Shown anew in every run, because `DropIntoOil` hides them one by one.
  for (int n = 1; n <= kBatch; ++n) view->Get(fmt::format("doughnutplate1_doughnut{}", n), true);
  MoveX(view->Get("doughnutplate1", true), -1.42f, 0.6f);
  co_await Seconds(0.9f);
  view->VoSound(MakeOilIng16index++ == 0 ? "13" : "16");
  view->ShowMoveHand("doughnutplate1", "oilbox_oil");
}

Routine Frying::PlateTapped() {
  // The plate is twice as wide as the touch tool.
  const Vec2 usual = view->touchtool->LocalScale();
  // Scales from the tool's own size: a usual scale of (1, 1) becomes (2.2, 1.3). The tool is
  // shared with other taps, so the old scale is put back after the wait.
  view->touchtool->SetLocalScale(usual * Vec2(2.2f, 1.3f));
  co_await view->WaitUITouchToolSet(BindRoutine(&Frying::TipIn), "doughnutplate1");
  view->touchtool->SetLocalScale(usual);
}

Routine Frying::TipIn() {
  const NodeRef plate = view->Get("doughnutplate1");
  co_await RotateLocal(plate, -15, 0.2f);
  // One at a time: the next doughnut jumps when the last is in the oil, and the bar starts after
  // the third. The plate straightens and leaves while the bar is already opening.
  for (int n = 1; n <= kBatch; ++n) co_await DropIntoOil(n);
  StartRoutine(RunBar());
  co_await RotateLocal(plate, 0, 0.2f);
  MoveX(plate, -7.5f, 0.2f);
}

Routine Frying::DropIntoOil(int number) {
  const std::string raw = fmt::format("doughnutplate1_doughnut{}", number);
  const std::string frying = kDoughnuts[number - 1];
  co_await Jump(view->Get(raw), view->Get(frying + "pos0")->Position(), 0.3f, 1, 0.3f);
  view->VoSound("donut_fry");
  // The raw doughnut is hidden and returned to its place on the plate at once, ready for another
  // run.
  view->Get(raw, false)->SetPosition(view->Get(raw + "pos")->Position());
  view->Shake(view->Get(frying, true));
  view->PlayRandomSmallParticle(frying);
}

Routine Frying::RunBar() {
  const auto marker = view->Get<SceneTween>("oilbar1", true);
  co_await Scale(view->Get("oilbar", true), 1, 0.5f);
  view->Get<Particles>("oilboxingp")->Play();
  // Not awaited: the marker starts now, and the button becomes touchable 2 s later.
  StartRoutine(view->DelayCallBack(2, Bind(&Frying::ArmButton)));
  // A later run finds the marker paused where the last press stopped it, so it must be restarted
  // rather than played on.
  MakeOilRed2index == 1 ? marker->Play() : marker->Restart();
  for (NodeRef look : FryingLooks()) view->Get<SceneTween>(look)->Restart();
}

// Gives children 1 to 5 of each doughnut, 15 sprites in all; child 0, the raw dough, is left out
// so that it keeps its look.
std::vector<NodeRef> Frying::FryingLooks() const {
  std::vector<NodeRef> looks;
  for (const char* name : kDoughnuts) {
    for (int i = 1; i <= kSizzleChild; ++i) looks.push_back(view->Get(name)->Child(i));
  }
  return looks;
}

void Frying::ArmButton() {
  view->Get<Particles>("oilbox_btn_p")->Play();
  view->OpenSpriteTouchAndCollider("oilbox_btn");
}

// From here on a press counts, since `OnDownoilbox_btn` returns early while this flag is down.
void Frying::FinishYellow() {
  view->VoSound("14");
  isendingryellow = true;
  view->Get("oilboxingp", true);
  view->VoSound("oven_ready");
}

// The yellow flag stays up, so both flags together mean the red zone.
void Frying::FinishGreen() {
  view->Get("oilboxingp", false);
  isendinggreen = true;
  view->Get("ovenbalck_p", true);
  view->VoSound("wrong1");
  view->VoSound("15");
}

// Leaves the flags as they are: a press after the end of the bar still counts as red.
void Frying::FinishRed() { view->Get("ovenbalck_p", false); }

// With neither flag up the press is ignored; with yellow alone the batch is good; with both it is
// burnt. `SwitchOff` takes the touch off the button, so one run gets one accepted press.
void Frying::OnDownoilbox_btn() {
  if (!isendingryellow) return;
  SwitchOff();
  // "In the red zone", "In the green zone"
  Log(isendinggreen ? "在红色区域之间！！！！！！！！！！！！" : "在绿色区域之间！！！！！！！！！！！！");
  StartRoutine(isendinggreen ? MakeOilRed() : MakeOilGreen());
  for (NodeRef look : FryingLooks()) view->Get<SceneTween>(look)->Pause();
  PutBarAway();
}

void Frying::SwitchOff() {
  view->Get<Particles>("oilboxingp", false)->Stop();
  view->Get("ovenbalck_p", false);
  // Child 5 alone fades away. The other looks stay as far as they got, because the caller pauses
  // their tweens.
  for (const char* name : kDoughnuts) Fade(view->Get(name)->Child(kSizzleChild), 0, 0.1f);
  view->ClearSpriteTouchAndCollider("oilbox_btn");
  view->Get<Particles>("oilbox_btn_p")->Stop();
  view->PlayBigParticle("toolsmall", "oilbox_btn");
  view->Get<DisplaySpriteFrames>("oilbox_btn")->displayIndex = 0;
  view->Get("oil_fryaudio", false);
}

// The marker is hidden first and then sent back to its start, so the child does not see it travel.
void Frying::PutBarAway() {
  const NodeRef marker = view->Get("oilbar1", false);
  view->Get<SceneTween>(marker)->Pause();
  marker->Child(0)->SetActive(false);
  Move(marker, view->Get("oilbar1pos0")->Position(), 0.3f);
  Scale(view->Get("oilbar"), 0, 0.3f);
}

// ---- Out of the oil

Routine Frying::MakeOilGreen() {
  Log("MakeOilGreenMakeOilGreen");
  MoveX(view->Get("doughnutplate2", true), 0, 0.6f);
  co_await Seconds(0.8f);
  OfferDoughnuts("doughnutplate2");
  view->ShowMoveHand("oilbox_doughnut1", "doughnutplate2");
  // Waits on its own flag, which `Serve` raises after the third doughnut has landed.
  co_await Until([this] { return isdoughnutplate2; }, "three doughnuts on the plate");
  view->_canGo = false;
  co_await Seconds(0.8f);
  co_await ShowOff();
  // `Go` ended when `MakeOil` returned, so the rest of the level has to be started from here.
  view->StartRoutine(view->Go2());
}

Routine Frying::ShowOff() {
  const NodeRef plate = view->Get("doughnutplate2");
  Scale(plate, 1.25f, 0.2f);
  Jump(plate, {0, 0, -6}, 0.3f, 1, 0.35f).OnComplete(Bind([this, plate] { view->RotateMa(plate, 3); }));
  view->Get("oilboxbg", true);
  view->VoSound("17");
  view->PlayBigParticle("par7_1", {0, -2.5f});
  co_await Seconds(1);
  Log("MakeOilGreen==>ShowNextBtnMask");
  co_await view->NextTapped(Bind([this] {
    view->AddADS();
    view->Get("MakeOil", false);
  }));
}

Routine Frying::MakeOilRed() {
  Log("MakeOilRedMakeOilRed");
  view->_canGo = false;
  MoveX(view->Get("bucket1", true), -1.73f, 0.6f);
  co_await Seconds(0.9f);
  OfferDoughnuts("bucket1");
  view->ShowMoveHand(doughnutList.front(), "bucket1");
  // Raised by `ClearBurntBatch` once the bin has left, so a new run does not begin with the old
  // batch still on screen.
  co_await view->CanGo();
  Log("11111111111111111111");
  StartRoutine(MakeOilIng());
  co_await view->PeekCanGo();
}

// The target list is replaced, not extended: after a burnt batch the doughnuts still point at the
// bin, and must now accept the plate alone.
void Frying::OfferDoughnuts(const char* target) {
  for (const char* name : kDoughnuts) {
    view->Get<SpriteDragHoverListener>(name)->specifiedTargets = {view->Get<Collider>(target)};
    view->OpenSpriteDragAndCollider(name);
  }
}

// A drop on anything else is ignored. Counters go up at the drop, before the flight, so every
// doughnut has its own number: the second one served flies to `doughnutplate2_doughnut2`.
void Frying::MoveDoughnuts(NodeRef doughnut, NodeRef target) {
  const bool isServed = target->name == "doughnutplate2";
  if (!isServed && target->name != "bucket1") return;
  view->TakeFromHand(doughnut);
  StartRoutine(isServed ? Serve(doughnut, ++MoveDoughnutsIndex) : Bin(doughnut, ++movebucket1Index));
}

Routine Frying::Carry(NodeRef doughnut, std::string place) {
  BlockLayer::Show();
  co_await Move(doughnut, view->Get(place)->Position(), 0.2f);
  BlockLayer::Remove();
  doughnut->SetActive(false);
}

Routine Frying::Serve(NodeRef doughnut, int count) {
  const std::string served = fmt::format("doughnutplate2_doughnut{}", count);
  // The erase needs a match, as `find` must not give the end. `ListDoughnuts` at the start of the
  // run has put every doughnut in.
  doughnutList.erase(std::ranges::find(doughnutList, doughnut));
  co_await Carry(doughnut, served);
  view->PlayRandomSmallParticle(served);
  view->VoSound("bounce", 0.25f);
  view->JumpTwo(view->Get(served, true), 0.5f, 2, 0.5f);
  view->Nudge("doughnutplate2", 0.05f);
  if (count < kBatch) co_return;
  MoveDoughnutsIndex = 0;
  isdoughnutplate2 = true;
}

Routine Frying::Bin(NodeRef doughnut, int count) {
  co_await Carry(doughnut, "bucket1pos");
  // Already hidden by `Carry`, the doughnut goes back to its place in the fryer, where the next
  // run shows it again.
  doughnut->SetPosition(view->Get(doughnut->name + "pos")->Position());
  view->VoSound("drop_fruit");
  view->Nudge("bucket1", 0.05f);
  if (count == kBatch) co_await ClearBurntBatch();
}

// Makes everything ready for another run: zone flags down, frying looks transparent, bin count at
// 0. The flag comes last, because it releases `MakeOilRed`, which starts that run.
Routine Frying::ClearBurntBatch() {
  isendinggreen = isendingryellow = false;
  for (NodeRef look : FryingLooks()) Fade(look, 0, 0.01f);
  movebucket1Index = 0;
  Log("movebucket1Index == 3movebucket1Index == 3");
  co_await MoveX(view->Get("bucket1"), -5, 0.6f);
  view->_canGo = true;
}

COMPONENT(Frying, Component) {
  METHOD(OnDownoilbox_btn, FinishYellow, FinishGreen, FinishRed, MoveDoughnuts);
}

}  // namespace Level1
