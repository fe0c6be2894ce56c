#pragma once

#include "engine/scene/component.h"

// Background layers of a map that scroll or wrap around.

/// Follows a camera sideways at a share of its pace, and leaps by its sprite's width to stay in view.
class MapsMove : public Component {
 public:
  NodeRef cam;
  float parallexEffect = 0;  ///< The share of the camera's movement that the layer follows.

 private:
  void OnStart() override;
  void FixedStep() override;

  float length = 0;
  float startPos = 0;
};

class MapsMove4 : public MapsMove {};

/// One of a column of layers: when it has sunk out of sight, it goes back to the top.
class SinkingLayer : public Component {
 protected:
  explicit SinkingLayer(float top) : top_(top) {}
  /// One frame's way down. A layer that sinks out of sight by this restarts at `restartY`.
  void Sink(float speed, float restartY);

 private:
  void Update() override { WrapTo(top_); }
  void WrapTo(float y);

  float top_;
};

class MapsMove2 : public SinkingLayer {
 public:
  MapsMove2() : SinkingLayer(48.48f) {}
  void BackGrandMove2(float MoveSpeed) { Sink(MoveSpeed, 16.16f); }
};

class MapsMove3 : public SinkingLayer {
 public:
  MapsMove3() : SinkingLayer(64.64f) {}
  void BackGrandMove3(float MoveSpeed) { Sink(MoveSpeed, 0); }
};

/// Drifts along its own y axis, and starts again when it has come down to a limit.
class MapsMove5 : public Component {
 public:
  float amy = 0;       ///< Units a second; negative is down.
  float speed = 1;     ///< A factor on that.
  float amys = 0;      ///< The limit, a local y.
  float startamy = 0;  ///< The local y to start again from.

 private:
  void Update() override;
};
