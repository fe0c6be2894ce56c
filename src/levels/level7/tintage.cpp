#include "levels/level7/tintage.h"

#include <array>
#include <initializer_list>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/wiring.h"
#include "levels/common/carry.h"
#include "levels/common/motion.h"
#include "levels/common/numbered.h"
#include "levels/common/pour.h"
#include "shell/block_layer.h"

namespace Level7 {

namespace {

constexpr const char* kBoard = "2choppingboard_1";
constexpr const char* kStand = "3sand_1";
constexpr int kShellsOnAPlate = 3;

constexpr const char* kFirstPlate = "movecolorcakeplate";
constexpr const char* kSecondPlate = "movecolorcakeplate1_2";
// The bottom shells on the board, of either batch.
constexpr const char* kFirstBatch = "2cookei_1_";
constexpr const char* kSecondBatch = "2cookei_2_";

// A bag stands over the shell that it fills, its nozzle just above the middle, and sways to the right and
// back with its stream (child 0) showing, while the filling (the shell's child 0) grows.
const PourRow kPiping{.offset = {0.6f, 1.7f, -0.5f},
                      .stream = 0,
                      .fills = {{.targetChild = 0}},
                      .sounds = {{"frosting"}, {"frosting", 0.6f}, {"frosting", 1.2f}},
                      .sway = {0.65f, 0},
                      .turnsUpright = false};

const Finale kFinale{"133", kStand, Finale::Moves, 1.05f, "millove", Vec3(0, -1.8f, 0), 1, Ad::Requested};

/// The board's four turns, in the order in which they come.
// clang-format off
constexpr std::array<Tintage::ShellTurn, 4> kTurns{{
    {"MoveCakeList1",   "movecolorcakeplate",   kFirstBatch,  nullptr,      nullptr,       {.particle = "uptar5", .at = {0, -1, 0}}},
    {"MoveCakeList2",   "movecolorcakeplate_",  kFirstBatch,  "2cookei1_",  "drop_cookie", {.plateAway = kFirstPlate, .particle = "uptar5"}},
    {"MoveCakeList1_2", "movecolorcakeplate2",  kSecondBatch, nullptr,      "drop_cookie", {.particle = "uptar4", .at = {0, -1, 0}}},
    {"MoveCakeList2_2", "movecolorcakeplate2_", kSecondBatch, kSecondBatch, nullptr,       {.plateAway = kSecondPlate, .boardFull = true, .particle = "uptar6"}},
}};
// clang-format on

constexpr std::array<Tintage::Batch, 2> kBatches{{
    {kFirstPlate, "114", 0, "2pipingbag_3", 0.6f, 0.8f, false, 0.6f, "bounce2", 1},
    {kSecondPlate, "11_1", 2, "2pipingbag_31", 0.2f, 0, true, 0.55f, "bounce", 1.4f},
}};

/// Praise for each shell filled, over both batches; the last has none.
constexpr std::array<const char*, 6> kFillPraise{"award14", "award15", "award16",
                                                 "award4",  "award5",  nullptr};

/// Opens the three shells of each kind, taking turns among the kinds.
void OfferShells(GameViewController& view, std::initializer_list<const char*> prefixes) {
  for (int n = 1; n <= kShellsOnAPlate; ++n) {
    for (const char* prefix : prefixes) {
      const NodeRef shell = view.Get(Numbered(prefix, n));
      view.cakeList.push_back(shell);
      view.OpenSpriteDragAndCollider(shell);
    }
  }
}

/// Shows the way from the first shell still waiting to the board; waits until none is left.
Wait HintToBoard(GameViewController& view) {
  // A quick child may have laid them all while the voice spoke.
  if (!view.cakeList.empty()) view.ShowMoveHand(view.cakeList.front(), kBoard);
  return view.CanGo();
}

/// What the board does as a shell of the turn lands on it.
void Land(GameViewController& view, NodeRef bottom, NodeRef board, const Tintage::ShellTurn& turn) {
  if (turn.lid) {
    // The chocolate spreads to the rim under its lid.
    view.ShowFrame(bottom->Child(0), 1);
    Log(board->name);
  }
  view.Sparkle(bottom, {.squash = 0.07f});
  PunchScale(board, 0.1f, 0.3f, 1, 0.01f);
}

}  // namespace

Routine Tintage::MakeTintage() {
  co_await view->BeginStep(kBoard);
  for (const Batch& batch : kBatches) {
    co_await LayBottoms(batch);
    co_await FillBottoms(batch);
    co_await CloseLids(batch);
  }
  co_await FillStand();
  Move(view->Get(kStand), Vec3(0, 0, -3), 0.5f);
  co_await Seconds(0.6f);
  co_await view->ShowOff(kFinale);
}

Routine Tintage::LayBottoms(const Batch& batch) {
  co_await view->ObsDomoveInAndWait(batch.plate);
  view->VoSound(batch.voice);
  OfferShells(*view, {kTurns[batch.turn].prefix});
  co_await Seconds(0.2f);
  co_await HintToBoard(*view);
  if (&batch == &kBatches.front()) movecakeIndex = 0;
  co_await Seconds(0.5f);
}

Routine Tintage::FillBottoms(const Batch& batch) {
  co_await view->CallIn("115", batch.bag, 0.2f);
  for (int n = 1; n <= kShellsOnAPlate; ++n) {
    view->pipingcreamList.push_back(view->Get(Numbered(kTurns[batch.turn].bottom, n)));
  }
  // Locked until it stands still: a bag caught while it slides in would make that spot its home.
  co_await view->OfferToolAndWait(batch.bag, view->pipingcreamList.front(), 0.5f);
}

Routine Tintage::CloseLids(const Batch& batch) {
  OfferShells(*view, {kTurns[batch.turn + 1].prefix});
  co_await Seconds(batch.beforeLids);
  view->VoSound("116", batch.lidsVoiceDelay);
  co_await HintToBoard(*view);
  if (batch.cheers) view->PraiseWithStars("135", "11", Vec3(0, -1.8f, 0));
  co_await Seconds(batch.beforeHops);
  // The three closed macarons bounce on the board.
  co_await AnswerInTurn(*view, NumberedRow(kTurns[batch.turn].bottom, kShellsOnAPlate),
                        {.squash = 0.15f, .hop = 0.5f, .hopSeconds = 0.6f}, 0.4f, batch.hop);
  co_await Seconds(0.4f);
  co_await Seconds(batch.rest);
}

// Onto the stand, from either batch in turn.
Routine Tintage::FillStand() {
  co_await view->BringIn(kStand, "100", 0.2f);
  OfferShells(*view, {kFirstBatch, kSecondBatch});
  co_await view->HintAndWait(view->cakeList.front(), kStand, 0.8f);
}

Routine Tintage::MoveCakeList(NodeRef shell, const ShellTurn& turn) {
  // A plate's shell is named after it: "movecolorcakeplate2" is the first plate's second bottom, not one of
  // the second plate's, so the number is read after this turn's own prefix.
  const int n = Carry::Take(*view, {.pieces = turn.prefix, .count = kShellsOnAPlate}, shell, view->cakeList);
  if (n == 0) co_return;
  movecakeIndex = n;
  const NodeRef board = view->Get(kBoard);
  const NodeRef bottom = view->Get(Numbered(turn.bottom, n));
  const NodeRef landing = turn.lid ? view->Get(Numbered(turn.lid, n) + "_2") : bottom;
  co_await view->LayInPlace(shell, landing, 0.2f, turn.voice);
  Land(*view, bottom, board, turn);

  co_await Carry::AfterLanding(*view, {.hintTo = kBoard}, view->cakeList, 0.2f);
  if (!view->cakeList.empty()) co_return;
  if (turn.last.boardFull) view->SetCollider(board, false);
  if (turn.last.plateAway) view->ObMoveAway(turn.last.plateAway, 0.2f);
  view->_canGo = true;
  view->Cheer(board, {.wobble = 8}, turn.last.particle, turn.last.at);
}

Routine Tintage::Move2pipingbag_3(NodeRef bag, NodeRef shell) {
  ++movepipiangbagIndex;
  view->SetCollider(shell, false);
  // The filled shell hops, with its praise.
  Action praise = Bind([this, shell] {
    const int fill = movepipiangbagIndex;
    if (fill >= 1 && fill <= static_cast<int>(kFillPraise.size()) && kFillPraise[fill - 1]) {
      view->VoSound(kFillPraise[fill - 1]);
    }
    view->Sparkle(shell, {.squash = 0.15f, .hop = 0.6f, .hopSeconds = 0.6f});
  });
  return PourInTurn(*view, bag, shell, view->pipingcreamList, kPiping, std::move(praise), 0.2f);
}

Routine Tintage::MoveEndCakeList(NodeRef macaron, NodeRef /*stand*/) {
  // Its place on the stand is named after it.
  const NodeRef place = view->Get(macaron->name + "_");
  if (!place) co_return;
  BlockLayer::Show();
  std::erase(view->cakeList, macaron);
  co_await view->LayInPlace(macaron, place, 0.2f, nullptr);
  BlockLayer::Remove();
  view->ShakeAndParticle(place);
  if (Carry::HintNext(*view, {.hintTo = kStand}, view->cakeList)) co_return;
  view->ObMoveAway(kBoard, 0.2f);
  view->_canGo = true;
}

COMPONENT(Tintage, Component) {
  METHOD(Move2pipingbag_3, MoveEndCakeList);
  // "MoveCakeList1" and the three others, one for each turn of shells.
  for (const Tintage::ShellTurn& turn : kTurns) {
    wiring.Method(turn.handler, [&turn](Tintage& step, NodeRef shell, NodeRef /*board*/) {
      return step.MoveCakeList(shell, turn);
    });
  }
}

}  // namespace Level7
