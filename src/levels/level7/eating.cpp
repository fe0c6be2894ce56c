/*
 * Runs the meal that ends the level, from laying the decorated stand on the table to serving
 * macarons over and over. MyEat dresses the stand, waits for the table to be set, then has
 * ServeFirst list the macarons and open their boxes. A box dragged to the mouth arrives by name at
 * Moveeatcake, which looks up its row in kMacarons and hands the bite to the shared ending. The
 * list in GameViewController drives the guiding hand; OnDownGillterbtn refills the boxes but not
 * the list, so later servings go without the hand.
 */
#include "levels/level7/eating.h"

#include <array>

#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "engine/rig/rig.h"
#include "engine/rig/slot.h"
#include "engine/scene/wiring.h"
#include "level_framework/base_view.h"
#include "levels/level7/game_view_controller.h"

namespace Level7 {

namespace {

// Sizes the table, the serving and the run of bound method names alike, so the rows of kMacarons
// must stay in step with it.
constexpr int kBoxes = 6;

/// The six boxes on the stand, red to purple: macaron i is a photo of shell slot i on the decorated stand.
// clang-format off
const std::array<EatAgainEnding::Box, kBoxes> kMacarons{{
    {"eatcake1box", "eatPic11", {0.8f, 0, 0},      {"lv3_eat", "giggle1", "lv3_end", "complete1"},   "eatcake1boxpos0"},
    {"eatcake2box", "eatPic22", {0.2f, -1.3f, 0},  {"lv5_eat", "giggle2", "lv5_end", "complete2"},   "eatcake2boxpos0"},
    {"eatcake3box", "eatPic33", {0.1f, -0.15f, 0}, {"lv2_eat2", "giggle3", "lv2_end2", "complete3"}, "eatcake3boxpos0"},
    {"eatcake4box", "eatPic44", {-0.7f, 0, 0},     {"lv1_eat", "giggle1", "lv1_end", "complete1"},   "eatcake4boxpos0"},
    {"eatcake5box", "eatPic55", {0.5f, -0.7f, 0},  {"lv6_eat", "giggle2", "lv6_end", "complete2"},   "eatcake5boxpos0"},
    {"eatcake6box", "eatPic66", {-0.2f, -0.6f, 0}, {"lv6_eat", "giggle3", "lv6_end", "complete3"},   "eatcake6boxpos0"},
}};
// clang-format on

/// What of the decorated stand is served with the macarons: the stand, and the toppings on either side of it.
/// The topping on the top macaron is in its photo.
constexpr std::array kServedSlots{"stand_1", "others2_0", "others3_0"};

constexpr float kBoxesOpenAfter = 0.4f;
constexpr float kStandBackSeconds = 0.6f;
constexpr float kRefillSeconds = 0.5f;
// Counted from the tap, not from the stand's arrival: 0.6 s of sliding and 0.5 s of growing make
// 1.1 s, so the boxes open 0.1 s after the macarons are full size. Lengthen either of those and
// this must grow too.
constexpr float kBoxesOpenAgainAfter = 1.2f;

}  // namespace

// The plate named here is the node that OnDownGillterbtn slides back to x 0, so the two names must
// agree.
const EatAgainEnding::Options Eating::kMeal{.passSize = kBoxes,
                                            .openedButtons = {"gillterbtn"},
                                            .closedButtons = {"colorbtn", "gillterbtn", "brushbtn"},
                                            .plate = "eatstandbox",
                                            .plateAwayX = -6.5f,
                                            .diner = "lv7eat",
                                            .marksThreeLevel = true};

Eating::Eating() : EatAgainEnding(kMeal) {}

// The decorated stand is read first and hidden only after the table is set, because the served
// stand is copied from it.
Routine Eating::MyEat() {
  ServeOnTheStand();
  co_await SetTheTable();
  view->Show({"eatPic44", "eatPic55", "eatPic66", "eatPic77"});
  // Started without being awaited, so the girl appears at once while the boxes stay shut for
  // another 0.4 s.
  StartRoutine(BaseView::DelayCallBack(kBoxesOpenAfter, Bind(&Eating::ServeFirst)));
  view->Show({"lv7eat"});
  view->Hide({"lv7dec"});
  view->Show({"eatmouth"});
  if (Lv7Eat) Lv7Eat->Loop("standby");
}

// With no decorated stand, or no rig on it, this returns early and the table keeps the look the
// scene gave it. Past that check, the stand and the back of the first box must exist, since they
// are used unchecked.
void Eating::ServeOnTheStand() {
  const NodeRef decorated = view->Get("lv7dec");
  const auto rig = decorated ? decorated->Get<Rig>() : Ref<Rig>{};
  if (!rig) return;
  const NodeRef table = view->Get("eatstandbox");
  const NodeRef stand = table->Find("eatstand");
  const auto behindTheBoxes = table->FindDeep("eatcake1box_back")->Get<Sprite>();
  for (const char* slot : kServedSlots) Wear(rig->FindSlot(slot), stand, *behindTheBoxes);
}

// The macarons are appended without clearing the list, so this is meant to run once a level.
// Listing comes before opening, so that the first drop already finds its macaron in the list.
void Eating::ServeFirst() {
  auto& eatcakeList = Sibling<GameViewController>()->eatcakeList;
  for (const EatAgainEnding::Box& macaron : kMacarons) eatcakeList.push_back(view->Get(macaron.treat));
  OpenBoxes();
  view->VoSound("eat10");
}

// Boxes count from 1 and rows from 0, so box 3 takes row 2; a number outside 1 to 6 throws from
// at(). The dragged node is ignored because the row already names everything needed.
void Eating::Moveeatcake(int box, NodeRef /*g1*/, NodeRef g2) {
  const EatAgainEnding::Box& macaron = kMacarons.at(box - 1);
  ++eatIndex;
  auto& eatcakeList = Sibling<GameViewController>()->eatcakeList;
  // From the second serving on the list is already empty, and this erases nothing.
  std::erase(eatcakeList, view->Get(macaron.treat));
  EatBox(Lv7Eat, macaron, g2, "eat_cake", Bind([this] {
           // Only the first serving shows the way to the next macaron.
           const auto& left = Sibling<GameViewController>()->eatcakeList;
           // The list is read when this callback runs, not when the box was dropped, so a macaron
           // taken in between is not pointed at.
           if (!left.empty()) view->ShowMoveHand(left.front(), "eatmouth", 0.5f);
         }));
}

void Eating::OnDownGillterbtn() {
  view->ClearNextBtn();
  CloseBtns();
  // The last box may have come back while the stand was leaving; each box rests on its marker again.
  for (const EatAgainEnding::Box& macaron : kMacarons)
    view->Get(macaron.box)->SetLocalPosition(view->Get(macaron.marker)->LocalPosition());
  // The macarons grow back in the completion callback, so they fill the boxes only once the stand
  // has arrived.
  view->MyDoLocalMoveX("eatstandbox", 0, kStandBackSeconds).OnComplete(Bind([this] {
    view->VoSound("magic14");
    view->Get<Particles>("cakeup_p")->Play();
    view->VoSound("magic10");
    for (const EatAgainEnding::Box& macaron : kMacarons)
      view->MyDOScale(macaron.treat, 1, kRefillSeconds, true);
  }));
  StartRoutine(BaseView::DelayCallBack(kBoxesOpenAgainAfter, Bind(&Eating::OpenBoxes)));
}

void Eating::OpenBoxes() {
  for (const EatAgainEnding::Box& macaron : kMacarons) view->OpenSpriteDragAndCollider(macaron.box);
}

void Eating::PauseGillterp() { Log("PauseGillterpPauseGillterp"); }

COMPONENT(Eating, EatAgainEnding) {
  FIELD(Lv7Eat);
  METHOD(OnDownGillterbtn, PauseGillterp, PauseGillterp2);
  for (int box = 1; box <= kBoxes; ++box) {
    // Each handler captures its number by value; a reference to the loop variable would dangle by
    // the time a box is dropped.
    wiring.Method(fmt::format("Moveeatcake{}box", box),
                  [box](Eating& eating, NodeRef g1, NodeRef g2) { eating.Moveeatcake(box, g1, g2); });
  }
}

}  // namespace Level7
