/*
 * Runs the meal: dresses the treat from the numbers chosen while decorating, has it photographed,
 * and feeds it to the girl piece by piece. The tables say what each drop on the mouth plays and
 * what follows it, and TrayMeal carries them out. The chain is two drops of the unicorn, then
 * three of the cup, the last of which ends the meal.
 */
#include "levels/level2/eating.h"

#include "engine/rig/rig.h"
#include "engine/scene/wiring.h"
#include "painting/render_texture_painter.h"
#include "shell/audio_manager.h"

namespace Level2 {
namespace {

using Drop = TrayMeal::Drop;
using Then = TrayMeal::Then;
using Space = TrayMeal::Space;

// One row per drop, in order: the first keeps the same piece in play, the second passes on to the
// other one.
constexpr std::array kUnicorn{
    Drop{"lv3_eat", "lv3_end", {"mood4"}, {}, {}, {"eat_1", "lv2eatpicpos1"}, 0.6f, {}, {Then::SamePiece}},
    Drop{"lv6_eat",
         "lv6_end",
         {.voice = "giggle_1", .bigParticle = true, .praise = true},
         {},
         {},
         {"eat_1", "lv2eatpicpos2"},
         0.6f,
         {},
         {Then::OtherPiece, 3.8f, "eat4"}},
};
// She tips the cup and drinks the milk first.
constexpr std::array kCup{
    Drop{"lv5_eat",
         "lv5_end",
         {.voice = "mood1", .wink = true},
         {Space::Local, 120},
         {1.2f, 0.9f, 0},
         {.voice = "eat_4", .layer = "lv2eatpic3"},
         0,
         {Space::Local, 0},
         {Then::SamePiece, 2.8f, "eat5"}},
    Drop{"lv2_eat",
         "lv2_end",
         {"mood3"},
         {},
         {0, 0.1f, 0},
         {"eat_5", "lv2eatpic2pos1"},
         0.4f,
         {},
         {Then::SamePiece}},
    Drop{"lv4_eat",
         "lv4_end",
         {"mood5", true},
         {},
         {0, 0.5f, 0},
         {"eat_5", "lv2eatpic2pos2"},
         0.4f,
         {Space::World, 0, 0.15f},
         {Then::EndOfMeal}},
};
constexpr std::array kPictures{"lv2eatpic", "lv2eatpic2", "lv2eatpic3"};
constexpr float kTrayX = -0.33f;

// A piece's position here is the number Feed takes: 0 for the unicorn's box, 1 for the cup's.
// Swapping the two would match drops with the wrong rows.
const TrayMeal::Tray kTray{
    .name = "lv2eatpicboxs",
    .mouth = "lv2eatmouth",
    .pieces = {{{"lv2eatpicbox", kUnicorn}, {"lv2eatpic2box", kCup}}},
    .pictures = kPictures,
    .layer = "lv2eatpic3",
    .layerScale = 0.9f,
    .comesBack = kTrayX,
    .chooserAfter = 2,
};

}  // namespace

Eating::Eating() : TrayMeal(kTray, {.bigParticleSound = true}) {}

Routine Eating::MyEat() {
  // The treat must wear its decorations and be visible before SitDown, which receives the object
  // that photographs it.
  DressTreat();
  view->Get("lv2dec", true);
  view->Get("makeup0", false);
  co_await SitDown(eatPicPop2);
}

void Eating::DressTreat() {
  const auto level = Sibling<GameViewController>();
  const auto treat = view->Get<Rig>("lv2dec");
  treat->Show("bottle_0s", level->lv2onchangebottleIndex);
  treat->Show("unicorn_0s", level->lv2onchangeunicornIndex);
  // Without sprinkles the stored number is ignored and the slot is set to -1, so none from an
  // earlier choice remain.
  if (level->isamsprinkle) {
    view->Get("lv2eatpic0", false);
    treat->Show("sprinkle_0s", level->lv3onchangeSprinkleIndex);
    return;
  }
  Log("isamsprinkle==falseisamsprinkle==falseisamsprinkle==falseisamsprinkle==false");
  view->Get("lv2eatpic0", true);
  treat->Show("sprinkle_0s", -1);
}

void Eating::LayTable() {
  view->Get("lv2eatpicbox", true);
  view->eatPic->SetActive(true);
  // Must be off by the time "lv2dec" is hidden, or it could photograph the place without the
  // treat.
  eatPicPop2->SetActive(false);
  view->Get("lv2dec", false);
  view->Show({"lv2eatpic3", "lv2eatpic2", "lv2eatpicboxs"});
  eater->GetNode()->SetActive(true);
  firstCanvas->ResetCanvas();
}

Routine Eating::Serve() {
  co_await Seconds(0.9f);
  view->VoSound("eat3");
  Offer(0);
}

void Eating::Movelv2eatpicbox(NodeRef g1, NodeRef g2) { Feed(0, g1, g2); }
void Eating::Movelv2eatpic2box(NodeRef g1, NodeRef g2) { Feed(1, g1, g2); }

COMPONENT(Eating, TrayMeal) {
  // The strings are the scene's names for these inherited fields and must match the scene, not the
  // members.
  wiring.Field("Lv2Eat", &Eating::eater);
  wiring.Field("painterCanvaslv2box", &Eating::firstCanvas);
  wiring.Field("painterCanvaslv2pic2box", &Eating::secondCanvas);
  FIELD(eatPicPop2);
  METHOD(Movelv2eatpicbox, Movelv2eatpic2box);
}

}  // namespace Level2
