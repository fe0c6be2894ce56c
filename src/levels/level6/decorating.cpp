#include "levels/level6/decorating.h"

#include "engine/core/random.h"
#include "engine/rig/rig.h"
#include "engine/scene/wiring.h"
#include "painting/display_sprite_frames.h"

namespace Level6 {
namespace {

constexpr int kJuiceSlots = 3;
/// Above the screen, over the plate; they land on the drops.
constexpr Vec3 kSprinklesFrom{-0.11f, 7.26f, -0.61f};
constexpr float kSprinklesLand = -1.02f;

}  // namespace

void Decorating::StartDec() { Open(); }

// Icon n shows display n - 1 on every drop. None shows the first cookie at once, and is not praised.
Routine Decorating::OnChangeCookie(NodeRef t) {
  const int cookie = BeginPick(t);
  KeepChoice(CrossLevelState::Lv3BrushIndex, "Int_Lv3BrushIndex", onchangebrushIndex = cookie);
  if (cookie == 0) {
    GiveBack();
    ShowPlainOnSixSlots(kCookies);
    co_return;
  }
  HideSixSlots(kCookies);
  onchangebrushIndexIndex = cookie - 1;
  view->VoSound("magic_drop");
  co_await PopSixSlots(kCookies, cookie - 1);
  view->PlayBigParticle(fmt::format("uptar{}", Random().Range(4, 6)), "lv6dec");
  const NodeRef treat = view->Get("lv6dec");
  co_await JumpLocal(treat, treat->Position(), 0.8f, 2, 0.6f);
  EndPick(cookie);
}

// The sprinkles rain down onto the plate, and are on the drops only once they have landed.
Routine Decorating::OnChangeSprinkle(NodeRef t) {
  const int sprinkle = onchangesprinkleIndex = BeginPick(t);
  KeepBlushColour(sprinkle);
  if (sprinkle == 0) {
    GiveBack();
    ShowSprinkles(Slot::kNone);
    co_return;
  }
  const NodeRef falling = view->SetPosition("SprinkleDrop", kSprinklesFrom, false);
  const auto frames = falling->Get<DisplaySpriteFrames>();
  frames->displayIndex = sprinkle - 1;
  frames->RefreshDisplay();
  falling->SetActive(true);
  co_await MoveLocalY(falling, kSprinklesLand, 1);
  view->Shake("lv6dec", {}, 0.15f, 1);
  view->PlayBigParticle("heartLinePar", Vec3(0, -0.9f, 0));
  view->Get("SprinkleDrop", false);
  ShowSprinkles(sprinkle - 1);
  EndPick(sprinkle);
}

// The juice's fruit flies from the icon into the glass. None pours the first juice at once.
void Decorating::OnChangeJuice(NodeRef t) {
  const int juice = BeginPick(t);
  KeepChoice(CrossLevelState::Lv3BrushIndex, "Int_Lv3BrushIndex", onchangebrushIndex = juice);
  if (juice == 0) {
    ShowJuice(0);
    GiveBack();
    return;
  }
  view->iconD->Get<DisplaySpriteFrames>()->displayIndex = juice - 1;
  view->ReplaceIcon2("juice3_2pos", Bind([this, juice] { JuiceLanded(juice); }), t);
}

void Decorating::JuiceLanded(int juice) {
  ShowJuice(juice - 1);
  view->PlayBigParticle("upStar_5", "juice3_2pos");
  EndPick(juice);
}

void Decorating::ShowSprinkles(int display) {
  for (int drop = 1; drop <= SixSlots::kSlots; ++drop)
    Treat()->Show(fmt::format("sprinkle{}_0", drop), display);
}

// The glass itself always shows its one look.
void Decorating::ShowJuice(int display) {
  for (int part = 1; part <= kJuiceSlots; ++part) Treat()->Show(fmt::format("juice{}_1", part), display);
  Treat()->Show("juice4", 0);
}

COMPONENT(Decorating, DecorationPages) { METHOD(OnChangeCookie, OnChangeSprinkle, OnChangeJuice); }

}  // namespace Level6
