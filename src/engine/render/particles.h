#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/render/material.h"
#include "engine/render/picture.h"
#include "engine/render/renderer.h"

/// Each particle draws its own value from it. In a scene: `[least, most]`, or one number.
struct Spread {
  float least = 0, most = least;
};
void Read(const Data& data, Spread& spread);

/// Throws small pictures from its node. It has its own random numbers, so it never changes the course of a
/// game. Lengths are in the node's units, angles in degrees, times in seconds.
class Particles : public Renderer {
 public:
  std::vector<Picture> pictures;  ///< Each particle takes one at random, and likewise a colour.
  std::vector<Color> colors;
  MaterialPtr material;

  int burst = 0;   ///< Thrown at once when a round begins.
  float rate = 0;  ///< Thrown in each second of a round.
  float duration = 1;
  float delay = 0;
  bool loop = false;
  bool playOnActive = false;
  bool local = false;  ///< Particles in flight move with the node.

  float radius = 0;      ///< They start within this circle,
  Vec2 box{0};           ///< or anywhere in a box of this size.
  float direction = 90;  ///< They leave within `arc` around this direction.
  float arc = 360;
  Spread speed{1};
  float gravity = 0;  ///< Downwards in the world.
  float drag = 0;     ///< How quickly speed is lost, per second.
  Spread life{1};
  Spread size{0.3f};  ///< Of the picture's longer side.
  Spread angle;
  Spread spin;
  std::vector<float> sizeOverLife{1};  ///< Factors at even steps from birth to death.
  std::vector<float> alphaOverLife{1, 1, 0};

  /// All four include the particles of the nodes below.
  /// Begins a round, unless it is looping already or its node is inactive.
  void Play();
  /// Throws no more; those in flight live on.
  void Stop();
  /// Removes those in flight.
  void Clear();
  /// Still throwing, or some are in flight.
  bool IsPlaying() const;

  /// In flight, of this node alone.
  int Count() const { return static_cast<int>(particles_.size()); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Draw(DrawList& list) const override;

 private:
  struct Particle {
    Vec2 position, velocity;
    float angle, spin, size, age, life;
    std::size_t picture;
    Color color;
  };

  std::vector<Ref<Particles>> Family() const;
  void Begin();
  void Emit(float seconds);
  void Throw();
  void Move(float seconds);
  float Pick(Spread spread) { return random_.Range(spread.least, spread.most); }

  RandomStream random_;
  std::vector<Particle> particles_;
  bool emitting_ = false;
  bool burstIsDue_ = false;
  float time_ = 0;  // Into the round; negative during the delay.
  float owed_ = 0;
};
