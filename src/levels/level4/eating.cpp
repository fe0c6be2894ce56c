#include "levels/level4/eating.h"

#include <array>

#include "engine/render/camera.h"
#include "engine/scene/wiring.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "input/sprite_touch.h"
#include "level_framework/base_game_ui_controller.h"
#include "level_framework/cross_level_state.h"
#include "levels/common/chew.h"
#include "painting/paint_complete_checker.h"
#include "painting/render_texture_painter.h"
#include "painting/rig_extensions.h"

namespace Level4 {

using GameUtils::SpineExtensions::PlayAnimation;
using State = CrossLevelState;

namespace {

/// One bite of an item: what plays as it flies, where it goes beside the mouth, and where its mark falls.
struct BiteStep {
  const char* particle;
  bool award;
  const char* launch;
  Vec2 offset;
  const char* mouthSound;
  const char* point;
};

/// Where an item rests between bites: a marker's place, or a fixed one.
struct Rest {
  const char* marker;
  Vec3 at;
  Vec3 last;
};

struct SetNodes {
  const char* shelf;
  const char* eater;
  std::array<const char*, 3> items;
  int itemCount;
  std::array<const char*, 3> buttons;
  const char* sparkleGroup;
};

constexpr SetNodes kSetNodes[] = {
    {"yanyingbtn",
     "lv1eat",
     {"lv1eatbox1", "lv1eatbox2", nullptr},
     2,
     {"lv1glitterbtn", "lv1brushbtn", "lv1platebtn"},
     "lv1_p"},
    {"kouhongbtn",
     "lv2eat",
     {"lv2eatbox1", "lv2eatbox2", "lv2eatbox3"},
     3,
     {"lv2lipglazebtn", "Lv2lipstickbtn", "lv2cakebtn"},
     "lv2_p"},
    {"shaihongbtn",
     "lv3eat",
     {"lv3eatbox1", "lv3eatbox2", nullptr},
     2,
     {"lv3brushbtn", "lv3glitterbtn", "lv3boxbtn"},
     "lv3_p"},
};

const SetNodes& NodesOf(Set set) { return kSetNodes[static_cast<int>(set)]; }

constexpr float kChooseAgainDelay = 2.5f;
constexpr float kChoiceDelay = 3.2f;

}  // namespace

/// An item eaten in three stamped bites.
struct Eating::Item {
  const char* node;
  Set set;
  int Eating::*counter;
  Ref<RenderTexturePainter> Eating::*painter;
  float brushBefore;  ///< The pen's scale before every bite; 0 leaves it.
  const char* arrivalSound;
  const char* firstClip;
  const char* chewVoice;
  float chewDelay;
  const char* secondClip;
  float tilt;
  std::array<BiteStep, 3> bites;
  Rest rest;
  float endDelay;
  const char* next;
  const char* eatOver;
};

namespace {

const Eating::Item kBrush{"lv1eatbox2",
                          Set::EyeShadow,
                          &Eating::eatcolorIndex,
                          &Eating::painterCanvaslv1box2Btush,
                          1.1f,
                          "eat_chocolate",
                          "animation_panzi_smile",
                          "laugh",
                          0.5f,
                          "end2",
                          0,
                          {{{"eatmouth_p3", false, nullptr, {0.7f, 1.7f}, "magic13", "lv1eatPic2pos1"},
                            {"eatmouth_p2", true, nullptr, {-0.35f, 2}, "magic14", "lv1eatPic2pos2"},
                            {"eatmouth_p4", false, nullptr, {-0.7f, 2.2f}, "magic15", "lv1eatPic2pos3"}}},
                          {"lv1eatbox2pos0", {}, {}},
                          1.2f,
                          nullptr,
                          nullptr};

const Eating::Item kBlushBrush{
    "lv3eatbox2",
    Set::Blush,
    &Eating::eatlv3box2Index,
    &Eating::painterCanvaslv3box2brush,
    0,
    nullptr,
    "animation_panzi",
    "laugh",
    0.5f,
    "end2",
    0,
    {{{"eatmouth_p3", false, nullptr, {-0.8f, 1.8f}, "star", "lv3eatpic3pos1"},
      {"eatmouth_p4", true, "eat_fondant", {-0.9f, 2.2f}, "magic15", "lv3eatpic3pos2"},
      {"eatmouth_p5", false, "eat_fondant", {-1.3f, 2.5f}, "magic16", "lv3eatpic3pos3"}}},
    {nullptr, {-0.62f, 0.11f, -0.35f}, {-0.64f, 0.11f, -0.35f}},
    1.5f,
    nullptr,
    nullptr};

const Eating::Item kLipstick{"lv2eatbox1",
                             Set::Lipstick,
                             &Eating::eatlv2box1Index,
                             &Eating::painterCanvaslv2box1KouHong,
                             0,
                             "eat_candy",
                             "animation_panzi",
                             "wink",
                             0.85f,
                             "end3",
                             75,
                             {{{"eatmouth_p", false, nullptr, {0, 0.3f}, "magic17", "lv2eatpic1pos1"},
                               {"eatmouth_p4", true, nullptr, {-0.3f, 0.5f}, "magic18", "lv2eatpic1pos2"},
                               {"eatmouth_p5", false, nullptr, {-0.5f, 0.5f}, "magic14", "lv2eatpic1pos3"}}},
                             {"lv2eatbox1jumppos", {}, {}},
                             1.5f,
                             "lv2eatbox2",
                             "eat5"};

const Eating::Item kCase{"lv2eatbox2",
                         Set::Lipstick,
                         &Eating::eatlv2box3Index,
                         &Eating::painterCanvaslv2box2Cake,
                         0,
                         "eat_cookie",
                         "animation_panzi_smile",
                         nullptr,
                         0,
                         "end",
                         60,
                         {{{"eatmouth_p2", false, nullptr, {0.5f, 0.8f}, "magic15", "lv2eatpic2pos1"},
                           {"eatmouth_p6", true, nullptr, {0.3f, 0.65f}, "magic16", "lv2eatpic2pos2"},
                           {"eatmouth_p7", false, nullptr, {-0.3f, 0.3f}, "magic17", "lv2eatpic2pos3"}}},
                         {"lv2eatbox2jumppos", {}, {}},
                         1.5f,
                         "lv2eatbox3",
                         "drink1"};

}  // namespace

/// A palette: its top comes off in the first bite, and three bites follow.
struct Eating::Palette {
  const char* node;
  const char* picture;
  const char* top;
  Set set;
  int Eating::*counter;
  bool Eating::*topOnly;
  Ref<RenderTexturePainter> Eating::*painter;
  const char* firstClip;
  const char* chewVoice;
  const char* secondClip;
  const char* topSound;  ///< As the top is lifted to the mouth.
  Vec2 topOffset;
  const char* topParticle;
  const char* topVoice;
  float topSeconds;
  const char* aloneSound;
  const char* aloneParticle;
  std::array<const char*, 3> launch;  ///< With "eat_fondant", for the bites into the palette.
  std::array<Vec2, 3> offsets;
  std::array<const char*, 3> particles;
  Rest rest;
  const char* next;
  const char* eatOver;
  int counterAfter;
  float lastBrush;  ///< The pen's scale once it is eaten; 0 leaves it.
};

namespace {

const Eating::Palette kEyePalette{"lv1eatbox1",
                                  "lv1eatPic1",
                                  "lv1eatPic1_1",
                                  Set::EyeShadow,
                                  &Eating::eatlv1box2Index,
                                  &Eating::isOnDownlv1glitterbtn,
                                  &Eating::painterCanvaslv1boxYanYing,
                                  "animation_panzi",
                                  "wink",
                                  "end3",
                                  "magic15",
                                  {2, 1.8f},
                                  "eatmouth_p7",
                                  "vocal/eat3",
                                  0.8f,
                                  "magic14",
                                  "eatmouth_p6",
                                  {"magic16", "magic17", nullptr},
                                  {Vec2(0, 1.5f), Vec2(0, 1.5f), Vec2(-0.7f, 1.2f)},
                                  {"eatmouth_p2", "eatmouth_p3", "eatmouth_p4"},
                                  {"lv1eatbox1pos0", {}, {0.04f, -1.04f, 0}},
                                  "lv1eatbox2",
                                  "vocal/eat2",
                                  0,
                                  2.1f};

const Eating::Palette kBlushPalette{"lv3eatbox1",
                                    "lv3eatPic2",
                                    "lv3eatPic1",
                                    Set::Blush,
                                    &Eating::eatlv3box1Index,
                                    &Eating::onDownlv3glitterbtn,
                                    &Eating::painterCanvaslv1box1ShaiHong,
                                    "animation_panzi_smile",
                                    nullptr,
                                    "end",
                                    nullptr,
                                    {1.5f, 2},
                                    "eatmouth_p6",
                                    nullptr,
                                    1,
                                    "eat_sugar",
                                    "eatmouth_p5",
                                    {nullptr, nullptr, nullptr},
                                    {Vec2(0.6f, 1.5f), Vec2(0.6f, 1.5f), Vec2(0, 1.2f)},
                                    {"eatmouth_p2", "eatmouth_p7", "eatmouth_p4"},
                                    {nullptr, {0.12f, -1.15f, -0.66f}, {0.12f, -1.63f, -0.66f}},
                                    "lv3eatbox2",
                                    "vocal/eat6",
                                    1,
                                    0};

}  // namespace

void Eating::Update() {
  if (lv3eatIndex == 2) {
    lv3eatIndex = 3;
    StartRoutine(view->DelayCallBack(kChoiceDelay, Bind([this] { MyRestartLv3(); })));
  }
  if (lv1eatIndex == 2) {
    lv1eatIndex = 3;
    StartRoutine(view->DelayCallBack(kChoiceDelay, Bind([this] { MyRestartLv1(); })));
  }
  if (lv2eatIndex == 3) {
    lv2eatIndex = 4;
    StartRoutine(view->DelayCallBack(kChoiceDelay, Bind([this] { MyRestartLv2(); })));
  }
}

Ref<Rig> Eating::EaterOf(Set set) const {
  switch (set) {
    case Set::EyeShadow:
      return Lv1Eat;
    case Set::Lipstick:
      return Lv2Eat;
    case Set::Blush:
      return Lv3Eat;
  }
  return {};
}

int& Eating::DoneCount(Set set) {
  switch (set) {
    case Set::EyeShadow:
      return lv1eatIndex;
    case Set::Lipstick:
      return lv2eatIndex;
    case Set::Blush:
      return lv3eatIndex;
  }
  return lv1eatIndex;
}

void Eating::MyEatLv1() { OpenSet(Set::EyeShadow); }
void Eating::MyEatLv2() { OpenSet(Set::Lipstick); }
void Eating::MyEatLv3() { OpenSet(Set::Blush); }

namespace {

/// The part of the table that each canvas shows, and under which key it is kept.
struct Picture {
  const char* part;
  const char* key;
  const char* canvas;
};

struct Opening {
  std::array<Picture, 3> pictures;
  const char* voice;
};

const Opening kOpenings[] = {
    {{{{"YanYingPan", "yanyingpan", "lv1eatPic1"},
       {"yybrush", "yanyingshua", "lv1eatPic2"},
       {"yy", "yanying", "lv1eatPic1_1"}}},
     "eat1"},
    {{{{"kouhongguan", "kouhongguan", "lv2eatPic2"},
       {"kouhong", "kouhong", "lv2eatPic1"},
       {"chunyou", "chunyou", "lv2eatPic3"}}},
     "eat4"},
    {{{{"shaihongpan", "shaihongpan", "lv3eatPic2"},
       {"sh", "sh", "lv3eatPic1"},
       {"shuazi", "shaihongshuazi", "lv3eatPic3"}}},
     "eat7"},
};

}  // namespace

void Eating::OpenSet(Set set) {
  view->make->SetActive(false);
  view->dec->SetActive(true);
  view->ui->ShowShareBtn();
  view->HideMoveHand();
  view->VoSound("buttona");
  const SetNodes& nodes = NodesOf(set);
  for (const Set other : kSets) {
    if (other == set) continue;
    for (const char* item : NodesOf(other).items) {
      if (item) view->Get(item, false);
    }
    view->Get(NodesOf(other).eater, false);
  }
  view->Get<SpriteTouch>(nodes.shelf)->SetEnabled(false);
  view->Get(nodes.eater, true);
  const Ref<Rig> eater = EaterOf(set);
  PlayAnimation(eater, "standby", true);

  for (int i = 0; i < nodes.itemCount; ++i) {
    const NodeRef item = view->Get(nodes.items[i], true);
    item->SetLocalScale(0);
    Scale(item, 1, 0.1f);
    if (i == 0) {
      view->OpenSpriteDragAndCollider(nodes.items[i]);
    } else {
      view->ClearSpriteDragAndCollider(nodes.items[i]);
    }
  }

  // What the table shows is what she eats.
  const Opening& opening = kOpenings[static_cast<int>(set)];
  for (const Picture& picture : opening.pictures) view->SavePng(picture.part, picture.key);
  for (const Picture& picture : opening.pictures) {
    const auto painter = view->Get(picture.canvas, true)->Get<RenderTexturePainter>();
    painter->SetSourceTexture(view->ReadPng(picture.key));
    painter->ResetCanvas();
  }

  if (set == Set::EyeShadow) {
    view->Get("eatmouth", true);
    StartRoutine(view->DelayCallBack(0.3f, Bind([this, voice = opening.voice] {
                                       view->ShowMoveHand("lv1eatbox2", "eatmouth", 0.5f);
                                       view->PlayVoName(std::string("vocal/") + voice, 0, "Voice");
                                     })));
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
  } else {
    view->VoSound(opening.voice);
  }
  if (set == Set::Blush) {
    const Shape shape = BlushShape(State::Lv3PlateIndex);
    if (shape == Shape::A) {
      MoveLocal(view->Get("lv3eatbox1"), Vec3(0.1f, -1.64f, -0.66f), 0.1f);
      MoveLocal(view->Get("lv3eatPic1"), Vec3(-0.27f, -0.85f, -2.46f), 0.1f);
    } else if (shape == Shape::B) {
      MoveLocal(view->Get("lv3eatbox1"), Vec3(-0.1f, -2.07f, -0.66f), 0.1f);
      MoveLocal(view->Get("lv3eatPic1"), Vec3(-0.27f, 0.04f, -2.46f), 0.1f);
    }
  }
}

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

void Eating::Stamp(Ref<RenderTexturePainter> painter, const char* point) {
  painter->ClickDraw(Camera::Main()->WorldToScreen(view->Get(point)->Position()));
}

void Eating::PlayEatAward() {
  ++eatsoundIndex;
  view->PlayVoName("eat/eat" + std::to_string(eatsoundIndex % 7 + 1), 0, "Voice");
}

void Eating::ShowBeforNextBtns() {
  view->ShowNextBtn(Bind([this] { view->Restart(); }));
  view->ShowBeforeBtn(Bind([this] {
    view->ClearNextBtn();
    view->ClearBerforeBtn();
    BeforScenes();
  }));
}

void Eating::Bite(const Item& item, NodeRef mouth) {
  Take(item.node);
  if (item.arrivalSound) view->VoSound(item.arrivalSound);
  ChewSaying(EaterOf(item.set), item.firstClip, item.chewVoice, item.chewDelay, item.secondClip);
  int& counter = this->*item.counter;
  const int n = ++counter;
  if (n < 1 || n > 3) return;
  const BiteStep& bite = item.bites[n - 1];
  const NodeRef node = view->Get(item.node);
  view->Get<Particles>(bite.particle)->Play();
  if (bite.award) PlayEatAward();
  if (bite.launch) view->VoSound(bite.launch);
  if (item.tilt != 0) RotateLocal(node, item.tilt, 0.1f);
  const Vec3 at = mouth->Position() + Vec3(bite.offset, 0);
  Jump(node, Vec3(at.x, at.y, node->Position().z), 1, 1, 0.1f).OnComplete(Bind([this, &item, &bite, n, node] {
    view->VoSound(bite.mouthSound);
    const Ref<RenderTexturePainter> painter = this->*item.painter;
    if (item.brushBefore > 0) painter->brushScale = item.brushBefore;
    Stamp(painter, bite.point);
    StartRoutine(view->DelayCallBack(
        0.15f, Bind([this, &item, n, node] {
          if (item.tilt != 0) RotateLocal(node, 0, 0.1f);
          const Vec3 rest = item.rest.marker ? view->Get(item.rest.marker)->Position()
                            : n == 3         ? item.rest.last
                                             : item.rest.at;
          JumpLocal(node, rest, 1, 1, 0.15f).OnComplete(Bind([this, &item, n] {
            if (n < 3) {
              Free(item.node);
              return;
            }
            EndItem(item.node, item.set, item.endDelay, item.next, item.eatOver, &(this->*item.counter), 0);
          }));
        })));
  }));
}

void Eating::EndItem(const char* item, Set set, float delay, const char* next, const char* eatOver,
                     int* counter, int counterAfter) {
  // Only the first pass goes on to the next item: in the loop, that item has been eaten already, and its own
  // button brings it back once it has grown.
  const bool firstPass = !isrestart;
  StartRoutine(view->DelayCallBack(delay, Bind([this, next, firstPass] {
                                     view->PlayBigParticle();
                                     if (next && firstPass) {
                                       view->Get(next, true);
                                       Free(next);
                                     }
                                   })));
  if (!isrestart && eatOver) {
    // A palette's last word waits its turn; the others' are plain voices.
    if (std::string_view(eatOver).starts_with("vocal/")) {
      view->PlayVoName(eatOver, 0, "Voice");
    } else {
      view->VoSound(eatOver);
    }
  }
  if (counter) *counter = counterAfter;
  view->ClearSpriteDragAndCollider(item);
  const NodeRef node = view->Get(item, false);
  Scale(node, 0, 0.1f);
  if (!isrestart) {
    ++DoneCount(set);
  } else {
    StartRoutine(view->DelayCallBack(kChooseAgainDelay, Bind([this, set] {
                                       OpenButtons(set);
                                       ShowBeforNextBtns();
                                     })));
  }
}

void Eating::MoveEatLv1box2(NodeRef, NodeRef g2) { Bite(kBrush, g2); }
void Eating::Movelv3eatbox2(NodeRef, NodeRef g2) { Bite(kBlushBrush, g2); }
void Eating::Movelv2eatbox1(NodeRef, NodeRef g2) { Bite(kLipstick, g2); }
void Eating::Movelv2eatbox2(NodeRef, NodeRef g2) { Bite(kCase, g2); }

void Eating::Movelv2eatbox3(NodeRef, NodeRef g2) {
  constexpr const char* kGloss = "lv2eatbox3";
  Take(kGloss);
  view->Get<Particles>("eatmouth_p2")->Play();
  view->VoSound("drink_juice");
  ChewSaying(Lv2Eat, "animation_panzi_smile", "laugh", 0.5f, "end2");
  const NodeRef node = view->Get(kGloss);
  RotateLocal(node, 90, 0.1f);
  const Vec3 at = g2->Position() + Vec3(1.2f, 1.2f, 0);
  Jump(node, Vec3(at.x, at.y, node->Position().z), 1, 1, 0.1f).OnComplete(Bind([this, node] {
    view->VoSound("magic14");
    Sweep("lv2eatPic3", 0.6f);
    StartRoutine(view->DelayCallBack(
        0.6f, Bind([this, node] {
          view->PlayBigParticle();
          Scale(node, 0, 0.2f);
          MoveLocalX(node, 6, 0.2f).OnComplete(Bind([this, node] {
            RotateLocal(node, 0, 0.1f);
            Scale(view->Get("lv2eatPic3"), 1, 0.1f);
            JumpLocal(node, view->Get("lv2eatbox3jumppos")->Position(), 1, 1, 0.15f).OnComplete(Bind([this] {
              view->ClearSpriteDragAndCollider(kGloss);
              Scale(view->Get(kGloss, false), 0, 0.1f);
              if (!isrestart) {
                ++lv2eatIndex;
              } else {
                StartRoutine(view->DelayCallBack(kChooseAgainDelay, Bind([this] {
                                                   OpenLv2Btns();
                                                   ShowBeforNextBtns();
                                                 })));
              }
            }));
          }));
        })));
  }));
}

void Eating::Sweep(const char* top, float seconds) {
  const NodeRef paper = view->Get("paper_1p", true);
  MoveLocal(paper, view->Get("paper_1ppos1")->Position(), seconds).OnComplete(Bind([this, paper] {
    paper->SetActive(false);
    MoveLocal(paper, view->Get("paper_1ppos0")->Position(), 0.1f);
  }));
  Scale(view->Get(top), 0, seconds);
}

void Eating::MoveEatLv1box1(NodeRef, NodeRef g2) { EatPalette(kEyePalette, g2); }
void Eating::Movelv3eatbox1(NodeRef, NodeRef g2) { EatPalette(kBlushPalette, g2); }

void Eating::Lift(const Palette& palette, NodeRef mouth, Vec2 offset, Action atMouth) {
  const NodeRef node = view->Get(palette.node);
  Scale(node, 0.8f, 0.1f);
  RotateLocal(node, 15, 0.1f);
  const Vec3 at = mouth->Position() + Vec3(offset, 0);
  Jump(node, Vec3(at.x, at.y, node->Position().z), 1, 1, 0.1f).OnComplete(atMouth);
}

void Eating::EatPalette(const Palette& palette, NodeRef mouth) {
  Take(palette.node);
  const Ref<Rig> eater = EaterOf(palette.set);
  ChewSaying(eater, palette.firstClip, palette.chewVoice, 0.85f, palette.secondClip);
  int& counter = this->*palette.counter;
  ++counter;
  bool& topOnly = this->*palette.topOnly;
  if (topOnly) {
    topOnly = false;
    EatTop(palette, mouth, true);
    return;
  }
  const int n = counter;
  if (n == 1) {
    EatTop(palette, mouth, false);
    return;
  }
  if (n < 2 || n > 4) return;
  const int k = n - 2;
  const int shapeIndex = palette.set == Set::EyeShadow ? State::Lv1ColorIndex : State::Lv3PlateIndex;
  const BitePoints points =
      palette.set == Set::EyeShadow ? EyeShadowBites(shapeIndex) : BlushBites(shapeIndex);
  const NodeRef node = view->Get(palette.node);
  if (palette.launch[k]) view->VoSound(palette.launch[k]);
  if (k == 1) PlayEatAward();
  view->VoSound("eat_fondant");
  const Vec3 at = mouth->Position() + Vec3(palette.offsets[k], 0);
  Jump(node, Vec3(at.x, at.y, node->Position().z), 1, 1, 0.1f)
      .OnComplete(Bind([this, &palette, node, k, points, n] {
        view->Get<Particles>(palette.particles[k])->Play();
        const Ref<RenderTexturePainter> painter = this->*palette.painter;
        if (points.brush[k] > 0) painter->brushScale = points.brush[k];
        Stamp(painter, points.points[k].data());
        StartRoutine(view->DelayCallBack(
            0.15f, Bind([this, &palette, node, n] {
              const Vec3 rest = n == 4                ? palette.rest.last
                                : palette.rest.marker ? view->Get(palette.rest.marker)->Position()
                                                      : palette.rest.at;
              JumpLocal(node, rest, 1, 1, 0.15f).OnComplete(Bind([this, &palette, n] {
                if (n < 4) {
                  Free(palette.node);
                  return;
                }
                if (palette.lastBrush > 0) (this->*palette.painter)->brushScale = palette.lastBrush;
                EndItem(palette.node, palette.set, 1.5f, palette.next, palette.eatOver,
                        &(this->*palette.counter), palette.counterAfter);
              }));
            })));
      }));
}

void Eating::EatTop(const Palette& palette, NodeRef mouth, bool alone) {
  const NodeRef node = view->Get(palette.node);
  const bool eye = palette.set == Set::EyeShadow;
  if (alone) {
    view->VoSound(palette.aloneSound);
  } else if (palette.topSound) {
    view->VoSound(palette.topSound);
  }
  if (eye && !alone) view->VoSound("eat_cream");
  const Vec2 offset = alone ? Vec2(1.8f, 1.8f) : palette.topOffset;
  Lift(palette, mouth, offset, Bind([this, &palette, node, alone, eye] {
         if (alone) {
           if (!eye) PlayEatAward();
           view->Get<Particles>(palette.aloneParticle)->Play();
         } else {
           view->Get<Particles>(palette.topParticle)->Play();
           if (palette.topVoice) view->PlayVoName(palette.topVoice, 0, "Voice");
         }
         Sweep(palette.top, palette.topSeconds);
         StartRoutine(view->DelayCallBack(
             palette.topSeconds, Bind([this, &palette, node, alone, eye] {
               int& counter = this->*palette.counter;
               if (alone) {
                 // The palette leaves with its top, and the choice comes back.
                 if (!eye) StartRoutine(view->DelayCallBack(1.5f, Bind([this] { view->PlayBigParticle(); })));
                 Scale(node, 0, eye ? 0.3f : 0.1f);
                 RotateLocal(node, 0, 0.1f);
                 MoveLocalX(node, eye ? 8 : 6, eye ? 0.4f : 0.2f)
                     .OnComplete(Bind([this, &palette, node, eye, &counter] {
                       const Set set = palette.set;
                       if (eye) {
                         StartRoutine(view->DelayCallBack(1, Bind([this] { view->PlayBigParticle(); })));
                         StartRoutine(view->DelayCallBack(kChooseAgainDelay, Bind([this, set] {
                                                            OpenButtons(set);
                                                            ShowBeforNextBtns();
                                                          })));
                         Scale(view->Get(palette.top), 1, 0.1f);
                         JumpLocal(node, view->Get(palette.rest.marker)->Position(), 1, 1, 0.1f)
                             .OnComplete(Bind([node, &counter] {
                               counter = 0;
                               node->SetActive(false);
                             }));
                       } else {
                         counter = 0;
                         JumpLocal(node, Vec3(-0.3f, -1.15f, -0.66f), 1, 1, 0.1f)
                             .OnComplete(Bind([this, node, set] {
                               node->SetActive(false);
                               StartRoutine(view->DelayCallBack(kChooseAgainDelay, Bind([this, set] {
                                                                  ShowBeforNextBtns();
                                                                  OpenButtons(set);
                                                                })));
                             }));
                       }
                     }));
                 return;
               }
               // The first bite: the palette comes back for the rest.
               auto freeLater = [this, &palette] {
                 StartRoutine(view->DelayCallBack(1.5f, Bind([this, &palette] {
                                                    view->PlayBigParticle();
                                                    Free(palette.node);
                                                  })));
               };
               RotateLocal(node, 0, 0.1f);
               if (eye) {
                 freeLater();
                 Scale(node, 1, 0.1f);
                 JumpLocal(node, view->Get(palette.rest.marker)->Position(), 1, 1, 0.1f);
               } else {
                 JumpLocal(node, palette.rest.at, 1, 1, 0.2f).OnComplete(Bind([this, node, freeLater] {
                   view->VoSound("eat8");
                   Scale(node, 1, 0.1f);
                   freeLater();
                 }));
               }
             })));
       }));
}

void Eating::MyRestart(Set set) {
  eatlv2box1Index = eatlv2box3Index = eatlv1box2Index = 0;
  ShowBeforNextBtns();
  switch (set) {
    case Set::EyeShadow:
      State::isLv1 = true;
      break;
    case Set::Lipstick:
      State::isLv2 = true;
      break;
    case Set::Blush:
      State::isLv3 = true;
      break;
  }
  isrestart = true;
  OpenButtons(set);
}

void Eating::OpenButtons(Set set) {
  view->VoSound("eat_choose");
  const SetNodes& nodes = NodesOf(set);
  for (const char* button : nodes.buttons) view->Get(std::string(button) + "_p", true);
  for (int i = 0; i < 3; ++i) {
    const NodeRef node = view->Get(nodes.buttons[i], true);
    RotateLocal(node, -360, 0.8f, Turn::Beyond360).Relative();
    const Tween grow = Scale(node, 1.15f, 0.8f);
    if (i == 2) {
      grow.OnComplete(Bind([this, &nodes] {
        for (const char* button : nodes.buttons) {
          view->Get(std::string(button) + "_p", false);
          view->Get<Button>(button)->interactable = true;
        }
      }));
    }
  }
}

void Eating::CloseButtons(Set set) {
  const SetNodes& nodes = NodesOf(set);
  for (const char* button : nodes.buttons) view->Get<Button>(button)->interactable = false;
  for (int i = 0; i < 3; ++i) {
    const NodeRef node = view->Get(nodes.buttons[i], true);
    RotateLocal(node, -360, 0.4f, Turn::Beyond360).Relative();
    const Tween shrink = Scale(node, 0, 0.4f);
    if (i == 2) {
      shrink.OnComplete(Bind([this, &nodes] {
        for (const char* button : nodes.buttons) view->Get(button, false);
      }));
    }
  }
}

void Eating::ResetPicture(const char* picture) {
  view->Get(picture, true)->Get<RenderTexturePainter>()->ResetCanvas();
}

void Eating::Again(Set set, const char* item) {
  view->ClearNextBtn();
  view->ClearBerforeBtn();
  CloseButtons(set);
  const NodeRef node = view->Get(item, true);
  Scale(node, 1, 0.8f).OnComplete(Bind([this, item] { Free(item); }));
}

void Eating::Onlv1platebtn() {
  eatlv1box2Index = 1;
  view->Get("lv1eatPic1_1", false);
  ResetPicture("lv1eatPic1");
  Scale(view->Get("lv1eatPic1_1"), 1, 0.5f);
  Again(Set::EyeShadow, "lv1eatbox1");
}

void Eating::Onlv1brushbtn() {
  view->eatPic2->Get<PaintCompleteChecker>()->Reset();
  view->eatPic2->Get<RenderTexturePainter>()->ResetCanvas();
  view->eatPic2->SetActive(true);
  Again(Set::EyeShadow, "lv1eatbox2");
}

void Eating::Onlv1glitterbtn() {
  isOnDownlv1glitterbtn = true;
  for (const NodeRef& picture : {view->eatPic, view->eatPic3}) {
    picture->Get<PaintCompleteChecker>()->Reset();
    picture->Get<RenderTexturePainter>()->ResetCanvas();
    picture->SetActive(true);
  }
  Scale(view->Get("lv1eatPic1_1"), 1, 0.8f);
  Again(Set::EyeShadow, "lv1eatbox1");
}

void Eating::Onlv2cakebtn() {
  ResetPicture("lv2eatPic2");
  Again(Set::Lipstick, "lv2eatbox2");
}

void Eating::OnLv2lipstickbtn() {
  ResetPicture("lv2eatPic1");
  Again(Set::Lipstick, "lv2eatbox1");
}

void Eating::Onlv2lipglazebtn() {
  ResetPicture("lv2eatPic3");
  Again(Set::Lipstick, "lv2eatbox3");
}

void Eating::Onlv3boxbtn() {
  eatlv3box1Index = 1;
  view->Get("lv3eatPic1", false);
  ResetPicture("lv3eatPic2");
  Again(Set::Blush, "lv3eatbox1");
}

void Eating::Onlv3glitterbtn() {
  onDownlv3glitterbtn = true;
  Scale(view->Get("lv3eatPic1"), 1, 0.8f);
  ResetPicture("lv3eatPic2");
  ResetPicture("lv3eatPic1");
  Again(Set::Blush, "lv3eatbox1");
}

void Eating::Onlv3brushbtn() {
  ResetPicture("lv3eatPic3");
  Again(Set::Blush, "lv3eatbox2");
}

void Eating::BeforScenes() {
  for (const char* set : {"shaihongpan", "YanYingPan", "kouhongguan"}) view->SetCollider(set, false);
  for (const Set set : {Set::Blush, Set::EyeShadow, Set::Lipstick}) {
    const char* main = set == Set::Blush       ? "shaihongpan"
                       : set == Set::EyeShadow ? "YanYingPan"
                                               : "kouhongguan";
    if (view->Get(main)->IsActiveSelf()) view->Get<SpriteTouch>(NodesOf(set).shelf)->SetEnabled(true);
  }
  for (const char* eater : {"lv3eat", "lv2eat", "lv1eat"}) view->Get(eater, false);
  view->dec->SetActive(false);
  view->make->SetActive(true);
  view->Get("lv3_p", false);
  isrestart = false;
  lv3eatIndex = 0;
  onDownlv3glitterbtn = false;
  eatlv3box1Index = 0;
  CloseLv1Btns();
  CloseLv2Btns();
  CloseLv3Btns();
  view->Get("lv1_p", false);
  lv1eatIndex = 0;
  isOnDownlv1glitterbtn = false;
  eatlv1box2Index = 0;
  view->Get("lv2_p", false);
  lv2eatIndex = eatlv2box1Index = eatlv2box3Index = 0;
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
