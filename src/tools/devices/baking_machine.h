#pragma once

#include "engine/scene/component.h"

class Particles;
class SpriteTouch;

/// A baking machine that also freezes. It unlocks one control at a time, by its collider, and points the
/// level's hand at it. The level is sent "StartBaking", or "FreezeDone" with the machine's node.
class BakingMahcineManager : public Component {
 public:
  Ref<SpriteTouch> door_open;  ///< The closed door, which a tap opens.
  NodeRef door_close;          ///< The open door.
  Ref<SpriteTouch> btn_time, btn_temp, btn_main;
  Ref<Particles> Ps;          ///< Plays while it bakes.
  Ref<Particles> Buttonpart;  ///< Plays at a pressed control.
  /// The freeze panel. Each touch below it is a snowflake, and has an effect of its name under "Part".
  NodeRef snowController;
  Ref<Particles> ClickSnow;  ///< Follows the tapped snowflake.

  /// Slides in, and calls back when the child has opened the door.
  void MachineIn(Action callback = {});
  /// Stops the work, and arms the door for one tap.
  void ClearDoorBtn(Action callback = {});
  void OpenDoor(Action callback = {});
  /// Also deactivates the closed door, with all that hangs on it.
  void OpenDoorGetTarget(Action callback = {});

  /// Zooms in and leads the child from the timer to the temperature to the power button.
  void CloseDoor();
  void OnClickBtnTime();
  void OnClickBtnTemp();
  void OnClickBtnPower();
  void TimeBtnRotateBack();

  /// Starts the freeze, which ends after four snowflakes and a tap on the door. It runs once a machine.
  void CloseDoorWithShow();
  void ShowSnow();
  void OnClickSnow(Ref<SpriteTouch> s);
  void SnowDoneChecker();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  void OfferDoor(Action callback);
  void StandOpen(Action callback);
  void ShutDoor();
  void Press(Ref<SpriteTouch> control);
  Routine EndFreeze();

  int checkerNum = 0;  ///< Snowflakes cleared.
};
