#pragma once

// A machine whose three buttons spit sprinkles. It finds its parts by name:
//
//   MakeSprinke/sprinklemachine/sprinkledrops       the nozzle, whose tween runs while a button is held
//   MakeSprinke/sprinklemachine/sprinklemachine_p   an effect, shown for as long
//   machine_1/redbtn, bluebtn, yellowbtn            the buttons

#include <string>

#include "engine/scene/component.h"

class BaseSprinkleDrop : public Component {
 public:
  /// Set at the end of the sprinkling, until a held button has seen it.
  static inline bool isFinishSprinkle = false;

 protected:
  void OnStart() override { isFinishSprinkle = false; }
};

/// Makes drops for as long as it is held. Its node has an `AudioSource`, the frames up and pressed, and a
/// first child that shows while it is up.
class SprinkleButton : public BaseSprinkleDrop {
 protected:
  explicit SprinkleButton(std::string dropTemplate) : sprinkedropperb(std::move(dropTemplate)) {}

  void SetHeld(bool isHeld);

 private:
  void OnStart() override;
  void Update() override;
  void MakeDrop();

  std::string sprinkedropperb;     ///< The drops' template.
  bool isgotosprinkedrop = false;  ///< It is held.
  float timer1 = 0;                ///< Seconds since the last drop.
  NodeRef sprinkedropPar;          ///< The nozzle.
  NodeRef sprinkedropP;            ///< The machine's effect.
};

class SprinkeDropBtn1 : public SprinkleButton {
 public:
  SprinkeDropBtn1() : SprinkleButton("SprinkeDrop1") {}
  void OnDownredbtn() { SetHeld(true); }
  void OnUpredbtn() { SetHeld(false); }
};

class SprinkeDropBtn2 : public SprinkleButton {
 public:
  SprinkeDropBtn2() : SprinkleButton("SprinkeDrop2") {}
  void OnDownbluebtn() { SetHeld(true); }
  void OnUpbluebtn() { SetHeld(false); }
};

class SprinkeDropBtn3 : public SprinkleButton {
 public:
  SprinkeDropBtn3() : SprinkleButton("SprinkeDrop3") {}
  void OnDownyellowbtn() { SetHeld(true); }
  void OnUpyellowbtn() { SetHeld(false); }
};

class CloseSprinkleBtns : public BaseSprinkleDrop {
 public:
  /// Locks the buttons. One that is held makes one more drop.
  void FinishSprinkle();

 private:
  void OnStart() override;

  NodeRef btn1, btn2, btn3;
};

/// A drop that leaves the nozzle along a path, and then falls. It is gone once it is below the table.
class SprinkleDrop : public Component {
 public:
  /// Lets it fall.
  void EndDopath();

 private:
  void Update() override;
};

/// Gives a drop one of five shapes, and turns it at random.
class SprinkeDrop1Dis : public Component {
 private:
  void OnStart() override;
};

/// Marks a node as a sprinkle, and does nothing.
class SprinkleD : public Component {};
