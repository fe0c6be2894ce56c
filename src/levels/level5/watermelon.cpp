/*
 * Runs the watermelon step: the fruit is shown, cut in two and opened, three balls are scooped
 * into a bowl, and the bowl is shown off. One routine awaits these phases, and the handlers for
 * the knife, the tap and the spoon do the movements. The spoon goes back and forth between melon
 * and bowl, and a single arrival counter tells which ball is meant.
 */
#include "levels/level5/watermelon.h"

#include "engine/physics/body.h"
#include "engine/scene/wiring.h"
#include "input/sprite_drag.h"
#include "levels/common/motion.h"
#include "levels/common/numbered.h"
#include "painting/display_sprite_frames.h"

namespace Level5 {
namespace {

// Ball numbers run from 1 to 3 and pick the hole, the ball on the spoon and the place in the bowl.
constexpr int kBalls = 3;
constexpr const char* kOpenHalf = "1cutwatermelon_3";
constexpr const char* kBowl = "waterlemonbowl";

std::string Hole(int ball) { return Numbered("1cutwatermelon_3hole", ball); }
std::string InBowl(int ball) { return Numbered("waterlemonbowl_", ball); }

}  // namespace

Routine Watermelon::MakeFruitWaterlemon() {
  co_await view->SetScene(1, 0.5f, {"MakeBlendertablew"});
  co_await ShowFruit();
  co_await Halve();
  co_await ScoopBalls();
  co_await ShowOff();
}

Routine Watermelon::ShowFruit() {
  co_await view->ObsDomoveInAndWait("waterlemonbowl1");
  view->Get("waterlemonbowl1s", true);
  view->VoSound("drop_fruit", 0.5f);
  // Two drops, heard 0.15 seconds apart.
  view->VoSound("drop_fruit", 0.65f);
  co_await Seconds(1);
  view->PlayBigParticle("lovesome1", Vec3(0, -1.6f, 0));
  co_await NextFrame();
  co_await Seconds(1);
  co_await view->SendAway("waterlemonbowl1", 1.2f);
}

Routine Watermelon::Halve() {
  co_await view->SlideIn({"cutwaterlemon", "knife_4"});
  view->VoSound("65");
  co_await view->DragAndWait("knife_4", "cutwaterlemon", BindRoutine(&Watermelon::Moveknife_4), 0.8f);
  co_await view->TapAndWait(BindRoutine(&Watermelon::OpenHalf), "1cutwatermelon_2", true, 1);
}

Routine Watermelon::ScoopBalls() {
  co_await view->SlideIn({kBowl, "spoon1"});
  view->OfferTool("spoon1", Hole(1));
  view->VoSound("66");
  // This one wait spans all six arrivals of the spoon, three at the melon and three at the bowl.
  co_await view->CanGoAndPause(0.8f);
}

Routine Watermelon::ShowOff() {
  const NodeRef bowl = view->Get(kBowl);
  Scale(bowl, 1, 0.3f);
  JumpLocal(bowl, {0, -0.45f, -1}, 0.3f, 1, 0.3f).OnComplete(Bind([this] { view->Shake(kBowl); }));
  co_await view->ShowOffBowl("longaward3", kBowl, "MakeBlendertablew", true);
}

// ---- The cut

Routine Watermelon::Moveknife_4(NodeRef knife, NodeRef /*melon*/) {
  co_await view->CutDown(knife, {0.53f, 0.3f, -1.13f}, 0.4f, -1.69f);
  view->PlayBigParticle("heartLinePar", Vec3(0, 0.16f, 0));
  view->ToolJumpAway(knife);
  // Not awaited, but as long as the move below, so both halves have parted when the shakes begin.
  MoveLocalX(view->Get("1cutwatermelon_1"), 0.93f, 0.2f);
  co_await MoveLocalX(view->Get("1cutwatermelon_2"), -0.81f, 0.2f);
  view->Shake("1cutwatermelon_2");
  view->Shake("1cutwatermelon_1");
  view->_canGo = true;
}

Routine Watermelon::OpenHalf() {
  const NodeRef loose = view->Get("1cutwatermelon_2");
  co_await MoveLocalX(loose, -7, 0.4f);
  loose->SetActive(false);
  const NodeRef kept = view->Get("1cutwatermelon_1");
  // Turns while the half moves; both take 0.3 seconds, so awaiting the move covers the two. Only
  // then is the whole fruit swapped for the open half.
  RotateLocal(kept, -96, 0.3f);
  co_await MoveLocal(kept, {0.32f, -0.4f, 0}, 0.3f);
  view->Replace("cutwaterlemon", kOpenHalf);
  Answer(*view, kOpenHalf, {.squash = 0.15f, .hop = 0.8f, .hopSeconds = 0.6f});
  view->PlayBigParticle("TapPart", Vec3(0));
  view->_canGo = true;
}

// ---- The balls. The colliders keep the order: the melon takes the spoon only while it is empty, the bowl
// only while it holds a ball.

Routine Watermelon::Movespoon1(NodeRef spoon, NodeRef target) {
  // Odd arrivals scoop and even ones drop: arrival 3 at the melon scoops ball (3 + 1) / 2 = 2, and
  // arrival 4 at the bowl drops ball 4 / 2 = 2.
  const int entry = ++movespoonIndex;
  view->TakeFromHand(spoon);
  // Switched off before the first wait, so one visit is not counted twice. Scoop then opens the
  // bowl, and Drop the melon; an extra arrival would upset the odd and even order.
  view->SetCollider(target->name, false);
  const bool melon = target->name == kOpenHalf;
  if (melon && entry % 2 == 1) co_await Scoop(spoon, (entry + 1) / 2);
  if (!melon && entry % 2 == 0) co_await Drop(spoon, entry / 2);
}

Routine Watermelon::Scoop(NodeRef spoon, int ball) {
  co_await MoveLocal(spoon, view->Get(Hole(ball))->Position() + Vec3(0.5f, 0.6f, -1), 0.2f);
  const auto frames = view->Get<DisplaySpriteFrames>(spoon);
  frames->displayIndex = 1;
  co_await RotateLocal(spoon, 38, 0.4f);
  if (ball == 2) view->VoSound("award5");
  view->VoSound("scoop");
  frames->displayIndex = 0;
  // Children count from 0 and balls from 1.
  spoon->Child(ball - 1)->SetActive(true);
  view->Get(Hole(ball), true);
  co_await RotateLocal(spoon, 0, 0.3f);
  co_await view->ReturnAndOffer(spoon, kBowl, 0.4f);
  // The bowl takes the spoon only now, when it is back on offer with its ball.
  view->SetCollider(kBowl, true);
}

Routine Watermelon::Drop(NodeRef spoon, int ball) {
  co_await MoveLocal(spoon, {0.98f, 3.52f, -1.47f}, 0.2f);
  co_await RotateLocal(spoon, 30, 0.2f);
  RotateLocal(spoon, 0, 0.2f);
  const std::string place = InBowl(ball);
  // The two waits below always add up to 0.7 seconds: 0.5 and 0.2 for the last ball, 0.6 and 0.1
  // for the others.
  const float thud = ball == kBalls ? 0.5f : 0.6f;
  co_await view->JumpInPlace(Numbered("spoon1_", ball), place, 0.5f, 0.2f, "drop_fruit", thud);
  spoon->Get<SpriteDrag>()->BackPosition();
  if (ball == kBalls) view->ObMoveAway(kOpenHalf);
  co_await Seconds(thud);
  view->Nudge(kBowl, 0.1f, 0.3f);
  // The ball has settled in the bowl by now, and stays where it lies.
  co_await Seconds(0.7f - thud);
  view->PlayRandomSmallParticle(place);
  view->Get<Body>(place)->type = BodyType::Static;
  // After the last ball the melon's collider stays off and the spoon is not offered again, so no
  // seventh arrival follows.
  if (ball == kBalls) co_return view->DoneWith(spoon);
  view->OfferTool(spoon, Hole(ball + 1));
  view->SetCollider(kOpenHalf, true);
}

COMPONENT(Watermelon, Component) { METHOD(Movespoon1); }

}  // namespace Level5
