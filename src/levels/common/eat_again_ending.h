#pragma once

#include <string>
#include <vector>

#include "level_framework/level_step.h"
#include "levels/common/step_controller.h"

class Renderer;
class Rig;
class Slot;

/// The ending in which the child drags the treat to the character's mouth, and may then serve it again, as
/// often as she likes, until Next leads back to the map. The level lays out the meal in its own `MyEat`,
/// which begins with `SetTheTable`, and raises `eatIndex` as the first pass is eaten. Once it has reached the
/// level's count, the level's cosmetic set is made, and the buttons to serve again come with Next.
///
/// A meal of several boxes is a table of `Box` rows, one a box, eaten by `EatBox`; the boxes rest on a plate
/// that leaves as the buttons come.
class EatAgainEnding : public LevelStep<StepController> {
 public:
  /// What differs from one level's meal to another's.
  struct Options {
    int passSize = 1;        ///< What `eatIndex` reaches when the first pass has been eaten.
    int countAfterPass = 0;  ///< And what it is set to then.
    float offerDelay = 2;    ///< From then to the buttons and Next.
    /// Opened together by `OpenEatBtns`, each with its highlight, named with "_p" after it.
    std::vector<const char*> openedButtons;
    /// Closed together by `CloseBtns`, opened or not.
    std::vector<const char*> closedButtons;
    /// `eatPic`, `eatPic2` and `eatPic3` are part of the meal.
    bool showsEatPics = true;
    /// Each offer of the buttons starts the count again, so a later helping never makes the set again.
    bool offerResetsCount = false;
    /// What the boxes rest on, which leaves to `plateAwayX` (local) as the buttons come.
    const char* plate = nullptr;
    float plateAwayX = 0;
    /// Where she eats, shown as the meal begins: the girl, with her wall and table, if they are apart.
    const char* diner = nullptr;
    /// The meal marks `isThreeLevel` as it begins, and each serving's end marks `islv3Agin`.
    bool marksThreeLevel = false;
  };

  /// What she does with one mouthful: her clip as it goes in, and her words once it has; her closing clip,
  /// and her words as she rests again.
  struct Bite {
    const char* eatClip;
    const char* afterEat;
    const char* endClip;
    const char* atEnd;
  };
  /// One box of the meal: its treat is eaten off it at the mouth, and it goes back to its marker, empty.
  /// Rows, and the bites in them, belong to a table of the level's that outlives every bite.
  struct Box {
    const char* box;
    const char* treat;
    Vec3 offset;  ///< From the mouth, where the box stops.
    Bite bite;
    const char* marker;
  };

  std::string ImageUrl;    ///< A picture for `ColorEat` among the resources, or none.
  NodeRef ColorEat;        ///< Found by the level's decoration.
  int eatIndex = 0;        ///< Helpings of the first pass eaten.
  bool isrestart = false;  ///< The first pass is over; whatever is eaten now offers the buttons again.

  /// Starts while the cross-fade covers the screen.
  virtual Routine MyEat() = 0;
  /// For a meal that begins in a few frames: where she eats and what is served are decoded ahead.
  void Foresee();

  /// Spins the buttons in; they take taps once they have grown.
  virtual void OpenEatBtns();
  void CloseBtns();

 protected:
  explicit EatAgainEnding(Options options) : options_(std::move(options)) {}

  /// The beats that every meal begins with: the eating is reached, the bar goes, and the meal's pictures
  /// come.
  Routine SetTheTable();
  /// A bite's big effect, with the next of the words that follow a bite.
  void PlayBigParticle();
  void VosoundEatOver();
  /// A sparkle at the mouth, from one of the first six children of "eatmouth".
  void PlayeatmouseP();

  /// Food has reached the mouth: `voice`, a sparkle at the mouth, and the food is taken from the hand.
  void Serve(std::string_view voice, const NodeOrName& food);
  /// The box has reached the mouth: `voice`, and she eats its treat while it goes back to its marker.
  /// Touches wait until she rests again, when `rested` runs.
  void EatBox(Ref<Rig> eater, const Box& box, NodeRef mouth, std::string_view voice, Action rested);
  /// The clips and words of a mouthful, with a big effect between them. Touches wait until she rests again.
  void TakeBite(Ref<Rig> eater, const Bite& bite, Action rested);
  /// `mount`, a picture of the meal that stands for the slot's parent, shows a copy of what `slot` of the
  /// decorated treat shows, where the slot sits, drawn in the order of `like`. Gives whether the slot shows
  /// anything.
  static bool Wear(Ref<Slot> slot, NodeRef mount, const Renderer& like);

  /// The plate leaves with the boxes on it.
  Tween ClearPlate();
  /// After a later helping: the buttons again, and Next to the map.
  void OfferAgain();

  /// The first pass is over. The level may clear the table for the buttons.
  virtual void OnFirstPassOver() {}
  /// Once, as the buttons first come: the level adds its own listeners to their clicks.
  virtual void ListenToButtons() {}

 private:
  /// Watches for the end of the first pass.
  void Update() override;
  void MyReStart();
  Routine OfferAfterFirstPass();
  void LeaveForMap();

  Routine CarryToMouth(const Box& box, NodeRef mouth);

  Options options_;
  bool listening_ = false;
  int playbigIndex = 0;
  int vosoundEatOverIndex = 0;
};
