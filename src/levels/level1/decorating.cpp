/*
 * Carries out the child's picks of glaze, plate and unicorn on the decorated doughnut. Each
 * handler opens with BeginPick, stores the index it returns in the level's controller, where the
 * chooser later reads the colour, and closes with EndPick once its animation has run. Index 0 is
 * the plain choice and skips the animation. Foresee is called earlier, by the end of the making,
 * and StartDec opens the pages.
 */
#include "levels/level1/decorating.h"

#include "engine/core/random.h"
#include "engine/render/particles.h"
#include "engine/rig/rig.h"
#include "engine/scene/scene.h"
#include "engine/scene/wiring.h"
#include "engine/ui/foresight.h"
#include "levels/level1/game_view_controller.h"
#include "painting/display_sprite_frames.h"

namespace Level1 {

// The slots' pieces come with the picks, each foreseen as it is picked; the bare plate comes with the
// doughnut.
void Decorating::Foresee() {
  const NodeRef treat = Treat()->GetNode();
  ForeseePictures(treat->Find("lv1dec_base"));
  ForeseePictures(view->Get("plate_0s")->Child(0));
  for (NodeRef part : treat->Find("lv1dec_lid")->Children()) {
    if (!part->Get<Slot>()) ForeseePictures(part);
  }
}

void Decorating::StartDec() {
  view->ExChangeBG(1);
  Open();
  Level()->ColorEat = FindNode("Canvas")->Find("ColorEat");
}

Routine Decorating::OnChangeColor(NodeRef icon) {
  const int color = Level()->lv1onchangecolorIndex = BeginPick(icon);
  // All glazes shrink to nothing first, so that the picked one can grow. For colour 3, child 3
  // goes from 0 to 1.2 within a second; for colour 0 nothing is poured and the pick ends at once.
  for (NodeRef glaze : view->Get("color_0s")->Children()) glaze->SetLocalScale(0);
  Treat()->Show("color_0s", color);
  if (color != 0) co_await PourGlaze(color);
  EndPick(color);
}

Routine Decorating::PourGlaze(int color) {
  view->VoSound("magic_color");
  view->Get<Particles>("cake_p")->Play();
  co_await Scale(view->Get("color_0s")->Child(color), 1.2f, 1);
}

Routine Decorating::OnChangePlate(NodeRef icon) {
  const int plate = Level()->lv1onchangeplateIndex = BeginPick(icon);
  view->Get<DisplaySpriteFrames>("lv1eatpic_plate")->displayIndex = plate;
  if (plate != 0) co_await SwapPlate(plate);
  Treat()->Show("plate_0s", plate);
  EndPick(plate);
}

// "lv1dec_plate" stands in for the new plate on its way, while the slot still carries the old one off.
Routine Decorating::SwapPlate(int plate) {
  ForeseePictures(view->Get("plate_0s")->Child(plate));
  view->VoSound("magic_glitter");
  view->PlayBigParticle("par188_1", {-2.2f, 0.35f}, false);
  view->Get<DisplaySpriteFrames>("lv1dec_plate")->displayIndex = plate;
  StartRoutine(SlideOldPlateOut());
  // The old plate needs 0.8 s to leave. The new one starts 0.4 s later and travels 0.6 s, so it
  // arrives after about 1 s, when the slot has already been hidden and put back home, ready to be
  // shown again below.
  co_await Seconds(0.4f);
  view->VoSound("mould_in");
  co_await MoveX(view->Get("lv1dec_plate", true), -0.08f, 0.6f);
  MoveX(view->Get("lv1dec_plate", false), -8, 0.01f);
  view->Get("plate_0s", true)->Get<Slot>()->SetEnabled(true);
  view->RotateMa("lv1dec", 2);
  view->Get<Particles>("creamPar")->Play();
}

Routine Decorating::SlideOldPlateOut() {
  const NodeRef slot = view->Get("plate_0s");
  // Kept as a local position, since the doughnut may still be wobbling from the pick before.
  const Vec3 home = slot->LocalPosition();
  slot->Get<Slot>()->SetEnabled(false);
  co_await MoveX(slot, 7, 0.8f);
  // Hidden before it goes home, or the old plate would show there again while the new one is still
  // arriving.
  slot->SetActive(false);
  slot->SetLocalPosition(home);
}

void Decorating::OnChangeUnicorn(NodeRef icon) {
  const int unicorn = Level()->lv1onchangeunicornIndex = BeginPick(icon);
  view->Get("lv1dec_horn", unicorn == 0);
  Treat()->Show("unicorn_0s", unicorn);
  // The bare horn needs no animation, so its pick ends here. For a unicorn, EndPick waits for
  // OnUnicornPlaced.
  unicorn == 0 ? EndPick(unicorn) : PutUnicornOn(unicorn);
}

void Decorating::PutUnicornOn(int unicorn) {
  view->Get("hand_1", true);
  view->VoSound("drop_fruit", 0.45f);
  // The index is captured by value, because the callback runs after this method has returned.
  Treat()->Play("animation", {.fade = 0, .onEnd = Bind([this, unicorn] { OnUnicornPlaced(unicorn); })});
}

void Decorating::OnUnicornPlaced(int unicorn) {
  Treat()->Stop();
  view->Get("hand_1", false);
  EndPick(unicorn);
  view->PlayBigParticle(fmt::format("uptar{}", Random().Range(2, 11)), {0, 0});
}

// The name is taken by value since it is read after the wait. The glitter is hidden as it is
// looked up, so its move to the parking place is not seen.
Routine Decorating::ParkGlitter(std::string name, float delay) {
  co_await Seconds(delay);
  MoveLocal(view->Get(name, false), Vec3(2.295f, 3.11f, 3), 0.1f);
}

Ref<GameViewController> Decorating::Level() const { return Sibling<GameViewController>(); }

COMPONENT(Decorating, DecorationPages) {
  METHOD(OnChangeColor, OnChangePlate, OnChangeUnicorn, PauseGillterp, PauseGillterp2);
}

}  // namespace Level1
