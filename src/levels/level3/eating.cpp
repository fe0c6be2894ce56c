/*
 * Sets up the level's meal: tables describe how the mascara and the glass are eaten, and TrayMeal
 * does the feeding from them. MyEat dresses the treat with the child's picks, locks both boxes and
 * sits the eater down; LayTable swaps the treat for the tray and the eater, and Serve slides the
 * tray in and offers the first box. Box numbers 0 and 1 mean the same thing in the tables, in
 * Offer and in Feed.
 */
#include "levels/level3/eating.h"

#include "engine/rig/rig.h"
#include "engine/scene/wiring.h"
#include "levels/level3/game_view_controller.h"
#include "painting/render_texture_painter.h"
#include "shell/audio_manager.h"

namespace Level3 {
namespace {

using Drop = TrayMeal::Drop;
using Then = TrayMeal::Then;
using Space = TrayMeal::Space;

// Brings a piece back to angle 0 in world space, whatever the tilt of its parent.
constexpr TrayMeal::Turn kUpright{Space::World, 0, 0.15f};
constexpr TrayMeal::Reaction kDelighted{.voice = "mood1", .bigParticle = true, .wink = true};

// She bites the candy mascara lying on its side, twice.
constexpr std::array kMascara{
    Drop{"lv6_eat",
         "lv6_end",
         {"giggle_1"},
         {Space::World, 90},
         {},
         {"eat_1", "lv3eatpicpos1"},
         0.75f,
         kUpright,
         {Then::SamePiece, 3.8f, nullptr, 4}},
    Drop{"lv5_eat",
         "lv5_end",
         kDelighted,
         {Space::World, 90},
         {},
         {"eat_1", "lv3eatpicpos2"},
         0.75f,
         kUpright,
         {Then::OtherPiece, 3.8f, "drink1"}},
};
// She tips the glass and drinks the milk first, then bites the little mascara in it.
constexpr std::array kGlass{
    Drop{"lv4_eat",
         "lv4_end",
         {"mood5"},
         {Space::Local, 25},
         {1.79f, -0.42f, 0},
         {.voice = "drink_1", .layer = "lv3eatpic3"},
         0,
         {Space::Local, 0},
         {Then::SamePiece, 3.8f, "eat7"}},
    Drop{"lv3_eat",
         "lv3_end",
         {"mood4"},
         {Space::Local, 90},
         {0, 0.2f, 0},
         {"eat_5", "lv3eatpic2pos1"},
         0.75f,
         kUpright,
         {Then::SamePiece}},
    Drop{"lv5_eat",
         "lv5_end",
         kDelighted,
         {Space::Local, 90},
         {-0.6f, 0.2f, 0},
         {"eat_5", "lv3eatpic2pos2"},
         0.75f,
         kUpright,
         {Then::EndOfMeal}},
};
constexpr std::array kPictures{"lv3eatpic", "lv3eatpic2", "strawberry_milk"};
// Order matters: the first box carries the mascara and the second the glass, and LayTable and
// MealOver rely on the first being the mascara's.
constexpr std::array kBoxes{"lv3eatpicbox", "lv3eatpic2box"};
constexpr float kTrayX = -0.33f;

// The position in pieces is the number that Offer and Feed take, so reordering the pairs means
// changing those calls too.
const TrayMeal::Tray kTray{
    .name = "lv3eatpicboxs",
    .mouth = "lv3eatmouth",
    .pieces = {{{kBoxes[0], kMascara}, {kBoxes[1], kGlass}}},
    .pictures = kPictures,
    .layer = "lv3eatpic3",
    .layerScale = 0.8f,
};

}  // namespace

Eating::Eating() : TrayMeal(kTray, {.bigParticleSound = true}) {}

Routine Eating::MyEat() {
  // Dressed before it is switched on below, so the treat appears with the child's choices already
  // in place.
  DressTreat();
  // The tray waits off screen with the first box open since the last meal: neither may be taken before it
  // has come in.
  for (const char* box : kBoxes) view->ClearSpriteDragAndCollider(box);
  view->Get("lv3dec", true);
  view->Get("makeup", false);
  co_await SitDown(view->eatPicPop);
}

// Copies the brush, colour and horn numbers that Decorating stored in the controller onto the
// treat's rig. The slot names must match those the decorating pages use, or the meal would show
// another treat.
void Eating::DressTreat() {
  const auto level = Sibling<GameViewController>();
  const auto treat = view->Get<Rig>("lv3dec");
  treat->Show("brush_0s", level->lv3onchangebrushIndex);
  treat->Show("color_0s", level->lv3onchangecolorIndex);
  treat->Show("horn_0s", level->lv3onchangehornIndex);
}

// The dressed treat that MyEat showed goes away here, as the tray's pictures take over. Only the
// first canvas is reset in this step.
void Eating::LayTable() {
  view->Get(kBoxes[0], true);
  view->eatPic->SetActive(true);
  view->eatPicPop->SetActive(false);
  view->Get("lv3dec", false);
  view->Show({"lv3eatpic2", "lv3eatpic3", "lv3eatpicboxs"});
  eater->GetNode()->SetActive(true);
  firstCanvas->ResetCanvas();
}

Routine Eating::Serve() {
  MoveX(view->Get("lv3eatpicboxs"), kTrayX, 0.6f);
  // The slide takes 0.6 seconds, so the tray has rested for 0.3 when the voice starts and the
  // first box is offered.
  co_await Seconds(0.9f);
  view->VoSound("eat6");
  Offer(0);
}

// Leaves the mascara's box free to drag after the meal, which is why MyEat has to lock it again
// before the next one.
void Eating::MealOver() { view->OpenSpriteDragAndCollider(kBoxes[0]); }

// The handlers differ only in the piece number: 0 feeds from kMascara, 1 from kGlass.
void Eating::Movelv3eatpicbox(NodeRef g1, NodeRef g2) { Feed(0, g1, g2); }
void Eating::Movelv3eatpic2box(NodeRef g1, NodeRef g2) { Feed(1, g1, g2); }

COMPONENT(Eating, TrayMeal) {
  // The names in quotes are the keys the scene's data uses for these members, so they stay as they
  // are even if a member is renamed.
  wiring.Field("Lv3Eat", &Eating::eater);
  wiring.Field("painterCanvaslv3box", &Eating::firstCanvas);
  wiring.Field("painterCanvaslv2box", &Eating::secondCanvas);
  METHOD(Movelv3eatpicbox, Movelv3eatpic2box);
}

}  // namespace Level3
