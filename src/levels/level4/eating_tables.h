#pragma once

// The rows that the makeup table's eating is played from: one per item and palette, the nodes of each set,
// and what each set's opening shows. Only the eating's own files include this.

#include <array>

#include "levels/level4/eating.h"

namespace Level4 {

/// One bite of an item: what plays as it flies, where it goes beside the mouth, and where its mark falls.
struct BiteStep {
  const char* particle;
  bool award;
  const char* launch;
  Vec2 offset;
  const char* mouthSound;
  const char* point;
};

/// Where an item rests between bites: a marker's place, or a fixed one.
struct Rest {
  const char* marker;
  Vec3 at;
  Vec3 last;
};

/// A set's nodes, and the fields of `Eating` that are its own.
struct SetNodes {
  const char* main;  ///< The set as it stands on the table.
  const char* shelf;
  const char* eater;
  Ref<Rig> Eating::*girl;
  int Eating::*done;  ///< Its items finished in the first pass.
  bool* made;         ///< Whether the set has been made.
  std::array<const char*, 3> items;
  int itemCount;
  std::array<const char*, 3> buttons;
};

const SetNodes& NodesOf(Set set);

inline constexpr float kChooseAgainDelay = 2.5f;
inline constexpr float kChoiceDelay = 3.2f;

/// An item eaten in three stamped bites.
struct Eating::Item {
  const char* node;
  Set set;
  int Eating::*counter;
  Ref<RenderTexturePainter> Eating::*painter;
  float brushBefore;  ///< The pen's scale before every bite; 0 leaves it.
  const char* arrivalSound;
  const char* firstClip;
  const char* chewVoice;
  float chewDelay;
  const char* secondClip;
  float tilt;
  std::array<BiteStep, 3> bites;
  Rest rest;
  float endDelay;
  const char* next;
  const char* eatOver;
};

/// A palette: its top comes off in the first bite, and three bites follow.
struct Eating::Palette {
  const char* node;
  const char* picture;
  const char* top;
  Set set;
  int Eating::*counter;
  bool Eating::*topOnly;
  Ref<RenderTexturePainter> Eating::*painter;
  const char* firstClip;
  const char* chewVoice;
  const char* secondClip;
  const char* topSound;  ///< As the top is lifted to the mouth.
  Vec2 topOffset;
  const char* topParticle;
  const char* topVoice;
  float topSeconds;
  const char* aloneSound;
  const char* aloneParticle;
  std::array<const char*, 3> launch;  ///< With "eat_fondant", for the bites into the palette.
  std::array<Vec2, 3> offsets;
  std::array<const char*, 3> particles;
  Rest rest;
  const char* next;
  const char* eatOver;
  int counterAfter;
  float lastBrush;  ///< The pen's scale once it is eaten; 0 leaves it.
};

/// The part of the table that each canvas shows, and under which key it is kept.
struct Picture {
  const char* part;
  const char* key;
  const char* canvas;
};

struct Opening {
  std::array<Picture, 3> pictures;
  const char* voice;
  const char* top;  ///< What lies on the palette, whole again for every opening; none for the lipstick.
};

extern const Eating::Item kBrush, kBlushBrush, kLipstick, kCase;
extern const Eating::Palette kEyePalette, kBlushPalette;
/// By set.
extern const Opening kOpenings[];

}  // namespace Level4
