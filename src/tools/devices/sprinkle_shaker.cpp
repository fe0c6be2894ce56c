/*
 * Scatters a handful of pieces at each tap, which fall, slow down and come to rest or vanish.
 * `OnTap` calls `Scatter`, which clones the first child and gives the clone a `speed`, whose own
 * `Update` then moves it. `IsInDec` switches from `sParent` and a fixed x position to the
 * decoration and the finger's x.
 */
#include "tools/devices/sprinkle_shaker.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/scene/wiring.h"
#include "engine/tween/tweens.h"
#include "input/world_pointer.h"
#include "level_framework/base_game_view_controller.h"
#include "painting/change_skin.h"
#include "shell/current_level.h"
#include "tools/optional_nodes.h"
#include "tools/tool_sounds.h"

COMPONENT(SprinkleDrap, Component) {
  FIELD(path, num, sParent, xOffsetScale, hidehand, stage, partic, minspeed, maxspeed);
  METHOD(OnTap, OnFingerUpShowHand, IsInDec);
}

COMPONENT(speed, Component) { FIELD(sudu, minspeed, maxspeed); }

namespace {

constexpr char kDecoration[] = "AtDecParent";
// Places in the child order, which must be kept. Decorating pieces go to child 2, but the limit
// counts the children of "AtDecParent", so it holds only if these are one node.
constexpr int kPieceChild = 0, kDecorationChild = 2;
constexpr int kMostPieces = 300;
constexpr int kMostPiecesWithHint = 8;

}  // namespace

void SprinkleDrap::OnCreate() {
  const NodeRef canvas = FindNode("Canvas");
  if (!hidehand && canvas) hidehand = canvas->FindDeep("HandClickTip");
}

void SprinkleDrap::OnStart() {
  // Noted before `Sparkle` moves the particles to the finger: until the decorating stage, pieces
  // take their x from here.
  if (partic) pos = partic->GetNode()->Position();
}

void SprinkleDrap::IsInDec() {
  stage = 1;
  SetActiveIfSet(sParent, false);
  GetNode()->Find(kDecoration)->SetActive(true);
}

void SprinkleDrap::OnTap() {
  const Vec2 finger = PointerAtCamera();
  PlayEffect("UI/shiny");
  SetActiveIfSet(hidehand, false);
  Sparkle(finger);
  if (++dropNum % 3 == 0) CurrentLevel()->PlayAwardVo(false);
  // The limit is drawn anew at each pass, from 5, 6 or 7: a sixth pass comes in two of three taps,
  // a seventh in two of nine.
  for (int pass = 0; pass < Random().Range(5, 8); ++pass) {
    if (GetNode()->Find(kDecoration)->ChildCount() < kMostPieces) Scatter(finger);
  }
}

void SprinkleDrap::Sparkle(Vec2 finger) {
  if (!partic || partic->IsPlaying()) return;
  partic->GetNode()->SetPosition({finger, 0});
  partic->Play();
}

void SprinkleDrap::Scatter(Vec2 finger) {
  const bool isDecorating = stage == 1;
  const Vec2 offset{Random().Range(-0.5f, 0.5f) * xOffsetScale, Random().Range(-0.2f, 0.2f)};
  const NodeRef piece =
      Clone(GetNode()->Child(kPieceChild), isDecorating ? GetNode()->Child(kDecorationChild) : sParent);
  piece->SetPosition({Vec2(isDecorating ? finger.x : pos.x, finger.y) + offset, 0});
  piece->SetAngle(-Random().Range(-90, 90));
  piece->SetActive(true);

  const auto fall = piece->Add<speed>();
  fall->sudu = Random().Range(1.5f, 2.5f);
  if (isDecorating) {
    // Both have to be set before `speed::OnStart`, which draws the factor from them once.
    fall->minspeed = minspeed;
    fall->maxspeed = maxspeed;
  }
  const std::string picture = fmt::format("{}{}_{}", path, num, Random().Range(1, 4));
  StartRoutine(ChangeSkin::LoadTexture(ChangeSkin::ResourceType::Resources, picture, piece->Get<Sprite>()));
}

void SprinkleDrap::Update() {
  if (!readytoshowfinger) return;
  // Counts frames: 0.5 is reached after about 25 of them, whatever their length.
  timecounter += 0.02f;
  if (!Clock::HasReached(timecounter, 0.5)) return;
  if (GetNode()->Child(kDecorationChild)->ChildCount() <= kMostPiecesWithHint) SetActiveIfSet(hidehand, true);
  timecounter = 0;
  readytoshowfinger = false;
}

void speed::OnStart() {
  factor = Random().Range(minspeed, maxspeed);
  if (const auto collider = Sibling<Collider>()) {
    FadeAtZone(collider->onTriggerEnter, 1);
    FadeAtZone(collider->onTriggerExit, 0.5f);
  }
}

// Crossing the decoration's edge, either way, removes the piece after half a second of fading.
void speed::FadeAtZone(Event<Ref<Collider>>& crossing, float newSpeed) {
  crossing.Add(Bind([this, newSpeed](Ref<Collider> other) {
    if (other->GetNode()->name != kDecoration) return;
    sudu = newSpeed;
    Fade(GetNode(), 0, 0.5f).OnComplete(Bind([this] { Destroy(GetNode()); }));
  }));
}

void speed::Update() {
  if (isEnd) return;
  // Slows once a frame: from 2 with a factor of 0.9, the 29th frame falls below 0.1, and the piece
  // stays where it is.
  sudu *= factor;
  isEnd = sudu < 0.1f;
  if (isEnd) sudu = 0;
  const Vec2 next = Vec2(GetNode()->Position()) - Vec2(0, sudu * Clock::Delta());
  GetNode()->SetPosition({next, 0});
  if (next.y <= -6) Destroy(GetNode());
}
