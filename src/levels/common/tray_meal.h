#pragma once

#include <array>
#include <span>

#include "level_framework/level_step.h"
#include "levels/common/step_controller.h"

class Rig;

/// Two pieces of the treat on a tray beside the girl. The child drags a piece to her mouth, bite by bite:
/// first the one piece as often as its table has rows, then the other. Each row says what she plays, how she
/// takes to it, how the piece comes to her mouth, what it loses there and what comes next. After the last
/// bite the pictures are made whole, and the chooser opens again with Next to the map.
///
/// A level derives its meal from this, with its tables and a `MyEat` that lays the tray. Its scene needs the
/// mouth particles "eatmouth_p1" to "eatmouth_p6", "bite_crumbs", and the big particles "par1" to "par6".
class TrayMeal : public LevelStep<StepController> {
 public:
  Ref<Rig> eater;                                       ///< The girl; a level binds it under its own name.
  Ref<RenderTexturePainter> firstCanvas, secondCanvas;  ///< Where the two pieces are bitten.

  /// Calls off a meal of which no bite has been taken, because the child has tapped the treat away instead:
  /// both pieces are locked, the hint goes, and nothing waits to offer a piece again.
  void CallOff();

  // Tap eating and dip eating share these.
  /// Leaves a bite mark where the node `point` is.
  void BiteOff(Ref<RenderTexturePainter> canvas, const NodeOrName& point, std::string_view voice = "eat_1");
  /// The next of the effects at the mouth.
  void PlayEatPar();
  /// The next of the big effects.
  void PlayBigParticle();
  /// The decoration pages' praise, counted on with their picks.
  void PlayZhuangshi2();

  // A level's tables.
  enum class Space { None, World, Local };
  struct Turn {
    Space space = Space::None;
    float degrees = 0;
    float seconds = 0.25f;
  };
  /// What she does once the bite is in her mouth, besides the effect at the mouth.
  struct Reaction {
    const char* voice;
    bool bigParticle = false;
    bool praise = false;
    bool wink = false;  ///< "wink", half a second later.
  };
  /// What the piece loses at the mouth: a bite at a marker of its own, or a whole layer that shrinks away
  /// while the layer's particle "<layer>_p" shows.
  struct Arrival {
    const char* voice;
    const char* marker = nullptr;
    const char* layer = nullptr;
  };
  enum class Then { SamePiece, OtherPiece, EndOfMeal };
  struct FollowUp {
    Then then;
    float delay = 3.8f;  ///< After the piece has been sent back.
    const char* voice = nullptr;
    int hintWhileFewerThan = 0;  ///< Bites of this piece in all meals; 0 always hints.
  };
  struct Drop {
    const char* eatClip;
    const char* endClip;
    Reaction reaction;
    Turn turn;
    Vec3 offset;  ///< From the mouth.
    Arrival arrival;
    float pause;  ///< At the mouth, after the arrival.
    Turn back;    ///< As it is sent back.
    FollowUp followUp;
  };
  struct Piece {
    const char* name;
    std::span<const Drop> drops;
  };
  struct Tray {
    const char* name;
    const char* mouth;
    std::array<Piece, 2> pieces;
    std::span<const char* const> pictures;  ///< Made whole at the end of a meal.
    const char* layer = nullptr;            ///< An arrival's layer, and its size once it is back.
    float layerScale = 1;
    float awayX = -8;                ///< Where the tray goes at the end, in the world,
    std::optional<float> comesBack;  ///< and whether it comes back there.
    float chooserAfter = 3;          ///< After the tray has done so.
  };
  struct Manners {
    bool bigParticleSound = true;
  };

 protected:
  TrayMeal(const Tray& tray, Manners manners) : tray_(tray), manners_(manners) {}

  /// A new meal: no piece bitten yet.
  void StartMeal();
  /// The meal's music and a new meal; the treat is photographed by `photographer` for the pieces, the tray
  /// laid and the first piece served.
  Routine SitDown(NodeRef photographer);
  /// Sets out the tray and the girl, once the pieces have their photos.
  virtual void LayTable() = 0;
  /// Brings the tray in and offers the first piece.
  virtual Routine Serve() = 0;
  /// Lets the child drag the piece to the mouth, with the hint showing the way.
  void Offer(int piece, bool withHint = true);
  /// Runs the routine until the meal is called off, or the next bite begins.
  void Schedule(Routine routine);
  /// The piece has reached the mouth.
  void Feed(int piece, NodeRef box, NodeRef mouth);
  /// The meal is over, and the chooser about to open.
  virtual void MealOver() {}

 private:
  Routine TakeBite(int piece, const Drop& drop, NodeRef box, NodeRef mouth);
  Routine Arrive(const Arrival& arrival, Ref<RenderTexturePainter> canvas);
  Tween TurnTo(NodeRef box, const Turn& turn);
  void React(const Reaction& reaction);
  void FollowOn(int piece, const FollowUp& followUp);
  Routine EndMeal();

  const Tray& tray_;
  Manners manners_;
  RoutineHandle pending_;  ///< The bite under way, or the offer that waits.
  std::array<int, 2> bitesInMeal_{};
  std::array<int, 2> bitesInAllMeals_{};
  int eatmouthIndex = 0;
  int playbigIndex = 0;
};
