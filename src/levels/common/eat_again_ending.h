#pragma once

#include <string>
#include <vector>

#include "level_framework/level_step.h"
#include "levels/common/step_controller.h"

/// The ending in which the child drags the treat to the character's mouth, and may then serve it again, as
/// often as she likes, until Next leads back to the map. The level lays out the meal in its own `MyEat`,
/// which begins with `SetTheTable`, and raises `eatIndex` as the first pass is eaten. Once it has reached the
/// level's count, the level's cosmetic set is made, and the buttons to serve again come with Next.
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
  };

  std::string ImageUrl;    ///< A picture for `ColorEat` among the resources, or none.
  NodeRef ColorEat;        ///< Found by the level's decoration.
  int eatIndex = 0;        ///< Helpings of the first pass eaten.
  bool isrestart = false;  ///< The first pass is over; whatever is eaten now offers the buttons again.

  /// Starts while the cross-fade covers the screen.
  virtual Routine MyEat() = 0;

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

  Options options_;
  int playbigIndex = 0;
  int vosoundEatOverIndex = 0;
};
