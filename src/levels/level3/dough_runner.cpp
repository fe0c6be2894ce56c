/*
 * Runs the plate-tapping game from its music and road to the closing line-up. A plate tap is
 * handled in two parts: OnDownPlates2 counts the colour and sets the bar's target and the landing
 * place, then OnDownplates sends the dough there, so they must run in that order. Landed finishes
 * the flight and, once six colours are counted, lets MakeDoughGame go on by setting _canGo.
 */
#include "levels/level3/dough_runner.h"

#include <fmt/format.h>

#include <array>

#include "device/desktop.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/wiring.h"
#include "painting/mask_drivers.h"
#include "shell/audio_manager.h"
#include "shell/block_layer.h"
#include "shell/map/maps_move.h"

namespace Level3 {
namespace {

// Ties a colour's word to the member that counts its taps, so one loop serves six counters. The
// word must equal the tapped name exactly.
struct Colour {
  const char* word;
  int DoughRunner::*taps;
};

constexpr std::array kColours{
    Colour{"pink", &DoughRunner::ondownPlatespinkIndexpink},
    Colour{"yellow", &DoughRunner::ondownPlatespinkIndexyellow},
    Colour{"blue", &DoughRunner::ondownPlatespinkIndexblue},
    Colour{"purple", &DoughRunner::ondownPlatespinkIndexpurple},
    Colour{"orange", &DoughRunner::ondownPlatespinkIndexorange},
    Colour{"green", &DoughRunner::ondownPlatespinkIndexgreen},
};

/// For each number of colours collected: where the bar's fill stops, and the slot that the dough lands in.
struct Stage {
  float fillTo;
  const char* slot;
};

// Entry n - 1 serves n colours, and the table's size is also the number of colours that wins.
constexpr std::array kStages{
    Stage{-4.5f, "ba1pos1"}, Stage{-4, "ba1pos2"},    Stage{-3.5f, "ba1pos3"},
    Stage{-3, "ba1pos4"},    Stage{-2.5f, "ba1pos5"}, Stage{-1.645f, "ba1pos6"},
};

constexpr std::array kRoad{"map3", "map2", "map1"};

/// The six plates of dough that the game ends with, and where each is shown off.
constexpr std::array kResults{
    Placed{"plate_pink0", {1, 1.5f, -3}},    Placed{"plate_orange0", {-1, 1.5f, -3}},
    Placed{"plate_yellow0", {-1, 0.5f, -3}}, Placed{"plate_purple0", {1, 0.5f, -3}},
    Placed{"plate_green0", {-1, -0.5f, -3}}, Placed{"plate_blue0", {1, -0.5f, -3}},
};
const Lineup kFinale{"90", kResults, 0.95f, "dressPar", Vec3(0), 1.5f};

}  // namespace

Routine DoughRunner::MakeDoughGame() {
  BlockLayer::Show();
  AudioManager::Instance()->PlayBgMusic("vocal/bgm3_1", true);
  view->ExChangeBG(0, -1);
  // Cleared before the wait below, which is to last until Landed sets it again.
  view->_canGo = false;
  view->Get("maps", true);
  view->Get<AudioSource>("88audio")->Play();
  co_await Seconds(0.5f);

  BlockLayer::Remove(0);
  co_await view->CanGoAndPause(0.7f);
  view->Get<Sprite>("mapyun")->sortingLayer = "Default";
  view->Get("MakeDoughGamebg", true);
  co_await view->ShowOff(kFinale);
  AudioManager::Instance()->PlayBgMusic("vocal/bgm3", true);
  view->Hide({"MakeDoughGamebg", "bars", "maps"});
}

// ---- Plates

void DoughRunner::OnDownPlates2(const std::string& name) {
  for (const Colour& colour : kColours) {
    // The old count is tested, so only a colour's first tap adds to the total: pink, pink, blue
    // leaves the total at 2 and pink's own count at 2.
    if (name == colour.word && (this->*colour.taps)++ == 0) ++OnDownplatesIndex;
  }
  // An unknown name before the first colour leaves the total at 0, which would index before the
  // table.
  if (OnDownplatesIndex < 1 || OnDownplatesIndex > static_cast<int>(kStages.size())) return;

  if (OnDownplatesIndex == 1) Scale(view->Get("bars", true), 1, 0.2f);
  // A repeated colour leaves the total alone, so its dough goes to the newest slot and the bar
  // stays put. With three colours that is -3.5 and "ba1pos3".
  const Stage& stage = kStages[OnDownplatesIndex - 1];
  view->Get("bar1")->Get<ColorMask>()->amy = stage.fillTo;
  doughsam = view->Get(stage.slot)->Position();
  // The road stops at the sixth colour's tap, while its dough has yet to fly.
  if (OnDownplatesIndex == static_cast<int>(kStages.size())) StopTheRoad();
}

void DoughRunner::StopTheRoad() {
  view->Get("barriers", false);
  for (const char* tile : kRoad) view->Get(tile)->Get<MapsMove5>()->SetEnabled(false);
}

void DoughRunner::OnDownplates(const std::string& name) {
  ++OnDownPlates2Index;
  Log(fmt::format("OnDownPlates2Index== >  {}", OnDownPlates2Index));
  // While the opening sound still plays the praise is skipped, but its number is used up all the
  // same.
  if (!view->Get<AudioSource>("88audio")->IsPlaying())
    view->VoSound(fmt::format("award{}", OnDownPlates2Index));
  // Back to 0 after the ninth, so the next plate is praised with "award1".
  if (OnDownPlates2Index == 9) OnDownPlates2Index = 0;

  view->Get("plate_green1_p", false);
  view->Get("bar1")->Get<ColorMask>()->SetEnabled(true);
  // Closed to touch before the dough flies, so that a second tap cannot send it again.
  view->ClearSpriteTouchAndCollider(name);

  // The order of the plate's children matters: child 0 is the dough, child 1 the dish.
  const NodeRef plate = view->Get(name);
  view->ObMoveAway(plate->Child(1)->name, 0.2f);
  const NodeRef dough = plate->Child(0);
  Scale(dough, 0.5f, 0.4f);
  Jump(dough, doughsam, 0.5f, 1, 0.5f).OnComplete(Bind([this, name] { Landed(name); }));
}

// The colour total rises at the tap, not here, so the first dough to land after the sixth colour's
// tap ends the game, even if it was sent earlier.
void DoughRunner::Landed(const std::string& plate) {
  // Doughs still in flight when the sixth colour lands only go out: the game ends once.
  if (OnDownplatesIndex == static_cast<int>(kStages.size()) && !won_) {
    won_ = true;
    Scale(view->Get("bars"), 0, 0.1f);
    // Plates and barriers still on the road stop taking taps, so no new dough starts during the
    // ending.
    for (const char* tile : kRoad) {
      for (const NodeRef& child : view->Get(tile)->Children()) view->ClearSpriteTouchAndCollider(child->name);
    }
    view->_canGo = true;
  }
  const NodeRef dough = view->Get(plate)->Child(0);
  view->PlayRandomSmallParticle(dough->Position(), false);
  dough->SetActive(false);
}

// ---- Barriers

void DoughRunner::OnDownBarriers(const std::string& name) {
  const int n = ++OnDownBarriersIndex;
  // Odd taps get "wrong1", even ones go round four kind words: taps 2, 4, 6 and 8 play 89_2, 89_3,
  // 89_4 and 89_1.
  view->VoSound(n % 2 == 1 ? std::string("wrong1") : fmt::format("89_{}", n / 2 % 4 + 1));
  view->ClearSpriteTouchAndCollider(name);
  view->ToolJumpAway(name);
  view->Shake(name, {}, 0.15f, 1);
  Vibrate();
}

COMPONENT(DoughRunner, Component) { METHOD(OnDownPlates2, OnDownplates, OnDownBarriers); }

}  // namespace Level3
