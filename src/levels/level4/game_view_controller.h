#pragma once

#include "level_framework/level_step.h"
#include "levels/common/step_controller.h"
#include "levels/level4/cosmetic_sets.h"

namespace Level4 {

/// The makeup table: the cosmetic sets that the other levels made wait on its shelves, and a tap on one lets
/// a girl eat it, bite by bite.
class GameViewController : public StepController {
 public:
  /// Whether the table lays out its sets when the page starts.
  bool AllGo = true;
  int playbigIndex = 0;  ///< Big particles played; picks the next one.
  /// Set when an eat tool has eaten its picture, which is the painter's.
  bool EatOver = false;
  Ref<RenderTexturePainter> completeName;

  void StartGame();
  /// One of the big particles "par1" to "par6", in turn, at the middle of the screen.
  void PlayBigParticle();
  using BaseGameViewController::PlayBigParticle;
  /// The table has no tap-to-eat ending: an eat tool that has eaten its picture only puts it away.
  void Eating(Ref<RenderTexturePainter> completeName) override;

  /// Lets the child open a set from its shelf.
  void OpenShelf(Set set);

 protected:
  void OnCreate() override;
  void InitReference() override;

 private:
  /// Takes in which sets were made and the choices they were made with.
  static void ReadSavedSets();
  /// Dresses each part in the picture of its choice.
  void DressSets();
  /// Puts each set that was made on its shelf.
  Routine Go();
  /// The shelves of the sets that were made take taps once the sets have spun on.
  Routine OpenShelves();
  void PlaceEyeShadow();
  void PlaceLipstick();
  void PlaceBlush();
  /// The set spins onto its shelf, small.
  void SpinOnto(const char* set, const char* shelf, Vec3 offset);
};

using Step = LevelStep<GameViewController>;

}  // namespace Level4
