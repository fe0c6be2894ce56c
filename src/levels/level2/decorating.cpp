/*
 * Handles taps on the decoration pages and puts the chosen part on the treat "lv2dec". Each
 * handler turns its icon into a number with BeginPick, where 0 means none, and then either passes
 * it to a shared routine or plays its own animation and sets the slots itself. Glaze and sprinkles
 * share SpreadLayer. Bottle, unicorn and sprinkles are stored in the GameViewController, because
 * Eating dresses the same treat again from those numbers, while wrapper and juice go through
 * KeepChoice.
 */
#include "levels/level2/decorating.h"

#include "engine/core/random.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "engine/rig/rig.h"
#include "engine/scene/wiring.h"
#include "levels/level2/game_view_controller.h"
#include "painting/display_sprite_frames.h"

namespace Level2 {

struct Decorating::Layer {
  const char* slot;  ///< Also a node of that name, with 16 children.
  const char* particle;
  float fadeSeconds;
  // What the slot shows when the pick is 0: the glaze falls back to display 0, the sprinkles to
  // Slot::kNone.
  int noneDisplay;
};

namespace {

constexpr Decorating::Piece kPlate{.slot = "plate_0", .cream = true, .lastBurst = 5};
constexpr Decorating::Piece kStand{.slot = "others_0", .cream = true, .lastBurst = 5, .covered = "others_00"};
constexpr Decorating::Piece kUnicorn{.slot = "unicorn_0s", .twirl = true};
constexpr Decorating::Piece kBottle{.slot = "bottle_0s", .lastBurst = 10};

constexpr Decorating::Layer kGlaze{"color_0s", "cake_p", 1, 0};
constexpr Decorating::Layer kSprinkles{"sprinkle_0s", "eatjuice_p", 1.5f, Slot::kNone};
// Pick N is child N, so the fade covers children 1 to 15 and leaves child 0 alone.
constexpr int kLayerKinds = 15;
// Each pick lowers the layer's z by this much: the third pick lies at -0.0003, in front of the
// first two, while the total shift stays tiny.
constexpr float kNearer = 0.0001f;

constexpr std::array kCandyColors{"color1_0", "color2_0", "color3_0", "color4_0"};
constexpr std::array kWrappers{"wrapper1_0", "wrapper2_0"};
constexpr std::array kJuices{"juice1_0", "juice2_0", "juice3_0"};

}  // namespace

Decorating::Decorating() : DecorationPages("lv2dec", kOptions) {}

void Decorating::StartDec() { Open(); }

Routine Decorating::OnChangePlate(NodeRef icon) {
  const int plate = BeginPick(icon);
  for (const char* picture : {"decplate", "decplate2"})
    view->Get<DisplaySpriteFrames>(picture)->displayIndex = plate;
  // Picking none keeps the last real plate in both fields. A plate also overwrites a stand's
  // number in onchangestandIndex, which holds whichever of the two was picked last.
  if (plate != 0) onchangestandIndex = plateIndex = plate;
  return PutPiece(kPlate, icon, plate);
}

Routine Decorating::OnChangeOthers(NodeRef icon) {
  const int stand = BeginPick(icon);
  if (stand != 0) onchangestandIndex = stand;
  return PutPiece(kStand, icon, stand);
}

Routine Decorating::OnChangeUnicorn(NodeRef icon) {
  // None is stored as 0 here, so the meal doesn't bring back an earlier unicorn.
  const int unicorn = Level()->lv2onchangeunicornIndex = BeginPick(icon);
  return PutPiece(kUnicorn, icon, unicorn);
}

Routine Decorating::OnChangeBottle(NodeRef icon) {
  const int bottle = Level()->lv2onchangebottleIndex = BeginPick(icon);
  return PutPiece(kBottle, icon, bottle);
}

Routine Decorating::OnChangeColor(NodeRef icon) {
  // Lowered before the pick is read, so even picking none uses up a step of depth. SpreadLayer
  // gets the value as a copy, and a later tap can't shift a layer already on its way.
  onchangecolorz -= kNearer;
  const int color = BeginPick(icon);
  if (color != 0) onchangecolorIndex = color;
  return SpreadLayer(kGlaze, color, onchangecolorz);
}

Routine Decorating::OnChangeSprinkle(NodeRef icon) {
  onchangeSprinklez -= kNearer;
  const int sprinkle = BeginPick(icon);
  Level()->lv3onchangeSprinkleIndex = sprinkle;
  // Flag and number change together, because Eating reads the number only when the flag is set.
  // "lv2eatpic0" is on exactly when there are no sprinkles, a rule that DressTreat repeats.
  Level()->isamsprinkle = sprinkle != 0;
  view->Get("lv2eatpic0", sprinkle == 0);
  return SpreadLayer(kSprinkles, sprinkle, onchangeSprinklez);
}

// The page is taken by value, so the coroutine keeps its own copy across the waits.
Routine Decorating::SpreadLayer(Layer page, int number, float depth) {
  const NodeRef layers = view->Get(page.slot);
  for (int kind = 1; kind <= kLayerKinds; ++kind) Fade(layers->Child(kind), 0, 0.01f);
  if (number == 0) {
    GiveBack();
    Treat()->Show(page.slot, page.noneDisplay);
    co_return;
  }
  view->VoSound("magic_glitter");
  view->Get<Particles>(page.particle)->Play();
  const NodeRef layer = layers->Child(number);
  const Vec3 place = layer->LocalPosition();
  MoveLocal(layer, Vec3(place.x, place.y, depth), 0.01f);
  layer->SetActive(true);
  co_await Fade(layer, 1, page.fadeSeconds);
  // The slot switches only once the fade-in has finished. The other children go inactive after
  // that, and a later pick turns its own child on again.
  Treat()->Show(page.slot, number);
  for (const NodeRef& other : layers->Children()) {
    if (other != layer) other->SetActive(false);
  }
  PlayZhuangshi();
  view->RotateMa("lv2dec", 8);
  co_await Seconds(0.5f);
  GiveBack();
}

Routine Decorating::OnChangeTopper(NodeRef icon) {
  const int topper = BeginPick(icon);
  if (topper != 0) onchangebrushIndex = topper;
  return PutTopper(topper);
}

Routine Decorating::OnChangeColor1(NodeRef icon) {
  const int color = onchangecolor1Index = BeginPick(icon);
  const Ref<Rig> treat = Treat();
  if (color == 0) {
    GiveBack(Buttons::NextOnly);
    for (const char* candy : kCandyColors) treat->Show(candy, 0);
    co_return;
  }
  for (const char* candy : kCandyColors) treat->Show(candy, Slot::kNone);
  const NodeRef hand = view->Get("colorhand", true);
  const auto frames = hand->Get<DisplaySpriteFrames>();
  // Picks count from 1 and displays from 0, so pick 3 shows frame 2 here and display 2 in the
  // candy slots.
  frames->displayIndex = color - 1;
  frames->RefreshDisplay();
  co_await MoveLocalY(hand, 0, 0.8f);
  view->VoSound("drop_water");
  EndPick(color, Buttons::NextOnly);
  // The hand is hidden and sent back up to 10, from where the next pick lowers it to 0 again.
  MoveLocalY(view->Get("colorhand", false), 10, 0.3f);
  for (int i = 0; i < std::ssize(kCandyColors); ++i) {
    treat->Show(kCandyColors[i], color - 1);
    view->Get(fmt::format("candy_{}", i + 1), false);
  }
  view->Shake("lv2dec", {}, 0.07f, 0.7f);
}

Routine Decorating::OnChangeWrapper(NodeRef icon) {
  const int wrapper = BeginPick(icon);
  // None leaves both wrapper slots on display 0, the one wrapper 1 also gives (1 - 1), so 1 is
  // kept here. KeepChoice still gets the plain 0.
  onchangecolor2Index = wrapper == 0 ? 1 : wrapper;
  KeepChoice(CrossLevelState::Lv2LipstickIndex, "Int_Lv2LipstickIndex", wrapper);
  const Ref<Rig> treat = Treat();
  if (wrapper == 0) {
    GiveBack(Buttons::NextOnly);
    for (const char* slot : kWrappers) treat->Show(slot, 0);
    co_return;
  }
  Log(fmt::format("onchangecolor2Index == >{}", wrapper));
  ShowIconFrame(wrapper - 1);
  // Runs beside the wrapper animation. On completion the node is hidden and put back at 0, ready
  // to rise again.
  MoveLocalY(view->Get("wrapper_p", true), 8.05f, 1).OnComplete(Bind([this] {
    MoveLocalY(view->Get("wrapper_p", false), 0, 0.01f);
  }));
  co_await Animate("1_wrapper");
  // The new wrapper hides until the icon that brings it has landed.
  for (const char* slot : kWrappers) treat->FindSlot(slot)->GetNode()->Child(wrapper - 1)->SetActive(false);
  co_await Fly(view->Get("juice4"), icon);
  view->PlayBigParticle(fmt::format("upStar_{}", Random().Range(1, 5)), Vec2(0, -1));
  treat->Stop();
  for (const char* slot : kWrappers) {
    // Undoes the hiding above; otherwise the child would stay inactive when its display is shown.
    treat->FindSlot(slot)->GetNode()->Child(wrapper - 1)->SetActive(true);
    treat->Show(slot, wrapper - 1);
  }
  EndPick(wrapper, Buttons::NextOnly);
}

Routine Decorating::OnChangeJuice(NodeRef icon) {
  const int juice = BeginPick(icon);
  KeepChoice(CrossLevelState::Lv2CakeIndex, "Int_Lv2CakeIndex", juice);
  const Ref<Rig> treat = Treat();
  if (juice == 0) {
    GiveBack(Buttons::NextOnly);
    treat->Show("juice4", 0);
    for (const char* slot : kJuices) treat->Show(slot, 0);
    co_return;
  }
  // Reached only with a juice picked, so the field keeps the last real one, though KeepChoice has
  // already received a 0 for none.
  onchangejuiceIndex = juice;
  ShowIconFrame(juice - 1);
  co_await Fly(view->Get("juice4"), icon);
  view->PlayBigParticle(fmt::format("lovesome{}", Random().Range(1, 5)), Vec2(0, -1.81f));
  treat->Show("juice4", 0);
  for (const char* slot : kJuices) treat->Show(slot, juice - 1);
  PlayZhuangshi();
  co_await Seconds(0.2f);
  GiveBack(Buttons::NextOnly);
}

// Shown at once: the frame may be the one it had before a piece's picture was put on it.
void Decorating::ShowIconFrame(int frame) {
  const auto frames = view->iconD->Get<DisplaySpriteFrames>();
  frames->displayIndex = frame;
  frames->RefreshDisplay();
}

Ref<GameViewController> Decorating::Level() const { return Sibling<GameViewController>(); }

// Scenes reach the pages by these names, so renaming a handler breaks what is bound to it.
COMPONENT(Decorating, DecorationPages) {
  METHOD(OnChangePlate, OnChangeOthers, OnChangeUnicorn, OnChangeBottle, OnChangeColor, OnChangeSprinkle,
         OnChangeTopper, OnChangeColor1, OnChangeWrapper, OnChangeJuice);
}

}  // namespace Level2
