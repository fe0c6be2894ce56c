/*
 * Runs a meal whose bites are counted in `eatIndex` by the level. `Update` polls that count, and
 * when it equals `passSize` it hands over to `MyReStart`, which clears the plate, tells the level
 * and, after a delay, offers Next and the serve-again buttons. A box is eaten along two paths at
 * once: `TakeBite` drives the eater's clips and words behind the touch blocker, while
 * `CarryToMouth` moves the box. Later helpings skip the first-pass work and come back through
 * `OfferAgain`.
 */
#include "levels/common/eat_again_ending.h"

#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "engine/rig/slot.h"
#include "engine/scene/scene.h"
#include "engine/scene/wiring.h"
#include "engine/storage/preferences.h"
#include "engine/ui/foresight.h"
#include "engine/ui/image.h"
#include "level_framework/base_game_ui_controller.h"
#include "levels/common/big_particles.h"
#include "levels/common/chew.h"
#include "levels/common/spin_buttons.h"
#include "shell/assets/sprite_loader.h"
#include "shell/block_layer.h"

namespace {

// Ten bites run through the words as 141 to 148, then 141 and 142, before the index wraps to 0 and
// 141 comes again.
constexpr int kWordsAfterBites = 8;
constexpr int kWordsCycle = 10;
constexpr int kMouthSparkles = 6;
constexpr float kPlateSeconds = 0.8f;
constexpr float kCarrySeconds = 0.1f;

}  // namespace

Routine EatAgainEnding::SetTheTable() {
  CrossLevelState::isOvenLevel = true;
  Preferences::SetInt("bool_isOvenLevel_isfalse", 0);
  Preferences::Save();
  if (options_.marksThreeLevel) CrossLevelState::isThreeLevel = true;
  Log("=====MyEat======");
  view->ui->HideBottomSecondBar(false);
  // The picture is replaced only if there is a path, a node, a loaded picture and an `Image` to
  // put it on; otherwise the node keeps what it shows.
  if (!ImageUrl.empty() && ColorEat) {
    const Picture picture = SpriteLoader::LoadSprite(ImageUrl);
    const auto image = ColorEat->Get<Image>();
    if (picture && image) image->SetPicture(picture);
  }
  view->eatPicPop->SetActive(true);
  co_await Seconds(0.2f);
  // The pictures are switched on while `eatPicPop` is still up, so there is no gap between the
  // two.
  if (options_.showsEatPics) {
    for (const NodeRef& picture : {view->eatPic, view->eatPic2, view->eatPic3}) picture->SetActive(true);
  }
  view->eatPicPop->SetActive(false);
}

void EatAgainEnding::Foresee() {
  if (options_.showsEatPics) {
    for (const NodeRef& picture : {view->eatPic, view->eatPic2, view->eatPic3}) ForeseePictures(picture);
  }
  // Looked up quietly: a meal need not have them all.
  for (const char* node : {options_.diner, options_.plate}) {
    if (node && view->dec) ForeseePictures(view->dec->FindDeep(node));
  }
}

void EatAgainEnding::PlayBigParticle() {
  VosoundEatOver();
  PlayNextBigParticle(*view, playbigIndex);
}

void EatAgainEnding::VosoundEatOver() {
  // The wrap is tested before use, so the index is 0 to 9 when the name is built: 9 % 8 + 1 gives
  // "142".
  if (vosoundEatOverIndex >= kWordsCycle) vosoundEatOverIndex = 0;
  view->VoSound(fmt::format("14{}", vosoundEatOverIndex % kWordsAfterBites + 1));
  ++vosoundEatOverIndex;
}

void EatAgainEnding::PlayeatmouseP() {
  const NodeRef mouth = view->Get("eatmouth");
  if (!mouth) return;
  // The bound shrinks with the node: a mouth with four children gives a bound of 4, so a child
  // past the last is not asked for.
  const int sparkle = Random().Range(0, std::min(kMouthSparkles, mouth->ChildCount()));
  if (const auto particles = mouth->Child(sparkle)->Get<Particles>()) particles->Play();
}

void EatAgainEnding::Serve(std::string_view voice, const NodeOrName& food) {
  view->VoSound(voice);
  PlayeatmouseP();
  view->TakeFromHand(food);
}

void EatAgainEnding::EatBox(Ref<Rig> eater, const Box& box, NodeRef mouth, std::string_view voice,
                            Action rested) {
  Serve(voice, box.box);
  TakeBite(eater, box.bite, std::move(rested));
  // Not awaited: the box travels while the eating clip is already under way, and `rested` depends
  // on the clips alone.
  StartRoutine(CarryToMouth(box, mouth));
}

// Both handlers hold `bite` by reference and run long after this returns, so a bite built on the
// caller's stack would dangle. `rested` is copied into its handler instead.
void EatAgainEnding::TakeBite(Ref<Rig> eater, const Bite& bite, Action rested) {
  BlockLayer::Show();
  const Action swallowed = Bind([this, &bite] {
    PlayBigParticle();
    view->VoSound(bite.afterEat);
  });
  const Action satisfied = Bind([this, &bite, rested] {
    view->VoSound(bite.atEnd);
    // The blocker goes before `rested` runs, so `rested` may start another bite, which puts up a
    // blocker of its own.
    BlockLayer::Remove();
    rested();
  });
  Chew(*this, eater, bite.eatClip, bite.endClip, swallowed, satisfied);
}

// `box` is a reference that is read again after the wait, so the row must outlive the routine.
Routine EatAgainEnding::CarryToMouth(const Box& box, NodeRef mouth) {
  const NodeRef node = view->Get(box.box);
  // Only the way in is awaited. The treat then shrinks to nothing as the box starts back, both
  // over the same 0.1 seconds.
  co_await Move(node, mouth->Position() + box.offset, kCarrySeconds);
  const NodeRef treat = view->Get(box.treat, false);
  Scale(treat, 0.0f, kCarrySeconds);
  Move(node, view->Get(box.marker)->Position(), kCarrySeconds);
}

bool EatAgainEnding::Wear(Ref<Slot> slot, NodeRef mount, const Renderer& like) {
  const NodeRef shown = slot ? slot->Display() : NodeRef{};
  if (!shown || !mount) return false;
  const NodeRef worn = Clone(shown, mount);
  const NodeRef place = slot->GetNode();
  // The copy hangs straight from `mount` with no slot node between them, so the slot's own placing
  // is folded in: angles of 10 and 5 give 15, and scales of 0.5 and 0.5 give 0.25.
  worn->SetLocalPosition(place->LocalPosition() + shown->LocalPosition());
  worn->SetLocalAngle(place->LocalAngle() + shown->LocalAngle());
  worn->SetLocalScale(place->LocalScale() * shown->LocalScale());
  worn->SetActive(true);
  for (const Ref<Renderer>& renderer : worn->GetAllInChildren<Renderer>(true)) {
    renderer->sortingLayer = like.sortingLayer;
    renderer->sortingOrder = like.sortingOrder;
  }
  return true;
}

// Needs a plate in the options; `MyReStart` checks for one before it calls this.
Tween EatAgainEnding::ClearPlate() {
  return MoveLocalX(view->Get(options_.plate), options_.plateAwayX, kPlateSeconds);
}

void EatAgainEnding::Update() {
  // The match is exact, so the level's count has to land on `passSize` itself.
  if (eatIndex != options_.passSize) return;
  // Moved off `passSize` before anything else happens, or the next frame would match again and
  // repeat the whole ending. With the defaults, 1 goes back to 0.
  eatIndex = options_.countAfterPass;
  MyReStart();
  CrossLevelState::isLv3 = true;
  Preferences::SetInt("bool_isLv3_istrue", 1);
  Preferences::Save();
}

void EatAgainEnding::MyReStart() {
  if (options_.plate) ClearPlate();
  if (options_.marksThreeLevel) CrossLevelState::islv3Agin = true;
  OnFirstPassOver();
  Log(" lv3的MyReStart");
  ++CrossLevelState::FnishiLvs;
  isrestart = true;
  StartRoutine(OfferAfterFirstPass());
}

Routine EatAgainEnding::OfferAfterFirstPass() {
  co_await Seconds(options_.offerDelay);
  view->ShowNextBtn(Bind(&EatAgainEnding::LeaveForMap));
  // `exchange` gives the old value: false on the first offer, so the level adds its listeners, and
  // true afterwards, so that a click is not answered twice.
  if (!std::exchange(listening_, true)) ListenToButtons();
  OpenEatBtns();
}

void EatAgainEnding::LeaveForMap() {
  view->Restart();
  Log("ShowNextBtnShowNextBtnShowNextBtn");
}

// No delay and no `ListenToButtons` here, since the listeners from the first offer are still in
// place.
void EatAgainEnding::OfferAgain() {
  OpenEatBtns();
  view->ShowNextBtn(Bind([this] { view->Restart(); }));
}

void EatAgainEnding::OpenEatBtns() {
  // With a `passSize` of 3, the next helping takes the count from 0 to 1, which `Update` ignores.
  if (options_.offerResetsCount) eatIndex = 0;
  Log("OpenEatBtns播放了eat_choose");
  view->VoSound("eat_choose", 0.5f);
  SpinButtonsIn(*this, *view, options_.openedButtons, ButtonLock::Disabled);
}

// The list is separate from `openedButtons`, so a level that adds a button to one has to consider
// the other.
void EatAgainEnding::CloseBtns() {
  SpinButtonsOut(*this, *view, options_.closedButtons, ButtonLock::Disabled);
}

COMPONENT(EatAgainEnding, Component) { FIELD(ImageUrl); }
