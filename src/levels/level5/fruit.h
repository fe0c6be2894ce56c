#pragma once

#include "levels/level5/game_view_controller.h"

namespace Level5 {

/// On the chopping board the child slices a kiwi, a pineapple and an orange, and then trims a piece of each:
/// a small knife, put onto the piece's marked line, runs along it while she holds it down.
class Fruit : public Step {
 public:
  Routine MakeFruit();

  // The small knife on a piece's line: held down, lifted, and at the line's end.
  void OnDowncutk_knife() { HoldKnife(Kiwi, true); }
  void OnUpcutk_knife() { HoldKnife(Kiwi, false); }
  void Finishicutk_knife() { FinishTrim(Kiwi); }
  void OnDowncutp_knife() { HoldKnife(Pineapple, true); }
  void OnUpcutp_knife() { HoldKnife(Pineapple, false); }
  void Finishicutp_knife() { FinishTrim(Pineapple); }
  void OnDowncuto_knife() { HoldKnife(Orange, true); }
  void OnUpcuto_knife() { HoldKnife(Orange, false); }
  void Finishicuto_knife() { FinishTrim(Orange); }

 private:
  enum Kind { Kiwi, Pineapple, Orange };
  struct Slice;
  /// What is cut of one fruit, and how.
  struct Cutting;
  static const Cutting& Of(Kind kind);

  /// Slides the fruit in, says the line, and brings its knife; offers the knife until the fruit is sliced,
  /// then brings the piece and the small knife, waits until the piece is trimmed, and clears it away.
  Routine Cut(Kind kind);

  // A knife has reached its fruit: one slice.
  Routine Moveknife_1(NodeRef knife, NodeRef fruit) { return CutSlice(Kiwi, knife, fruit); }
  Routine Moveknife_2(NodeRef knife, NodeRef fruit) { return CutSlice(Pineapple, knife, fruit); }
  Routine Moveknife_3(NodeRef knife, NodeRef fruit) { return CutSlice(Orange, knife, fruit); }
  Routine CutSlice(Kind kind, NodeRef knife, NodeRef fruit);
  void React(const Slice& slice);

  // A small knife has reached its piece, and is laid on the line.
  Routine Movemovecutk_knife(NodeRef knife, NodeRef /*piece*/) { return LayOnLine(Kiwi, knife); }
  Routine Movemovecutp_knife(NodeRef knife, NodeRef /*piece*/) { return LayOnLine(Pineapple, knife); }
  Routine Movemovecuto_knife(NodeRef knife, NodeRef /*piece*/) { return LayOnLine(Orange, knife); }
  Routine LayOnLine(Kind kind, NodeRef knife);
  void HoldKnife(Kind kind, bool held);
  void FinishTrim(Kind kind);
  Routine DropStrip(Kind kind);

  // Slices so far of each fruit, and where its knife went down for the latest.
  int moveknife1Index = 0;
  Vec3 knife1pos{0};
  int moveknife2Index = 0;
  Vec3 knife2pos{0};
  int moveknife3Index = 0;
  Vec3 knife3pos{0};
};

}  // namespace Level5
