#pragma once

#include "levels/level3/game_view_controller.h"

namespace Level3 {

/// The child pours syrup over a blue and a white dough, colours them from two bottles, kneads them into one
/// marbled lump that hops into a log, cuts the log twice, and dresses the middle piece as a little unicorn: a
/// cotton-candy mane, trimmed with a second knife, and a horn. The unicorn is the cap of the candy mascara.
class BlueWhite : public Step {
 public:
  /// What one colour bottle drips onto its dough, and how.
  struct Bottle {
    const char* bottle;
    const char* firstDrop;
    const char* secondDrop;
    const char* colour;  ///< The dough's colour, which spreads as the drops land.
    float growSeconds;
    float fallTo;  ///< Local height at which a drop meets the dough.
    float fallSeconds;
    bool secondSoundAtGrow;  ///< Whether the second "add_color" comes as drop 2 grows, or as it falls.
    const char* praise;      ///< Or none.
  };

  Routine MakeDoughBlueWhite();

  /// The pan is over the doughs: it pours on the blue one, then lower down on the white one.
  Routine Movewhitestove(NodeRef pan, NodeRef doughs);

  // The first kneading squeezes the two doughs together, for as long as the finger is down.
  void OnDownplatedoughbox();
  void OnUpplatedoughbox();
  void Finishplatedoughbox();
  // The second, with the plate held, kneads them into one.
  void OnDownplatedoughbox2();
  void OnUpplatedoughbox2();
  void Finishplatedoughbox2();

  /// The knife is over the log: the first cut frees the left piece, the second the right one.
  Routine Movedoughknife(NodeRef knife, NodeRef log);

  /// The cotton tuft has reached the figure, and becomes its mane.
  Routine Movecotton_3(NodeRef tuft, NodeRef figure);

  // The second knife trims the mane for as long as it stays on it.
  void MoveIndoughknife2(NodeRef knife, NodeRef mane);
  void MoveOutdoughknife2(NodeRef knife, NodeRef /*mane*/) { Dropdoughknife2(knife); }
  void Dropdoughknife2(NodeRef knife);
  /// The mane is trimmed.
  void Finishdoughknife2();

  /// The horn has reached the figure.
  Routine Movehorn_2(NodeRef horn, NodeRef figure);

 private:
  Routine PourSyrup();
  Routine Colour();
  Routine Knead();
  Routine Shape();
  Routine Cut();
  Routine Dress();
  Routine ShowOff();

  /// The bottle's action: it turns over, drips twice, and goes.
  Routine Drip(const Bottle& bottle);
  /// One drop grows at the bottle's mouth and falls onto its dough; its sound comes as it grows, or as it
  /// falls.
  Routine Fall(const Bottle& bottle, const char* name, bool soundsAtGrow);

  int MovedoughknifeIndex = 0;  ///< Cuts made so far.
};

}  // namespace Level3
