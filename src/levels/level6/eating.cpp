#include "levels/level6/eating.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/rig/rig.h"
#include "engine/rig/slot.h"
#include "engine/scene/scene.h"
#include "engine/scene/wiring.h"
#include "engine/ui/button.h"
#include "level_framework/base_view.h"
#include "painting/display_sprite_frames.h"

namespace Level6 {

namespace {

constexpr int kDrops = 6;

/// The six drops on the plate: the treat is the drop that each box carries. The drop of bag i wears the
/// decorations of place i on the decorated treat.
// clang-format off
const std::array<EatAgainEnding::Box, kDrops> kCreamDrops{{
    {"eatcream1box", "eatPic11", {1, 1, 0},         {"lv3_eat", "giggle1", "lv3_end", "complete1"},   "eatcream1boxpos0"},
    {"eatcream2box", "eatPic44", {0.3f, 1, 0},      {"lv1_eat", "giggle2", "lv1_end", "complete2"},   "eatcream2boxpos0"},
    {"eatcream3box", "eatPic77", {-0.5f, 1, 0},     {"lv5_eat", "giggle3", "lv5_end", "complete3"},   "eatcream3boxpos0"},
    {"eatcream4box", "eatPic55", {0.8f, 0.3f, 0},   {"lv2_eat2", "giggle1", "lv2_end2", "complete2"}, "eatcream4boxpos0"},
    {"eatcream5box", "eatPic33", {0.2f, 0.3f, 0},   {"lv6_eat", "giggle2", "lv6_end", "complete2"},   "eatcream5boxpos0"},
    {"eatcream6box", "eatPic22", {-0.65f, 0.45f, 0}, {"lv5_eat", "giggle3", "lv5_end", "complete3"},  "eatcream6boxpos0"},
}};
// clang-format on

const EatAgainEnding::Bite kJuice{"lv4_eat", "giggle1", "lv4_end", "complete1"};
/// The slots of the decorated treat that hold the chosen juice, its fruit and its straw, and the places in
/// the glass that wear them. The juice itself sinks with "eatPic99" as she drinks. The glass, "juice4", is
/// the same for every juice, and the meal has its own.
constexpr std::array<std::pair<const char*, const char*>, 3> kJuiceSlots{
    {{"juice1_1", "eatPic99"}, {"juice2_1", "fruit"}, {"juice3_1", "straw"}}};

/// As she drinks, the glass stands this far from her mouth, tipped almost level: its rim at her lips, its
/// body along her cheek below her eye.
const Vec3 kGlassAtMouth(1.45f, 1.38f, 0);
constexpr float kTipped = 95;
constexpr float kOfferAfterJuice = 0.8f;
constexpr float kServedPictureScale = 0.9f;
constexpr float kDropsOpenAfter = 1.3f;
constexpr int kAwards = 7;

}  // namespace

const EatAgainEnding::Options Eating::kMeal{.passSize = 7,
                                            .countAfterPass = 0,
                                            .offerDelay = 0.8f,
                                            .openedButtons = {"colorbtn", "brushbtn"},
                                            .closedButtons = {"colorbtn", "gillterbtn", "brushbtn"},
                                            .showsEatPics = false,
                                            .offerResetsCount = true,
                                            .plate = "eatplatebox",
                                            .plateAwayX = -7.2f,
                                            .diner = "lv6eat"};

Eating::Eating() : EatAgainEnding(kMeal) {}

Routine Eating::MyEat() {
  DressTreats();
  co_await SetTheTable();
  view->Show({"eathjuicebox", "eatplatebox"});
  for (const EatAgainEnding::Box& drop : kCreamDrops) view->Get(drop.box, true);
  OpenDrops();
  for (int n = 1; n <= 9; ++n) view->Get(fmt::format("eatPic{}{}", n, n), true);
  view->OpenSpriteDragAndCollider("eathjuicebox");
  StartRoutine(BaseView::DelayCallBack(0.6f, Bind([this] { view->VoSound("eat8"); })));
  view->Show({"lv6eat"});
  view->Hide({"lv6dec"});
  view->Show({"eatmouth"});
}

void Eating::DressTreats() {
  const NodeRef decorated = view->Get("lv6dec");
  if (!decorated) return;
  const std::vector<NodeRef> parts = decorated->Subtree();
  const auto slot = [&parts](const std::string& name) -> Ref<Slot> {
    const auto found = std::ranges::find(parts, name, [](const NodeRef& part) { return part->name; });
    return found == parts.end() ? Ref<Slot>{} : (*found)->Get<Slot>();
  };
  for (int drop = 1; drop <= kDrops; ++drop) {
    const NodeRef picture = view->Get(kCreamDrops[drop - 1].treat);
    const auto& look = *picture->Get<Renderer>();
    Wear(slot(fmt::format("cookei{}_0", drop)), picture->Find("cookie"), look);
    Wear(slot(fmt::format("sprinkle{}_0", drop)), picture->Find("sprinkle"), look);
  }
  const NodeRef juice = view->Get("eatPic99");
  const auto ownJuice = juice->Get<Sprite>();
  for (const auto& [name, place] : kJuiceSlots) {
    const NodeRef mount = place == std::string_view("eatPic99") ? juice : juice->Parent()->Find(place);
    // The juice chosen fills the glass in place of its own.
    if (Wear(slot(name), mount, *ownJuice) && mount == juice) ownJuice->SetEnabled(false);
  }
  // The button that pours the juice again shows the juice chosen, given a picture of each.
  const auto face = view->Get("brushbtn_face")->Get<DisplaySpriteFrames>();
  if (const Ref<Slot> chosen = slot(kJuiceSlots.front().first); face && chosen)
    face->displayIndex = chosen->DisplayIndex();
}

void Eating::Moveeatcream(int drop, NodeRef /*g1*/, NodeRef g2) {
  EatBox(Lv6Eat, kCreamDrops.at(drop - 1), g2, "eat_icecream", Bind([this] {
           ++eatIndex;
           if (isrestart && eatIndex == kDrops) Moveeatplatebox();
         }));
}

void Eating::Moveeathjuicebox(NodeRef g1, NodeRef g2) {
  Serve("drink_juice", g1);
  TakeBite(Lv6Eat, kJuice, Bind([this] {
             if (!isrestart) {
               ++eatIndex;
               return;
             }
             StartRoutine(BaseView::DelayCallBack(kOfferAfterJuice, Bind(&Eating::OfferAgain)));
           }));
  StartRoutine(DrinkUp(g1, g2));
}

Routine Eating::DrinkUp(NodeRef glass, NodeRef mouth) {
  Move(glass, mouth->Position() + kGlassAtMouth, 0.1f);
  co_await RotateLocal(glass, kTipped, 0.2f);
  co_await ScaleY(view->Get("eatPic99"), 0.0f, 1);
  co_await RotateLocal(glass, 0, 0.2f);
  co_await MoveLocalX(glass, 7, 0.6f);
  glass->SetActive(false);
  Move(glass, view->Get("eathjuiceboxpos0")->Position(), 0.1f);
}

void Eating::Moveeatplatebox() { ClearPlate().OnComplete(Bind(&Eating::OfferAgain)); }

void Eating::ListenToButtons() {
  view->Get<Button>("brushbtn")->onClick.Add(Bind(&Eating::OnDownBrushbtn));
  view->Get<Button>("colorbtn")->onClick.Add(Bind(&Eating::OnDownColorbtn));
}

void Eating::OnDownBrushbtn() {
  view->ClearNextBtn();
  CloseBtns();
  view->Get("eathjuicebox", true);
  view->PlayBigParticle("up2", Vec3(-1.1f, -0.47f, 0.78f));
  view->VoSound("watering");
  ScaleY(view->Get("eatPic99"), 1.0f, 1.1f).OnComplete(Bind([this] {
    view->OpenSpriteDragAndCollider("eathjuicebox");
  }));
}

void Eating::OnDownColorbtn() {
  view->ClearNextBtn();
  CloseBtns();
  view->MyDoLocalMoveX("eatplatebox", 0, 0.6f).OnComplete(Bind([this] {
    view->PlayBigParticle("upStar_1", Vec3(0, -1, 0), true, "vocal/magic10");
    view->MyDOScale("eatPic77", kServedPictureScale, 0.6f, true);
    for (int n = 1; n <= 5; ++n)
      view->MyDOScale(fmt::format("eatPic{}{}", n, n), kServedPictureScale, 0.6f, true);
  }));
  StartRoutine(BaseView::DelayCallBack(kDropsOpenAfter, Bind(&Eating::OpenDrops)));
}

void Eating::OpenDrops() {
  for (const EatAgainEnding::Box& drop : kCreamDrops) view->OpenSpriteDragAndCollider(drop.box);
}

void Eating::PlayEatAward() {
  ++eatsoundIndex;
  BaseGameViewController::PlayVoName(fmt::format("eat/eat{}", eatsoundIndex % kAwards + 1), 0.1f, "Voice");
}

COMPONENT(Eating, EatAgainEnding) {
  FIELD(Lv6Eat);
  METHOD(Moveeathjuicebox, Moveeatplatebox, OnDownBrushbtn, OnDownColorbtn, PlayEatAward);
  for (int drop = 1; drop <= kDrops; ++drop) {
    wiring.Method(fmt::format("Moveeatcream{}box", drop),
                  [drop](Eating& eating, NodeRef g1, NodeRef g2) { eating.Moveeatcream(drop, g1, g2); });
  }
}

}  // namespace Level6
