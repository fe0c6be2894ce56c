#pragma once

#include "levels/level1/game_view_controller.h"

class Rig;

namespace Level1 {

/// Two photos of the treat lie on the plate, and the child feeds the girl two bites of each.
class BiteEating : public Step {
 public:
  Ref<Rig> Lv1Eat;  ///< The girl.
  Ref<RenderTexturePainter> painterCanvaslv1box, painterCanvaslv1pic2box;

  /// Start it while the screen is covered. The last bite brings the chooser back.
  Routine MyEat();
  /// Calls off a meal of which no bite has been taken, because the child has tapped the treat away instead.
  void CallOff();

  // A box has reached the mouth: that of the second picture, which is eaten first, or that of the first.
  Routine Movelv1eatpic2box(NodeRef box, NodeRef mouth);
  Routine Movelv1eatpicbox(NodeRef box, NodeRef mouth);

  // Tap eating and dip eating share these.
  /// The girl plays both clips, with `reaction` between them, and then rests.
  void Chew(std::string_view eatClip, std::string_view endClip, Action reaction);
  /// Leaves a bite mark where the node `point` is.
  void BiteOff(Ref<RenderTexturePainter> canvas, const NodeOrName& point);
  /// Shows a node with the plates as its frames, as the plate that the child chose.
  void ShowChosenPlate(const NodeOrName& plate);
  /// The next of the effects at the mouth.
  void PlayEatPar();
  /// The next of the big effects.
  void PlayBigParticle();

 private:
  struct Bite;

  void DressTreat();
  void LayTable();
  Routine Serve();
  void Offer(const NodeOrName& box, bool withHint = true);
  Routine TakeBite(Bite bite, NodeRef box, NodeRef mouth, Ref<RenderTexturePainter> canvas);
  void React(const Bite& bite);
  Routine EndMeal();

  RoutineHandle serving_;
  int movelv1eatpic2boxIndex = 0;  ///< Bites of the second picture in this meal.
  int movelv1eatpicboxIndex = 0;   ///< Bites of the first picture in this meal,
  int movelv1eatpicboxIndex2 = 0;  ///< and in all meals.
  int eatmouthIndex = 0;
  int playbigIndex = 0;
};

}  // namespace Level1
