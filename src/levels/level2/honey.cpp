/*
 * Plays three scenes with the bees: a film in two clips, a honeycomb that cracks and then waits
 * for a tap, and a jigsaw of four pieces. Each scene is a routine that sets up its nodes and then
 * waits at view->CanGo(), while a callback raises view->_canGo once the film or the child is done.
 * The first two end through EndBehindCover(), which clears their nodes while the screen is
 * covered. In the jigsaw the handlers count the placed pieces, and the fourth starts the bees'
 * flight and releases the wait.
 */
#include "levels/level2/honey.h"

#include "engine/scene/wiring.h"
#include "engine/tween/scene_tween.h"
#include "painting/mask_cross_fade.h"
#include "painting/rig_extensions.h"
#include "shell/audio_manager.h"
#include "shell/block_layer.h"

namespace Level2 {
namespace {

// Serves two numberings: the cracking pieces run from 1 to 4, the jigsaw pieces from 2 to 5.
constexpr int kPieces = 4;
constexpr float kCoverSeconds = 0.5f;
/// How long the second half of the film runs before the cover falls.
constexpr float kBeesHomeSeconds = 5;

}  // namespace

// ---- The bees' film

Routine Honey::MakeHoney00() {
  co_await view->SetScene(1, 0.3f, {"4647"});
  view->VoSound("46");
  // The end of this clip starts PlayBeesHome(), so the wait below spans the second half of the
  // film too.
  GameUtils::SpineExtensions::PlayAnimation(view->Get<Rig>("4647"), "46", Bind(&Honey::PlayBeesHome));
  co_await view->CanGo();
}

void Honey::PlayBeesHome() {
  view->VoSound("light_bright", 1.4f);
  view->VoSound("bounce", 0.3f);
  view->VoSound("47", 0.8f);
  GameUtils::SpineExtensions::PlayAnimation(view->Get<Rig>("4647"), "47", false);
  view->StartRoutine(view->DelayCallBack(kBeesHomeSeconds, Bind([this] { EndBehindCover({"4647"}); })));
}

void Honey::EndBehindCover(std::vector<std::string> nodes) {
  // `nodes` is captured by value, because the action can run after this function has returned.
  // `_canGo` is raised in the same action, after the hiding, so the next scene is not set up
  // before the old nodes are gone.
  const Action cover = Bind([this, nodes] {
    for (const std::string& node : nodes) view->Get(node, false);
    view->_canGo = true;
  });
  MaskCrossFade::Instance()->CrossFade(cover, {}, kCoverSeconds);
}

// ---- The honeycomb cracks

Routine Honey::MakeHoney0() {
  view->ExChangeBG(1);
  view->Show({"bees", "honeycomb_1"});
  co_await Seconds(1.5f);

  for (float delay : {0.0f, 0.2f, 0.25f}) view->VoSound("crack", delay);
  for (int n = 1; n <= kPieces; ++n) view->Get<SceneTween>(fmt::format("honeycomb_1_{}", n))->Play();
  co_await Seconds(1.3f);

  const NodeRef flier = view->Get("bee3", true);
  // The flight takes 1 s and the wait below 2 s, so bee4 has taken bee3's place before the tap is
  // offered, and the tap has bee4 to hide.
  Move(flier, view->Get("bee4")->Position(), 1).OnComplete(Bind([this] {
    view->Get("bee4", true);
    view->Get("bee3", false);
  }));
  co_await Seconds(2);

  view->Get("honeycomb_1p", true);
  const Action tapped = Bind([this] { EndBehindCover({"bee4", "honeycomb_1", "bees"}); });
  co_await view->WaitUITouchToolSet(tapped, "honeycomb_1p", false);
  co_await view->CanGo();
}

// ---- The jigsaw

Routine Honey::MakeHoney() {
  AudioManager::Instance()->PlayBgMusic("vocal/bgm2_1", true);
  co_await view->SetScene(2, 0.5f, {"MakeHoneys"});

  view->Get("movehoneycomb_5b", true);
  view->VoSound("48");
  view->ShowMoveHand("movehoneycomb_5", "movehoneycomb_5b");
  for (int n = 2; n <= kPieces + 1; ++n) view->OpenSpriteDragAndCollider(fmt::format("movehoneycomb_{}", n));
  co_await view->CanGo();
  co_await Seconds(0.5f);

  view->Get("MakeHoneybg", true);
  view->VoSound("49");
  view->PlayBigParticle("par7_6", Vec3(0, -2.5f, 0));
  co_await Seconds(0.5f);
  co_await view->NextTapped(Bind([this] {
    view->Get("MakeHoneybg", false);
    AudioManager::Instance()->PlayBgMusic("vocal/bgm2", true);
    view->StepEndAnimationOverDo("MakeHoneys");
  }));
}

void Honey::OnPickhoneycombs(NodeRef piece) { view->Get(piece->name + "b", true); }

void Honey::Drophoneycombs(NodeRef piece) { view->Get(piece->name + "b", false); }

Routine Honey::Movemovehoneycombs(NodeRef piece, NodeRef /*place*/) {
  view->HideMoveHand();
  // Kept in a local, so that after the waits each piece still acts on its own number: the second
  // brings praise, the fourth the bees.
  const int count = ++MovemovehoneycombsIndex;
  // One piece snaps in at a time.
  BlockLayer::Show();
  view->ClearSpriteDragAndCollider(piece);
  // The outline was lit when the piece was picked up; it goes out before the piece flies to its
  // "pos" node.
  Drophoneycombs(piece);
  const std::string placed = piece->name + "pos";
  co_await Move(piece, view->Get(placed)->Position(), 0.2f);

  piece->SetActive(false);
  const NodeRef fitted = view->Get(placed, true);
  view->PlayRandomSmallParticle(placed);
  PunchScale(fitted, 0.2f, 0.2f, 1, 0.01f);
  view->VoSound("puzzle");
  BlockLayer::Remove(0);
  if (count == 2) view->VoSound("award6");
  if (count == kPieces) BeesBringHoney();
}

void Honey::BeesBringHoney() {
  view->VoSound("award7");
  const NodeRef left = view->Get("bee2", true);
  Scale(left, Vec2(-1, 1), 1);
  const NodeRef right = view->Get("bee1", true);
  Scale(right, 1, 1);
  // Their hovering would fight the flight in.
  left->Get<SceneTween>()->Kill();
  right->Get<SceneTween>()->Kill();
  Scale(left->Child(2), 1, 1);
  Move(left, Vec3(-1, 0.5f, -1), 1);
  Move(right, Vec3(1, 0.5f, -1), 1);
  Scale(right->Child(2), 1, 1);
  view->Show({"bee1_honey_p", "bee2_honey_p"});
  // Raised while the bees are still on their 1 s flight; MakeHoney() waits another 0.5 s before it
  // shows the background.
  view->_canGo = true;
}

COMPONENT(Honey, Component) { METHOD(OnPickhoneycombs, Drophoneycombs, Movemovehoneycombs); }

}  // namespace Level2
