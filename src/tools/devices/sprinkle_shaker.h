#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

class Collider;
class Particles;

/// A shaker: every tap scatters five to seven pieces. Its first child is the piece to copy, and its third,
/// "AtDecParent", holds the pieces of the decoration.
class SprinkleDrap : public Component {
 public:
  std::string path, num;  ///< A piece shows the picture `path` + `num` + "_1", "_2" or "_3".
  NodeRef sParent;        ///< Holds the pieces before the decoration.
  float xOffsetScale = 1;
  NodeRef hidehand;       ///< The hint; the level's tapping hand unless set.
  int stage = 0;          ///< 0: pieces fall in line with `partic`'s first place. 1: under the finger.
  Ref<Particles> partic;  ///< Plays at a tap; optional.
  float minspeed = 0.96f, maxspeed = 0.98f;  ///< For the pieces of the decoration: see `speed`.

  void OnTap();
  /// Brings the hint back shortly, while the decoration has few pieces.
  void OnFingerUpShowHand() { readytoshowfinger = true; }
  /// Goes on to the decoration.
  void IsInDec();

 private:
  void OnCreate() override;
  void OnStart() override;
  void Update() override;
  void Sparkle(Vec2 finger);
  void Scatter(Vec2 finger);

  Vec3 pos{0};
  bool readytoshowfinger = false;
  float timecounter = 0;
  int dropNum = 0;  ///< Taps so far.
};

/// A scattered piece, which falls ever more slowly and comes to rest. It fades away when its collider enters
/// or leaves a trigger named "AtDecParent".
class speed : public Component {
 public:
  float sudu = 0;  ///< The speed of its fall, in units a second.
  /// The share of its speed that it keeps in each frame is drawn between these.
  float minspeed = 0.98f, maxspeed = 0.99f;

 private:
  void OnStart() override;
  void Update() override;
  void FadeAtZone(Event<Ref<Collider>>& crossing, float newSpeed);

  float factor = 1;
  bool isEnd = false;  ///< At rest.
};
