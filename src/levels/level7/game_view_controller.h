#pragma once

#include <vector>

#include "level_framework/level_step.h"
#include "levels/common/level_page.h"
#include "levels/common/motion.h"
#include "levels/common/showcase_controller.h"

namespace Level7 {

/// Rainbow macarons: the order of the steps, and what they share.
class GameViewController : public ShowcaseController {
 public:
  GameViewController() : ShowcaseController(Showcase::KillsTweens, 0.15f) {}

  bool AllGo = false;  ///< Raised as the level starts.

  // What the later steps start from.
  std::vector<NodeRef> bolwsList;        ///< The small bowls still waiting for base cream.
  std::vector<NodeRef> juicesList;       ///< The bowls of the bottles on the table still waiting for juice.
  float creambowl_creamfl = 1.0f;        ///< How much cream is left in the big bowl.
  float bowlsfl = 1.0f;                  ///< How much cream is left in the scoop bowls.
  std::vector<NodeRef> cakeList;         ///< The shells still to go onto the board.
  std::vector<NodeRef> pipingcreamList;  ///< The shells still to be filled.
  std::vector<NodeRef> eatcakeList;      ///< The boxed macarons still to be eaten.

  NodeRef progress;  ///< The UI's progress bar, kept for the level's own use.

  void StartGame();
  void StartDec() override;
  /// No Level 7 meal is bitten by taps, so nothing calls it.
  void Eating(Ref<RenderTexturePainter> /*completeName*/) override {}

  // The moves that several steps make.
  /// How every step begins: the plain kitchen, and half a second's pause.
  Routine BeginStep();
  /// The same, and then the step's first prop comes in, with its voice, if any.
  Routine BeginStep(NodeOrName first, const char* voice = nullptr);
  /// Says `voice`, if any, as it calls the node in; once it has come, pauses for `pause`, if any.
  Routine CallIn(const char* voice, NodeOrName node, float pause = 0);
  /// Shows the way from `start` to `end`, and waits for the step flag and then for `pause`, if any.
  Routine HintAndWait(Place start, Place end, float pause = 0);
  /// Offers the tool, hinting towards `next`, and waits for the step flag and then for `pause`, if any.
  Routine OfferToolAndWait(NodeOrName tool, Place next, float pause = 0);
  /// Lets the node be touched: `onDown` runs at its touch.
  void OfferTouchDown(const NodeOrName& node, Action onDown);
  /// The node answers with `motion` under a small sparkle, which chimes.
  void Sparkle(const NodeOrName& node, const Motion& motion);
  /// The node answers with `motion` as the big particle, if one is named, bursts at `at`.
  void Cheer(const NodeOrName& node, const Motion& motion, const char* particle, const Place& at);
  /// Says the word of praise as the big particle bursts at `at`.
  void PraiseWithStars(const char* voice, const char* particle, const Place& at);
  /// Shows the picture of that number among the node's sprite frames.
  void ShowFrame(const NodeOrName& node, int frame);

 private:
  void InitReference() override;

  Routine Go();
};

using Step = LevelStep<GameViewController>;
using Ad = ShowcaseController::Ad;
using Finale = ShowcaseController::Finale;

using GameUIController = LevelUI<7>;
using LevelPageManager = LevelPageManagerOf<7, GameViewController>;

}  // namespace Level7
