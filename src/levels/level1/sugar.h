#pragma once

#include "levels/level1/game_view_controller.h"

namespace Level1 {

/// The child scoops sugar into two bags, colours and shakes it, and pours it into two wells of the doughnut.
class Sugar : public Step {
 public:
  Routine MakeColorSugars();

  /// The dragged scoop has reached the bowl or a bag.
  void MoveSugarscoop(NodeRef scoop, NodeRef target);
  /// A press on either colour cup.
  Routine OnDowngreenbags(std::string name);

 private:
  Routine FillBags();
  Routine AddColor();
  Routine ShakeBags();
  Routine TieBags();
  Routine Sprinkle();
  Routine ShowOff();

  Routine DigIntoBowl(NodeRef scoop, NodeRef bowl);
  Routine TipIntoBag(NodeRef scoop, NodeRef bag);
  Routine DropLump(NodeRef scoop, NodeRef bag);
  void PraiseScoop(NodeRef bag);
  void LetBagsAccept(bool accept);
  int& ScoopsIn(const std::string& bag);
  NodeRef Lump() const;

  Routine Drip(NodeRef drop, float depth, NodeRef stain, float strength);

  Routine WaitForShake(std::string bag, Action shake);
  Routine ShakeGreen();
  Routine ShakeYellow();
  Routine Mix(std::string bag);
  Routine LetGo(std::string bag, float handX);

  // A sprinkling bag has reached the doughnut.
  Routine Movegreenbags2(NodeRef bag, NodeRef doughnut);
  Routine Moveyellowbags2(NodeRef bag, NodeRef doughnut);
  Routine Pour(NodeRef bag, std::string well);
  Routine PutAway(NodeRef bag);

  // Scoops so far: out of the bowl, into each bag, and into either.
  int sugarscoopgotosugarbowlIndex = 0;
  int sugarscoopgotogreenbagsIndex = 0;
  int sugarscoopgotoyellowbagsIndex = 0;
  int sugarscoopgotobagsIndex = 0;
  int OnDowngreenbagsindex = 0;  ///< Cups pressed so far.
};

}  // namespace Level1
