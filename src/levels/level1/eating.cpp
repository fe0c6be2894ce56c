/*
 * Supplies one level's data and screens to the shared `TrayMeal` meal. The tables give the pieces,
 * their drops and what follows each one, while `MyEat` dresses the treat and sits down to the
 * meal. `LayTable` and `Serve` override the base's steps, and the two box handlers pass a piece's
 * index to `Feed`. The look of treat and plate comes from the choices kept in the sibling
 * `GameViewController`.
 */
#include "levels/level1/eating.h"

#include "engine/scene/wiring.h"
#include "painting/display_sprite_frames.h"
#include "painting/render_texture_painter.h"
#include "painting/rig_extensions.h"
#include "shell/audio_manager.h"

namespace Level1 {
namespace {

using Drop = TrayMeal::Drop;
using Then = TrayMeal::Then;

// All four drops use this same offset.
constexpr Vec3 kAtMouth(0, 0.3f, 0);

// The second picture is eaten first.
constexpr std::array kSecondPicture{
    Drop{"lv3_eat",
         "lv3_end",
         {"mood4"},
         {},
         kAtMouth,
         {"eat_1", "lv1eatpic2pos1"},
         0.4f,
         {},
         {Then::SamePiece}},
    Drop{"lv4_eat",
         "lv4_end",
         {"mood5", true},
         {},
         kAtMouth,
         {"eat_1", "lv1eatpic2pos2"},
         0.4f,
         {},
         {Then::OtherPiece, 3.2f, "eat2"}},
};
// Reached through `OtherPiece` in the last drop above. The whole meal therefore runs lv3, lv4,
// lv1, lv2, and the last of these ends it.
constexpr std::array kFirstPicture{
    Drop{"lv1_eat",
         "lv1_end",
         {"giggle_3"},
         {},
         kAtMouth,
         {"eat_1", "lv1eatpicboxpos1"},
         0.4f,
         {},
         {Then::SamePiece, 3.8f, nullptr, 4}},
    Drop{"lv2_eat",
         "lv2_end",
         {"mood3", true},
         {},
         kAtMouth,
         {"eat_1", "lv1eatpicboxpos2"},
         0.4f,
         {},
         {Then::EndOfMeal}},
};
// Listed first picture first, the reverse of `pieces` below, so an index into one does not fit the
// other.
constexpr std::array kPictures{"lv1eatpic", "lv1eatpic2"};

// The order of `pieces` sets the numbers given to `Offer` and `Feed`: 0 is the second picture's
// box, 1 the first's.
const TrayMeal::Tray kTray{
    .name = "lv1eatpicboxs",
    .mouth = "lv1eatmouth",
    .pieces = {{{"lv1eatpic2box", kSecondPicture}, {"lv1eatpicbox", kFirstPicture}}},
    .pictures = kPictures,
    .awayX = -7,
};

}  // namespace

BiteEating::BiteEating() : TrayMeal(kTray, {.bigParticleSound = false}) {}

Routine BiteEating::MyEat() {
  view->Hide({"makeuptable", "makeup"});
  DressTreat();
  co_await SitDown(view->eatPicPop);
}

// Reads the chosen indexes afresh at every call, so it has to run after the child has made the
// choices.
void BiteEating::DressTreat() {
  const auto level = Sibling<GameViewController>();
  const auto treat = view->Get<Rig>("lv1dec", true);
  treat->Show("color_0s", level->lv1onchangecolorIndex);
  treat->Show("plate_0s", level->lv1onchangeplateIndex);
  treat->Show("unicorn_0s", level->lv1onchangeunicornIndex);
}

// Trades the screen set up by `MyEat` for the table: the dressed treat and `eatPicPop` go off, the
// pictures, plate and eater come on.
void BiteEating::LayTable() {
  view->Show({"lv1eatpicboxs", "lv1eatpic2"});
  ShowChosenPlate("lv1eatpic_plate");
  view->eatPic->SetActive(true);
  view->eatPicPop->SetActive(false);
  view->Get("lv1dec", false);
  eater->GetNode()->SetActive(true);
  secondCanvas->ResetCanvas();
}

// The tray slides in and rests before `Offer`, so the first box is not on offer while it is still
// moving.
Routine BiteEating::Serve() {
  co_await MoveX(view->Get("lv1eatpicboxs"), 0, 0.6f);
  co_await Seconds(0.5f);
  view->VoSound("eat1");
  Offer(0);
}

// These indexes must match the order of `kTray.pieces`.
void BiteEating::Movelv1eatpic2box(NodeRef box, NodeRef mouth) { Feed(0, box, mouth); }
void BiteEating::Movelv1eatpicbox(NodeRef box, NodeRef mouth) { Feed(1, box, mouth); }

// Activates the node as well as setting its frame.
void BiteEating::ShowChosenPlate(const NodeOrName& plate) {
  view->Get<DisplaySpriteFrames>(plate, true)->displayIndex =
      Sibling<GameViewController>()->lv1onchangeplateIndex;
}

// The canvas names follow the order of eating: `firstCanvas` belongs to the second picture's box.
COMPONENT(BiteEating, TrayMeal) {
  wiring.Field("Lv1Eat", &BiteEating::eater);
  wiring.Field("painterCanvaslv1pic2box", &BiteEating::firstCanvas);
  wiring.Field("painterCanvaslv1box", &BiteEating::secondCanvas);
  METHOD(Movelv1eatpic2box, Movelv1eatpicbox);
}

}  // namespace Level1
