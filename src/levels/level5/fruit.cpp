#include "levels/level5/fruit.h"

#include <span>

#include "engine/render/sprite.h"
#include "engine/scene/wiring.h"
#include "engine/tween/scene_tween.h"
#include "input/sprite_drag.h"
#include "levels/common/motion.h"

namespace Level5 {
namespace {

/// When a stroke's word of praise is said.
enum class Said { Never, AtTouch, KnifeDown, PieceMoved };

constexpr float kStrokeEnd = -1.1f;  ///< The knife's local y at the bottom of a stroke.
/// Where a small knife is laid: the top of every piece's line.
constexpr Vec3 kLineStart{-0.76f, 1.31f, -0.5f};

}  // namespace

/// One stroke of a knife. Where it goes down and what it does depend only on the stroke's number.
struct Fruit::Slice {
  Vec3 knifeAt;  ///< In the knife's parent.
  const char* particle;
  const char* piece;  ///< Slides aside, to its local x.
  float pieceX;
  const char* wobbles = nullptr;
  const char* hops = nullptr;  ///< Hops twice, squashing first if so.
  bool squashes = false;
  Said said = Said::Never;
  const char* voice = nullptr;
  float voiceDelay = 0;
};

struct Fruit::Cutting {
  const char* fruit;
  const char* knife;
  Routine (Fruit::*onFruit)(NodeRef, NodeRef);
  int Fruit::*slices;
  Vec3 Fruit::*knifePos;
  std::span<const Slice> strokes;

  /// The piece to trim; the names of its line, knives and strip begin or end with it.
  std::string piece;
  Routine (Fruit::*onPiece)(NodeRef, NodeRef);
  const char* praise;  ///< When the line is cut, if anything.
  const char* voice;   ///< As the fruit comes; the kiwi is on the board from the start.
  // The rests before the trimmed piece slides away, and after.
  float trimmedRest = 0;
  float clearedRest = 0;

  std::string Line() const { return piece + "line"; }
  std::string SmallKnife() const { return "move" + piece + "_knife"; }
  std::string PathKnife() const { return piece + "_knife"; }
  std::string Highlight() const { return piece + "_knife_p"; }
  std::string Strip() const { return piece + "1"; }
};

const Fruit::Cutting& Fruit::Of(Kind kind) {
  // Where the knife goes down, the burst, the piece that slides aside and to where, what wobbles, what hops,
  // and the praise.
  static const Slice kKiwi[]{
      {Vec3(-0.5f, 0.18f, -0.66f), "uptar5", "cutkiwifruit1", -1.31f, "cutkiwifruit1"},
      {Vec3(0.11f, 0.16f, -0.44f), "uptar6", "cutkiwifruit2", -0.39f, nullptr, "cutkiwifruit2", true,
       Said::AtTouch, "award4"},
      {Vec3(0.69f, 0.17f, -0.37f), "upStar_2", "cutkiwifruit4", 1.45f, "cutkiwifruit3", "cutkiwifruit4", true,
       Said::PieceMoved, "award3"},
  };
  static const Slice kPineapple[]{
      {Vec3(-0.79f, 0.58f, -0.66f), "uptar5", "cutpineapple1", -1.24f, "cutpineapple1"},
      {Vec3(0.35f, 0.51f, -0.45f), "upStar_2", "cutpineapple3", 1.3f, "cutpineapple1", "cutpineapple3", false,
       Said::AtTouch, "award6", 1},
  };
  static const Slice kOrange[]{
      {Vec3(-0.69f, 0.03f, -0.64f), "uptar5", "cutorange1", -1.3f, "cutorange1"},
      {Vec3(0.31f, -0.03f, -0.43f), "upStar_2", "cutorange3", 1.1f, "cutorange2", "cutorange3", false,
       Said::KnifeDown, "award8"},
  };
  static const Cutting kCuttings[]{
      {"cutkiwifruit", "knife_1", &Fruit::Moveknife_1, &Fruit::moveknife1Index, &Fruit::knife1pos, kKiwi,
       "cutk", &Fruit::Movemovecutk_knife, "award5", nullptr, 1.6f, 0.9f},
      {"cutpineapple", "knife_2", &Fruit::Moveknife_2, &Fruit::moveknife2Index, &Fruit::knife2pos, kPineapple,
       "cutp", &Fruit::Movemovecutp_knife, "award7", "46", 1.2f, 0.8f},
      {"cutorange", "knife_3", &Fruit::Moveknife_3, &Fruit::moveknife3Index, &Fruit::knife3pos, kOrange,
       "cuto", &Fruit::Movemovecuto_knife, nullptr, "11_1"},
  };
  return kCuttings[kind];
}

Routine Fruit::MakeFruit() {
  co_await view->SetScene(0, 0.5f);
  co_await view->SlideIn({"1choppingboard_1", "knife_1"});
  view->VoSound("64");
  for (const Kind kind : {Kiwi, Pineapple, Orange}) co_await Cut(kind);
  view->Shake("1choppingboard_1");
  co_await view->EndStep({"longaward2", "celebrate", Vec3(0), 1, {"1choppingboard_1"}});
}

Routine Fruit::Cut(Kind kind) {
  const Cutting& cutting = Of(kind);
  // The kiwi lies on the board from the start, and its knife comes in with the board.
  if (kind != Kiwi) {
    co_await view->BringIn(cutting.fruit);
    view->VoSound(cutting.voice);
    co_await view->ObsDomoveInAndWait(cutting.knife);
  }
  co_await view->DragAndWait(cutting.knife, cutting.fruit, BindRoutine(cutting.onFruit), 0.5f);
  co_await view->SlideIn({cutting.piece, cutting.SmallKnife()});
  view->OpenSpriteDragAndCollider(cutting.SmallKnife());
  co_await Seconds(0.2f);
  view->Get(cutting.Line(), true);
  co_await view->DragAndWait(cutting.SmallKnife(), cutting.piece, BindRoutine(cutting.onPiece));
  // The orange's piece stays on the board to the end.
  if (kind == Orange) co_return;
  co_await Seconds(cutting.trimmedRest);
  co_await view->SendAway(cutting.piece, cutting.clearedRest);
}

// ---- Slicing

Routine Fruit::CutSlice(Kind kind, NodeRef knife, NodeRef fruit) {
  const Cutting& cutting = Of(kind);
  const int number = ++(this->*cutting.slices);
  const Slice& slice = cutting.strokes[number - 1];
  if (slice.said == Said::AtTouch) view->VoSound(slice.voice, slice.voiceDelay);
  this->*cutting.knifePos = slice.knifeAt;
  co_await view->CutDown(knife, slice.knifeAt, 0.2f, kStrokeEnd);
  if (slice.said == Said::KnifeDown) view->VoSound(slice.voice);
  view->PlayBigParticle(slice.particle, fruit);
  knife->Get<SpriteDrag>()->BackPosition();
  co_await MoveLocalX(view->Get(slice.piece), slice.pieceX, 0.3f);
  React(slice);
  if (number < std::ssize(cutting.strokes)) {
    co_await Seconds(0.4f);
    view->OfferTool(knife, fruit);
    co_return;
  }
  // The knife stays locked: the fruit takes no further slice.
  view->ToolJumpAway(knife);
  co_await Seconds(0.8f);
  view->_canGo = true;
  view->ObMoveAway(fruit);
}

void Fruit::React(const Slice& slice) {
  if (slice.wobbles) view->RotateMa(slice.wobbles, 8);
  if (slice.hops)
    Answer(*view, slice.hops, {.squash = slice.squashes ? 0.15f : 0, .hop = 0.5f, .hopSeconds = 0.6f});
  if (slice.said == Said::PieceMoved) view->VoSound(slice.voice);
}

// ---- Trimming

Routine Fruit::LayOnLine(Kind kind, NodeRef knife) {
  RotateLocal(knife, 0, 0.2f);
  co_await view->TakeTo(knife, kLineStart);
  view->VoSound("drop_fruit");
  knife->SetActive(false);
  view->Get(Of(kind).PathKnife(), true);
}

void Fruit::HoldKnife(Kind kind, bool held) {
  const Cutting& cutting = Of(kind);
  view->Get("cutaudio", held);
  const auto run = view->Get<PathTween>(cutting.PathKnife());
  held ? run->Play() : run->Pause();
  if (held) view->Get(cutting.Highlight(), true);
}

void Fruit::FinishTrim(Kind kind) {
  const Cutting& cutting = Of(kind);
  if (cutting.praise) view->VoSound(cutting.praise);
  HoldKnife(kind, false);
  const NodeRef knife = view->Get(cutting.PathKnife());
  view->Hide({cutting.Highlight(), cutting.Line()});
  StartRoutine(DropStrip(kind));
  view->ClearSpriteTouchAndCollider(knife);
  knife->Get<Sprite>()->picture = view->Get<Sprite>(cutting.SmallKnife())->picture;
  view->ToolJumpAway(knife);
}

Routine Fruit::DropStrip(Kind kind) {
  const Cutting& cutting = Of(kind);
  const NodeRef strip = view->Get(cutting.Strip());
  co_await MoveLocalX(strip, -8, 0.6f);
  strip->SetActive(false);
  Answer(*view, cutting.piece, {.squash = 0.15f, .hop = 0.8f, .hopSeconds = 0.6f});
  view->PlayBigParticle("Special", cutting.piece);
  view->_canGo = true;
}

COMPONENT(Fruit, Component) {
  METHOD(OnDowncutk_knife, OnUpcutk_knife, Finishicutk_knife);
  METHOD(OnDowncutp_knife, OnUpcutp_knife, Finishicutp_knife);
  METHOD(OnDowncuto_knife, OnUpcuto_knife, Finishicuto_knife);
}

}  // namespace Level5
