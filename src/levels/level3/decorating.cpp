/*
 * Handles taps on the icons of the decorating pages. A sticker tap launches a sticker and returns
 * at once; the other handlers open with BeginPick, whose result is the number picked, 0 for none,
 * and then show that choice on the treat. Brush, horn and colour numbers go to the level's
 * controller, where the meal reads them to dress the treat again, while stand, topper and sprinkle
 * numbers stay in this component.
 */
#include "levels/level3/decorating.h"

#include <numbers>

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "engine/rig/rig.h"
#include "engine/scene/scene.h"
#include "engine/scene/wiring.h"
#include "input/sprite_drag_tool.h"
#include "levels/level3/game_view_controller.h"
#include "painting/display_sprite_frames.h"
#include "shell/assets/sprite_loader.h"

namespace Level3 {

struct Decorating::Stickers {
  const char* area;    ///< Holds them, and bounds their dragging with its box.
  const char* folder;  ///< Where their pictures are, by the icons' names.
  float scale;
};

namespace {

constexpr Decorating::Piece kStand{.slot = "stand_1", .hasPlain = false, .cream = true, .lastBurst = 5};
constexpr Decorating::Piece kBrush{.slot = "brush_0s", .cream = true};
constexpr Decorating::Piece kHorn{.slot = "horn_0s", .lastBurst = 10, .burstAt = {0, -0.5f}};
constexpr Decorating::Piece kColor1{.slot = "brush_0s", .cream = true, .lastBurst = 10};

constexpr Decorating::Stickers kFruit{"CSS", "Dec3/fruit1/", 2};
constexpr Decorating::Stickers kFruit2{"FSS", "Dec/common/Fruit/", 1};
// Compared with the area's child count, so a tap at the limit adds no sticker but still ends
// through NoneFun.
constexpr int kMostStickers = 50;

constexpr int kColors = 15;
// Step in depth between one colour pick and the next: the third pick puts its layer at -0.0003, in
// front of the two before it.
constexpr float kNearer = 0.0001f;
/// Where sprinkles fall from, after the first.
constexpr Vec3 kSprinklesAbove{0.03f, 8.1f, -2.28f};

// The underscore matters: "icon_0" is the none icon, but "icon_10" is not.
bool IsNone(NodeRef icon) { return icon->name.ends_with("_0"); }

/// A point in the circle of radius 1 about the origin, evenly spread.
Vec2 InsideUnitCircle() {
  // The square root keeps the spread even, as area grows with the square of the radius. A random
  // 0.25 gives radius 0.5, and the circle of that radius holds a quarter of the area; without the
  // root, points would crowd the centre.
  const float angle = Random().Range(0.f, 2 * std::numbers::pi_v<float>);
  return std::sqrt(Random().Value()) * Vec2(std::cos(angle), std::sin(angle));
}

// Turns an icon's name into its picture's name: "icon_3" without "icon_" is "3". The part must not
// be empty, since an empty one is found again at the same place and the loop would not end.
std::string WithoutEvery(std::string text, std::string_view part) {
  for (auto at = text.find(part); at != text.npos; at = text.find(part, at)) text.erase(at, part.size());
  return text;
}

}  // namespace

Decorating::Decorating() : DecorationPages("lv3dec", kOptions) {}

void Decorating::StartDec() {
  view->ExChangeBG(1, -1);
  Open();
}

void Decorating::OnChangeFruit(NodeRef icon) { AddSticker(kFruit, icon); }

void Decorating::OnChangeFruit2(NodeRef icon) { AddSticker(kFruit2, icon); }

// Stickers take the screen from nobody: taps may follow one another while earlier stickers still fly.
void Decorating::AddSticker(Stickers page, NodeRef icon) {
  const NodeRef area = view->Get(page.area);
  view->ClearNextAndBeforBtns();
  if (othersPrefabs.empty()) othersPrefabs = "Sticker";
  if (IsNone(icon)) {
    NoneFun();
    for (const NodeRef& sticker : area->Children()) Destroy(sticker);
    return;
  }
  if (area->ChildCount() < kMostStickers) {
    if (const NodeRef sticker = Instantiate(othersPrefabs, area)) {
      // A little in front of the area, so that a press finds the sticker first.
      sticker->SetPosition({Vec2(icon->Position()), area->Position().z - 0.1f});
      sticker->SetAngle(0);
      const std::string path = page.folder + WithoutEvery(icon->name, "icon_");
      Log(path);
      sticker->Get<Sprite>()->picture = SpriteLoader::LoadSprite(path);
      sticker->Get<SpriteDragTool>()->dragZone = area->Get<BoxCollider>();
      sticker->SetLocalScale(page.scale);
      // Lands up to half a unit from the area's centre, so that stickers do not stack on one
      // point.
      const Vec2 spot = Vec2(area->Position()) + InsideUnitCircle() * 0.5f;
      Move(sticker, spot, 0.4f).OnComplete(Bind([this, sticker, area] {
        PlayZhuangshi();
        view->PlayRandomSmallParticle(area->Position());
        view->Shake(sticker, {}, 0.15f, 0.6f);
      }));
    }
  }
  NoneFun();
}

// Not a coroutine itself: the pick is taken during the call, and only the routine from PutPiece is
// handed back. A none pick leaves the remembered stand as it was.
Routine Decorating::OnChangeStand(NodeRef icon) {
  const int stand = BeginPick(icon);
  if (stand != 0) onchangestandIndex = stand;
  return PutPiece(kStand, icon, stand);
}

// Unlike the stand, a none pick is stored too, so the meal does not bring back a brush that the
// child has taken off.
Routine Decorating::OnChangeBrush(NodeRef icon) {
  const int brush = Level()->lv3onchangebrushIndex = BeginPick(icon);
  return PutPiece(kBrush, icon, brush);
}

Routine Decorating::OnChangeHorn(NodeRef icon) {
  const int horn = Level()->lv3onchangehornIndex = BeginPick(icon);
  return PutPiece(kHorn, icon, horn);
}

// Shares both the slot and the stored index with OnChangeBrush, so the later pick from either page
// replaces the earlier one.
Routine Decorating::OnChangeColor1(NodeRef icon) {
  const int brush = Level()->lv3onchangebrushIndex = BeginPick(icon);
  if (brush != 0) Log(fmt::format("lv3onchangebrushIndex===> {}", brush));
  return PutPiece(kColor1, icon, brush);
}

// Fades the old colours out and the new one in on the page's own layers, and changes the treat's
// slot only once the new layer is opaque. The children of "color_0s" are indexed by colour number,
// so it needs children up to 15; child 0 is left out of the fading.
Routine Decorating::OnChangeColor(NodeRef icon) {
  onchangecolorz -= kNearer;
  const int color = BeginPick(icon);
  const NodeRef layers = view->Get("color_0s");
  for (int kind = 1; kind <= kColors; ++kind) Fade(layers->Child(kind), 0, 0.01f);
  if (color == 0) {
    Level()->lv3onchangecolorIndex = 0;
    GiveBack();
    Treat()->Show("color_0s", 0);
    co_return;
  }
  PlayZhuangshi();
  view->RotateMa("lv3dec", 8);
  view->VoSound("magic_glitter");
  view->Get<Particles>("cakeup_p")->Play();
  Level()->lv3onchangecolorIndex = color;
  const NodeRef layer = layers->Child(color);
  const Vec3 place = layer->LocalPosition();
  // Only the depth changes; x and y stay as the scene has them.
  MoveLocal(layer, Vec3(place.x, place.y, onchangecolorz), 0.01f);
  layer->SetActive(true);
  co_await Fade(layer, 1, 1);
  Treat()->Show("color_0s", color);
  co_await Seconds(0.5f);
  GiveBack();
}

Routine Decorating::OnChangeOthers(NodeRef icon) {
  const int topper = BeginPick(icon);
  if (topper != 0) onchangebrushIndex = topper;
  return PutTopper(topper);
}

Routine Decorating::OnChangeSprinkle(NodeRef icon) {
  const int sprinkle = BeginPick(icon);
  if (sprinkle == 0) {
    GiveBack();
    // Icon 1 maps to entry 0 of this slot, so 0 cannot stand for none here as it does for the
    // colours.
    Treat()->Show("sprinkle_1", Slot::kNone);
    co_return;
  }
  view->VoSound("magic_sprinkle");
  onchangesprinkleIndex = sprinkle;
  const NodeRef falling = view->Get("decsprinkles", true);
  const auto frames = falling->Get<DisplaySpriteFrames>();
  // Icons count from 1 and pictures from 0: sprinkle 3 shows picture 2, and the slot below takes
  // the same shift.
  frames->displayIndex = sprinkle - 1;
  frames->RefreshDisplay();
  co_await MoveLocalY(falling, 0.95f, 1);
  view->VoSound("drop_fruit");
  // Hidden and lifted back up together, so that the next pick has a full height to fall through.
  view->Get("decsprinkles", false)->SetPosition(kSprinklesAbove);
  Treat()->Show("sprinkle_1", sprinkle - 1);
  view->RotateMa("lv3dec", 5);
  EndPick(sprinkle);
}

Ref<GameViewController> Decorating::Level() const { return Sibling<GameViewController>(); }

COMPONENT(Decorating, DecorationPages) {
  FIELD(othersPrefabs);
  METHOD(OnChangeFruit, OnChangeFruit2, OnChangeStand, OnChangeBrush, OnChangeHorn, OnChangeColor1,
         OnChangeColor, OnChangeOthers, OnChangeSprinkle);
}

}  // namespace Level3
