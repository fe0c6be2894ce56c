/*
 * Serves the finished drink and lets it be filled again. MyEat dresses the cup from the choices
 * kept in CrossLevelState, sets the table and opens the cup for dragging. When the cup reaches the
 * mouth, Moveeatbox1 plays the drinking, empties the cup and sends it off. The refill button then
 * brings the same cup back full and opens the drag again, which leads to Moveeatbox1 once more.
 */
#include "levels/level5/drinking.h"

#include "engine/render/particles.h"
#include "engine/scene/wiring.h"
#include "engine/ui/button.h"
#include "input/sprite_drag_hover_listener.h"
#include "painting/display_sprite_frames.h"
#include "painting/rig_extensions.h"
#include "shell/block_layer.h"

namespace Level5 {

using GameUtils::SpineExtensions::PlayAnimation;

namespace {

/// From the cup's node to the tip of its straw.
const Vec3 kStrawTip(0.65f, 1.15f, 0);
// Waited only when isrestart is set; otherwise Moveeatbox1 just raises eatIndex and returns.
constexpr float kLaterOfferDelay = 1.6f;

/// The display of icon n is n - 1, and that of the "none" icon the first.
int DisplayOf(int icon) { return std::max(icon - 1, 0); }

}  // namespace

const EatAgainEnding::Options Drinking::kMeal{.passSize = 1,
                                              .countAfterPass = 2,
                                              .offerDelay = 2,
                                              .openedButtons = {"gillterbtn"},
                                              .closedButtons = {"gillterbtn"},
                                              .diner = "lv5eat"};

Drinking::Drinking() : EatAgainEnding(kMeal) {}

Routine Drinking::MyEat() {
  DressCup();
  co_await SetTheTable();
  StartRoutine(BaseView::DelayCallBack(0.6f, Bind([] { BaseGameViewController::PlayVoName("vocal/eat6"); })));
  view->AddSpriteDragToolTarget("eatbox1", "eatmouth")
      ->callBack.OnHoverEnterEvent.Add(BindRoutine(&Drinking::Moveeatbox1));
  view->Get("lv5eat", true);
  PlayAnimation(Lv5Eat, "standby", true);
  view->Get("lv5dec", false);
  view->Get("eatmouth", true);
  // Opened last, when the hover listener is in place and the girl and her mouth are active, so an
  // early drag can't be missed.
  view->OpenSpriteDragAndCollider("eatbox1");
}

void Drinking::DressCup() {
  // The refill button shows the same cup, straw and flavour.
  for (const char* cup : {"eatbox1_cup", "gillterbtn_cupcup"})
    view->Get<DisplaySpriteFrames>(cup)->displayIndex = DisplayOf(CrossLevelState::Lv3BrushIndex);
  for (const char* straw : {"eatbox1_straw", "gillterbtn_straw"})
    view->Get<DisplaySpriteFrames>(straw)->displayIndex = DisplayOf(CrossLevelState::Lv1BrushIndex);
  for (const char* slush : {"eatbox1_slush", "gillterbtn_jug", "gillterbtn_slush"})
    view->Get<DisplaySpriteFrames>(slush)->displayIndex = DisplayOf(CrossLevelState::Lv3PlateIndex);
}

Routine Drinking::Moveeatbox1(NodeRef g1, NodeRef g2) {
  view->VoSound("drink_juice");
  // Stays up through the whole drink; Swallowed takes it down when the closing animation ends.
  BlockLayer::Show();
  view->TakeFromHand(g1);
  view->Get("eatbox1_p", false);
  PlayAnimation(Lv5Eat, "lv2_eat1", Bind(&Drinking::Swallowed));
  // Takes the offset off the mouth's position so that the straw's tip meets it, and not the cup's
  // node. For a mouth at (1, 2, 0) the cup goes to (0.35, 0.85, 0).
  co_await Move(g1, g2->Position() - kStrawTip, 0.1f);
  co_await Scale(view->Get("eatPic33"), 0.0f, 3);
  // Its mat leaves the table with it, and comes back with a refill.
  view->ObMoveAway(view->eatPic3);
  co_await MoveLocalX(g1, 7.5f, 0.5f);
  g1->SetActive(false);
  // The cup goes back to its start while hidden, so the refill only has to switch it on.
  Move(g1, view->Get("eatbox1pos0")->Position(), 0.1f);
  if (!isrestart) {
    ++eatIndex;
    co_return;
  }
  co_await Seconds(kLaterOfferDelay);
  OfferAgain();
}

void Drinking::Swallowed() {
  PlayBigParticle();
  view->VoSound("giggle1");
  // The animations are chained by their end callbacks: drinking, then this one, then the looping
  // standby.
  PlayAnimation(Lv5Eat, "lv2_end1", Bind([this] {
                  BlockLayer::Remove();
                  view->VoSound("complete1");
                  PlayAnimation(Lv5Eat, "standby", true);
                }));
}

void Drinking::ListenToButtons() {
  view->Get<Button>("gillterbtn")->onClick.Add(BindRoutine(&Drinking::OnDownGillterbtn));
}

Routine Drinking::OnDownGillterbtn() {
  view->ClearNextBtn();
  // Closed before the first wait, so a second tap can't start another refill during this one.
  CloseBtns();
  view->eatPic3->SetActive(true);
  view->Get("eatbox1", true);
  view->VoSound("add_slush");
  view->Get<Particles>("slushp")->Play();
  co_await Scale(view->Get("eatPic33"), 1.0f, 1);
  co_await Seconds(1.4f);
  view->Get("eatbox1_p", true);
  view->ShowMoveHand("eatbox1", "eatmouth");
  // The drag opens 2.4 seconds after the tap: 1 for the slush to rise and 1.4 of rest. The
  // listener added in MyEat is still there; adding it again would run Moveeatbox1 twice for one
  // drink.
  view->OpenSpriteDragAndCollider("eatbox1");
}

COMPONENT(Drinking, EatAgainEnding) {
  FIELD(Lv5Eat);
  METHOD(Moveeatbox1, OnDownGillterbtn);
}

}  // namespace Level5
