#pragma once

#include "levels/level2/game_view_controller.h"

class CollisionTriggerTool;

namespace Level2 {

/// The child models the dough unicorn: holds the body until it is pressed into shape, drags the eyes onto the
/// face, taps the nose on, and drags two hands and two feet from a strip onto their spots, in any order.
class Modelling : public Step {
 public:
  /// A limb of the strip, the outline on the model that it goes to, and the limb on the model that it
  /// becomes.
  struct Limb {
    const char* piece;
    const char* spot;
    const char* part;
  };

  Routine MakeUnicorn();

  // Pressing the body
  void OnDownunicorndough2();
  void OnUpunicorndough2();
  void Finishunicorndough2();

  /// The dragged eyes have reached the face.
  Routine Moveunicorneyes(NodeRef eyes, NodeRef face);

  /// The limb has reached its spot; the UI reports this as "On" + the limb's name + "Hover".
  Routine PlaceLimb(Ref<CollisionTriggerTool> c, const Limb& limb);
  /// Counts a placed limb, and lets the step go on after the fourth.
  void unicornhandfootSvIndePlus();

  // A limb has been picked up, or let go: only its own spot shows meanwhile.
  void DrapunicornhandfootSv(const std::string& name);
  void DropunicornhandfootSv(const std::string& name);

 private:
  Routine BringDoughs();
  Routine Press();
  Routine PutOnEyes();
  Routine PutOnNose();
  Routine PutOnLimbs();
  Routine ShowOff();

  void ShapeNose();

  int unicornhandfootSvIndex = 0;  ///< Limbs on the model so far.
};

}  // namespace Level2
