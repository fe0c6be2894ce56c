/*
 * Feeds the girl one of three makeup sets, bite by bite. Opening a set hides the other two, seats
 * its eater, grows its items in with just the first one draggable, and loads the pictures that
 * will be bitten. A drop on the mouth runs Bite, which starts BiteInto; after the third bite
 * EndItem puts the item away and lets the next one follow. The gloss takes a path of its own
 * through EatGloss. The flag isrestart divides the first pass, where finished items are counted,
 * from the loop, where the choice buttons return after an item.
 */
#include "levels/level4/eating.h"

#include "engine/rig/slot.h"
#include "engine/scene/wiring.h"
#include "engine/tween/tweens.h"
#include "input/sprite_touch.h"
#include "level_framework/base_game_ui_controller.h"
#include "level_framework/cross_level_state.h"
#include "levels/common/bite_stamp.h"
#include "levels/common/chew.h"
#include "levels/level4/eating_tables.h"
#include "painting/render_texture_painter.h"
#include "painting/rig_extensions.h"

namespace Level4 {

using GameUtils::SpineExtensions::ChangeSlotDisplay;
using GameUtils::SpineExtensions::PlayAnimation;
using State = CrossLevelState;

namespace {

constexpr const char* kGloss = "lv2eatbox3";

}  // namespace

// The table stores a pointer to a member of this class, which is resolved against this instance;
// the items' counters and painters work the same way.
Ref<Rig> Eating::EaterOf(Set set) const { return this->*NodesOf(set).girl; }

void Eating::MyEatLv1() { OpenSet(Set::EyeShadow); }
void Eating::MyEatLv2() { OpenSet(Set::Lipstick); }
void Eating::MyEatLv3() { OpenSet(Set::Blush); }

void Eating::OpenSet(Set set) {
  view->make->SetActive(false);
  view->dec->SetActive(true);
  view->ui->ShowShareBtn();
  view->HideMoveHand();
  view->VoSound("buttona");
  HideOtherSets(set);
  SeatEater(set);
  GrowItems(NodesOf(set));
  // The rows of kOpenings are found by the enum's value and must keep its order: eye shadow 0,
  // lipstick 1, blush 2.
  const Opening& opening = kOpenings[static_cast<int>(set)];
  LayPictures(opening);
  if (set == Set::EyeShadow) {
    StartRoutine(PointToMouth(opening.voice));
    FitEyeShadow();
  } else {
    view->VoSound(opening.voice);
  }
  if (set == Set::Blush) FitBlush();
}

void Eating::HideOtherSets(Set set) {
  for (const Set other : kSets) {
    if (other == set) continue;
    for (const char* item : NodesOf(other).items) {
      // An unused place in the list is null and is skipped.
      if (item) view->Get(item, false);
    }
    view->Get(NodesOf(other).eater, false);
  }
}

void Eating::SeatEater(Set set) {
  const SetNodes& nodes = NodesOf(set);
  view->Get<SpriteTouch>(nodes.shelf)->SetEnabled(false);
  view->Get(nodes.eater, true);
  const Ref<Rig> eater = EaterOf(set);
  // Nothing that another level put on her lips or face stays there.
  ChangeSlotDisplay(eater, "mouth_4", Slot::kNone);
  ChangeSlotDisplay(eater, "face_2", Slot::kNone);
  PlayAnimation(eater, "standby", true);
}

void Eating::GrowItems(const SetNodes& nodes) {
  for (int i = 0; i < nodes.itemCount; ++i) {
    const NodeRef item = view->Get(nodes.items[i], true);
    item->SetLocalScale(0);
    Scale(item, 1, 0.1f);
    // In the first pass, a later item can't be dragged until the one before it is finished and
    // AfterItem frees it.
    if (i == 0) {
      view->OpenSpriteDragAndCollider(nodes.items[i]);
    } else {
      view->ClearSpriteDragAndCollider(nodes.items[i]);
    }
  }
}

void Eating::LayPictures(const Opening& opening) {
  // Until its picture comes, a canvas would show what was bitten of it before.
  for (const Picture& picture : opening.pictures) view->Get(picture.canvas, false);
  StartRoutine(StorePictures(opening));
}

// The reference is kept across frames, so the opening must be a lasting one, such as a row of
// kOpenings. The pictures are all stored before the first is read back: with three, the saves fall
// on three successive frames and the canvases are filled in the last of these.
Routine Eating::StorePictures(const Opening& opening) {
  // What the table shows is what she eats. Each picture stored is written to disk at once, which can take
  // most of a frame on a busy machine: one a frame, while the items grow in.
  for (const Picture& picture : opening.pictures) {
    if (&picture != &opening.pictures.front()) co_await NextFrame();
    view->SavePng(picture.part, picture.key);
  }
  for (const Picture& picture : opening.pictures) {
    const auto painter = view->Get(picture.canvas, true)->Get<RenderTexturePainter>();
    painter->SetSourceTexture(view->ReadPng(picture.key));
    painter->ResetCanvas();
  }
  // A top eaten before shrank away: it comes back with its palette.
  if (opening.top) Scale(view->Get(opening.top, true), 1, 0.1f);
}

Routine Eating::PointToMouth(const char* voice) {
  view->Get("eatmouth", true);
  // The items take 0.1 seconds to grow, so they are at full size before the hand appears.
  co_await Seconds(0.3f);
  view->ShowMoveHand("lv1eatbox2", "eatmouth", 0.5f);
  view->PlayVoName(std::string("vocal/") + voice, 0, "Voice");
}

// A plain palette stays where it is. For example, index 4 is shape A and puts lv1eatbox1 at a
// height of -0.78, index 7 is shape B and puts it at -0.18, and an unsaved -1 counts as plain, the
// same shape as the picture 0 shown for it.
void Eating::FitEyeShadow() {
  const Shape shape = EyeShadowShape(State::Lv1ColorIndex);
  if (shape == Shape::A) {
    MoveLocalY(view->Get("yy"), -0.5f, 0.1f);
    MoveLocal(view->Get("lv1eatbox1"), Vec3(0, -0.78f, 0), 0.1f);
    MoveLocal(view->Get("lv1eatPic1_1"), Vec3(0.11f, -1.59f, -2.8f), 0.1f);
  } else if (shape == Shape::B) {
    MoveLocalY(view->Get("yy"), -1, 0.1f);
    MoveLocal(view->Get("lv1eatbox1"), Vec3(0, -0.18f, 0), 0.1f);
    MoveLocal(view->Get("lv1eatPic1_1"), Vec3(0.04f, -2, -2.8f), 0.1f);
  }
}

void Eating::FitBlush() {
  const Shape shape = BlushShape(State::Lv3PlateIndex);
  if (shape == Shape::A) {
    MoveLocal(view->Get("lv3eatbox1"), Vec3(0.1f, -1.64f, -0.66f), 0.1f);
    MoveLocal(view->Get("lv3eatPic1"), Vec3(-0.27f, -0.85f, -2.46f), 0.1f);
  } else if (shape == Shape::B) {
    MoveLocal(view->Get("lv3eatbox1"), Vec3(-0.1f, -2.07f, -0.66f), 0.1f);
    MoveLocal(view->Get("lv3eatPic1"), Vec3(-0.27f, 0.04f, -2.46f), 0.1f);
  }
}

// The voice is optional: a null one adds no words to the chewing. Its pointer is kept for the
// callback, so the text must outlive this call, as a string literal does.
void Eating::ChewSaying(Ref<Rig> eater, const char* first, const char* voice, float delay,
                        const char* second) {
  Chew(*this, eater, first, second, Bind([this, voice, delay] {
    if (voice) view->VoSound(voice, delay);
  }));
}

void Eating::Take(const char* item) {
  view->HideMoveHand();
  view->ClearSpriteDragAndCollider(item);
}

void Eating::Free(const char* item) { view->OpenSpriteDragAndCollider(item); }

// The node keeps its own depth and takes just x and y from the mouth. With the mouth at (0, -1)
// and the gloss's offset of (1.2, 1.2), it lands at (1.2, 0.2).
Tween Eating::ToMouth(NodeRef node, NodeRef mouth, Vec2 offset) {
  const Vec3 at = mouth->Position() + Vec3(offset, 0);
  return Jump(node, Vec3(at.x, at.y, node->Position().z), 1, 1, 0.1f);
}

void Eating::PlayEatAward() {
  // The count rises first, so a count of 1 plays eat2, 6 plays eat7, and 7 wraps round to eat1.
  ++eatsoundIndex;
  view->PlayVoName("eat/eat" + std::to_string(eatsoundIndex % 7 + 1), 0, "Voice");
}

void Eating::Bite(const Item& item, NodeRef mouth) {
  // The item can't be dragged again until BiteInto frees it, so its bites don't overlap.
  Take(item.node);
  if (item.arrivalSound) view->VoSound(item.arrivalSound);
  ChewSaying(EaterOf(item.set), item.firstClip, item.chewVoice, item.chewDelay, item.secondClip);
  const int n = ++(this->*item.counter);
  if (n >= 1 && n <= 3) StartRoutine(BiteInto(item, mouth, n));
}

Routine Eating::BiteInto(const Item& item, NodeRef mouth, int n) {
  const BiteStep& bite = item.bites[n - 1];
  const NodeRef node = view->Get(item.node);
  view->Get<Particles>(bite.particle)->Play();
  if (bite.award) PlayEatAward();
  if (bite.launch) view->VoSound(bite.launch);
  if (item.tilt != 0) RotateLocal(node, item.tilt, 0.1f);
  co_await ToMouth(node, mouth, bite.offset);
  view->VoSound(bite.mouthSound);
  const Ref<RenderTexturePainter> painter = this->*item.painter;
  // The scale must be set before the stamp is made; 0 keeps the painter's present scale.
  if (item.brushBefore > 0) painter->brushScale = item.brushBefore;
  StampBite(*painter, view->Get(bite.point));
  co_await Seconds(0.15f);
  if (item.tilt != 0) RotateLocal(node, 0, 0.1f);
  // A marker wins over both fixed places; without one, bites 1 and 2 rest at one place and bite 3
  // at the other.
  const Vec3 rest = item.rest.marker ? view->Get(item.rest.marker)->Position()
                    : n == 3         ? item.rest.last
                                     : item.rest.at;
  co_await JumpLocal(node, rest, 1, 1, 0.15f);
  if (n < 3) co_return Free(item.node);
  EndItem(item.node, item.set, item.endDelay, item.next, item.eatOver, &(this->*item.counter), 0);
}

void Eating::EndItem(const char* item, Set set, float delay, const char* next, const char* eatOver,
                     int* counter, int counterAfter) {
  // Only the first pass goes on to the next item: in the loop, that item has been eaten already, and its own
  // button brings it back once it has grown.
  StartRoutine(AfterItem(delay, isrestart ? nullptr : next));
  if (!isrestart && eatOver) {
    // A palette's last word waits its turn; the others' are plain voices.
    if (std::string_view(eatOver).starts_with("vocal/")) {
      view->PlayVoName(eatOver, 0, "Voice");
    } else {
      view->VoSound(eatOver);
    }
  }
  // Back at 0, the item can take three bites again when the loop brings it back.
  if (counter) *counter = counterAfter;
  view->ClearSpriteDragAndCollider(item);
  Scale(view->Get(item, false), 0, 0.1f);
  if (!isrestart) {
    ++(this->*NodesOf(set).done);
  } else {
    StartRoutine(ChooseAgain(set));
  }
}

Routine Eating::AfterItem(float delay, const char* next) {
  co_await Seconds(delay);
  view->PlayBigParticle();
  // With no next item, the delay and the particles are all that happens.
  if (!next) co_return;
  view->Get(next, true);
  Free(next);
}

Routine Eating::ChooseAgain(Set set) {
  co_await Seconds(kChooseAgainDelay);
  OpenButtons(set);
  ShowBeforNextBtns();
}

void Eating::MoveEatLv1box2(NodeRef, NodeRef g2) { Bite(kBrush, g2); }
void Eating::Movelv3eatbox2(NodeRef, NodeRef g2) { Bite(kBlushBrush, g2); }
void Eating::Movelv2eatbox1(NodeRef, NodeRef g2) { Bite(kLipstick, g2); }
void Eating::Movelv2eatbox2(NodeRef, NodeRef g2) { Bite(kCase, g2); }

void Eating::Movelv2eatbox3(NodeRef, NodeRef g2) {
  Take(kGloss);
  view->Get<Particles>("eatmouth_p2")->Play();
  view->VoSound("drink_juice");
  ChewSaying(Lv2Eat, "animation_panzi_smile", "laugh", 0.5f, "end2");
  StartRoutine(EatGloss(g2));
}

Routine Eating::EatGloss(NodeRef mouth) {
  const NodeRef node = view->Get(kGloss);
  RotateLocal(node, 90, 0.1f);
  co_await ToMouth(node, mouth, Vec2(1.2f, 1.2f));
  view->VoSound("magic14");
  Sweep("lv2eatPic3", 0.6f);
  IntoMouth("lv2eatPic3", mouth, 0.6f);
  co_await Seconds(0.6f);
  view->PlayBigParticle();
  Scale(node, 0, 0.2f);
  co_await MoveLocalX(node, 6, 0.2f);
  // The gloss has shrunk by now, so its turn, its picture's scale and its place are put back
  // unseen, ready for another helping.
  RotateLocal(node, 0, 0.1f);
  Scale(view->Get("lv2eatPic3"), 1, 0.1f);
  co_await JumpLocal(node, view->Get("lv2eatbox3jumppos")->Position(), 1, 1, 0.15f);
  view->ClearSpriteDragAndCollider(kGloss);
  Scale(view->Get(kGloss, false), 0, 0.1f);
  if (!isrestart) {
    ++lv2eatIndex;
  } else {
    co_await ChooseAgain(Set::Lipstick);
  }
}

COMPONENT(Eating, Component) {
  FIELD(Lv1Eat, Lv2Eat, Lv3Eat, painterCanvaslv1boxYanYing, painterCanvaslv1box2Btush,
        painterCanvaslv1box1ShaiHong, painterCanvaslv2box1KouHong, painterCanvaslv2box2Cake,
        painterCanvaslv3box2brush);
  METHOD(MyEatLv1, MyEatLv2, MyEatLv3, MoveEatLv1box1, MoveEatLv1box2, Movelv2eatbox1, Movelv2eatbox2,
         Movelv2eatbox3, Movelv3eatbox1, Movelv3eatbox2, Onlv1glitterbtn, Onlv1brushbtn, Onlv1platebtn,
         Onlv2lipglazebtn, OnLv2lipstickbtn, Onlv2cakebtn, Onlv3brushbtn, Onlv3glitterbtn, Onlv3boxbtn);
}

}  // namespace Level4
