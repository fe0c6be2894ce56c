#include "levels/level7/bowl.h"

#include <array>

#include "engine/scene/wiring.h"
#include "input/sprite_touch.h"
#include "levels/common/held_stir.h"

namespace Level7 {

/// How one thing pours into the bowl: its child 0 is what it holds, and child 1 the stream.
struct Pouring {
  const char* anchor;  ///< The pouring point is reckoned from here,
  Vec3 offset;         ///< plus this.
  float tilt;          ///< The angle it pours at.
  const char* poured;  ///< What grows in the bowl.
  float seconds;
  std::array<float, 2> soundsAt;  ///< When its sound plays; a second time below 0 is none.
  const char* sound;
  Vec2 sway;  ///< To and fro in three legs while it pours.
  const char* particle;
};

namespace {

constexpr const char* kBowl = "1bowl_2";

const Pouring kAlmondMeal{kBowl,   {-0.2f, 2.2f, -0.1f}, 105,       "1almondmeal_5", 2.4f,
                          {0, -1}, "add_powder",         {1.5f, 0}, "uptar6"};
const Pouring kSugar{"1sugar_3", {0.6f, 1.2f, -0.1f}, 100,       "1sugar_3", 1.8f,
                     {0, 0.7f},  "add_sugar",         {0, 0.5f}, "uptar5"};
const Pouring kEggWhites{"1eggwhite_2", {0.6f, 1.2f, -0.1f}, 95,        "1eggwhite_2", 1.8f,
                         {0, 0.8f},     "pour_batter",       {0, 0.5f}, "uptar4"};

// The stirs. Their handlers: MoveIn, Drop and MoveOut, followed by stir1mix, stir1mix2 and Sti2two.
constexpr std::array kFirstStirring{"1sti_1", "1almondmeal_5", "1sugar_3"};
constexpr std::array kEggStirring{"1sti_2", "1eggwhite_2"};
constexpr std::array kSmoothing{"1sti_4"};
const StirPhase kFirstStir{"stir1mix", kFirstStirring, "stir1mix_p"};
const StirPhase kEggStir{"stir2mix", kEggStirring, "stir2mix_p"};
const StirPhase kSmoothStir{"stir2mix", kSmoothing, "stir2mix_p", false};

}  // namespace

Routine Bowl::MakeBowl() {
  view->ExChangeBG(0, -1);
  co_await Seconds(0.5f);
  co_await view->ObsDomoveInAndWait(kBowl);
  co_await Seconds(0.2f);

  co_await view->ObsDomoveInAndWait("almondmeal_1");
  view->ShowMoveHand("almondmeal_1doorp1", "almondmeal_1doorp2");
  view->OpenSpriteTouchAndCollider("almondmeal_1door");
  view->Get<SpriteTouch>("almondmeal_1door")->onDown.Add(Bind(&Bowl::OnDownalmondmeal_1door));
  co_await view->CanGo();
  view->VoSound("101");
  co_await Seconds(0.5f);
  view->OfferDrag("almondmeal_1", kBowl).OnHoverEnterEvent.Add(Bind(&Bowl::Movealmondmeal_1));
  co_await view->CanGo();
  co_await Seconds(0.5f);

  view->VoSound("102");
  co_await view->ObsDomoveInAndWait("sugart");
  view->OfferDrag("sugart", kBowl, "sugart", "1sugar_3").OnHoverEnterEvent.Add(Bind(&Bowl::Movesugart));
  co_await view->CanGo();
  co_await Seconds(0.5f);

  view->VoSound("104");
  co_await view->ObsDomoveInAndWait("stir1mix");
  HeldStir::Offer(*view, kFirstStir, kBowl, "stir1mix", "1sugar_3");
  co_await view->CanGo();
  co_await Seconds(0.5f);

  view->VoSound("103");
  co_await view->ObsDomoveInAndWait("eggbowl");
  view->OfferDrag("eggbowl", kBowl).OnHoverEnterEvent.Add(Bind(&Bowl::Moveeggbowl));
  co_await view->CanGo();
  co_await Seconds(0.5f);

  co_await view->ObsDomoveInAndWait("stir2mix");
  HeldStir::Offer(*view, kEggStir, kBowl, "stir2mix", "1sugar_3");
  view->VoSound("104");
  co_await view->CanGo();
  co_await Seconds(0.5f);

  view->RotateMa(kBowl, 5);
  view->VoSound("130");
  view->StepEndAnimation22(kBowl, 1);
  view->PlayBigParticle("Ps", Vec3(0), true, "magic/star3");
  co_await Seconds(1.5f);
  co_await view->NextTappedAfterShowcase(kBowl);
}

void Bowl::OnDownalmondmeal_1door() { StartRoutine(OpenLid()); }

Routine Bowl::OpenLid() {
  const NodeRef lid = view->Get("almondmeal_1door");
  view->VoSound("lid_turn");
  view->HideMoveHand();
  view->ClearSpriteTouchAndCollider(lid);
  view->RotateMa(lid, 5);
  co_await Seconds(0.6f);
  co_await MoveLocalY(lid, 1.91f, 0.4f);
  view->PlayRandomSmallParticle("almondmeal_1door");
  co_await Seconds(0.65f);
  view->_canGo = true;
  co_await MoveLocalX(lid, 8, 1.2f);
  lid->SetActive(false);
}

void Bowl::Movealmondmeal_1(NodeRef jar, NodeRef /*bowl*/) { StartRoutine(Pour(kAlmondMeal, jar)); }
void Bowl::Movesugart(NodeRef sugar, NodeRef /*bowl*/) { StartRoutine(Pour(kSugar, sugar)); }
void Bowl::Moveeggbowl(NodeRef eggs, NodeRef /*bowl*/) { StartRoutine(Pour(kEggWhites, eggs)); }

Routine Bowl::Pour(const Pouring& pouring, NodeRef item) {
  view->TakeFromHand(item);
  RotateLocal(item, pouring.tilt, 0.2f);
  co_await Move(item, view->Get(pouring.anchor)->Position() + pouring.offset, 0.2f);

  const NodeRef stream = item->Child(1);
  stream->SetActive(true);
  Scale(item->Child(0), 0, pouring.seconds);
  Scale(view->Get(pouring.poured), 1, pouring.seconds);
  for (const float at : pouring.soundsAt) {
    if (at >= 0) view->VoSound(pouring.sound, at);
  }
  constexpr int kLegs = 3;
  co_await MoveLocal(item, Vec2(item->LocalPosition()) + pouring.sway, pouring.seconds / kLegs).Yoyo(kLegs);

  view->RotateMa(kBowl, 8);
  view->PlayBigParticle(pouring.particle, kBowl);
  stream->SetActive(false);
  co_await RotateLocal(item, 0, 0.2f);
  view->_canGo = true;
  view->ToolJumpAway(item, {}, 0.3f, 0.4f);
}

void Bowl::Finishistir1mix() {
  HeldStir::End(*view, kFirstStir);
  StirDone("stir1mix");
}

void Bowl::Finishistir1mix22() { HeldStir::Switch(*view, kEggStir, kSmoothStir); }

void Bowl::Finishistir1mix2() {
  HeldStir::End(*view, kSmoothStir);
  StirDone("stir2mix");
}

void Bowl::StirDone(const char* stirrer) {
  view->ToolJumpAway(stirrer, {}, 0.3f, 0.4f);
  view->JumpTwo(kBowl, 0.8f, 2, 0.6f);
  view->_canGo = true;
  view->PlayBigParticle("upStar_1", Vec3(0, -1, 0));
}

COMPONENT(Bowl, Component) {
  METHOD(OnDownalmondmeal_1door, Movealmondmeal_1, Movesugart, Moveeggbowl, Finishistir1mix,
         Finishistir1mix22, Finishistir1mix2);
}

}  // namespace Level7
