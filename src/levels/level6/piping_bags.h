#pragma once

#include <string>

#include "levels/level6/game_view_controller.h"

namespace Level6 {

/// Six piping bags get their stripes, three at a time. The child unfolds each bag by its tab, dips a pen in
/// a plate of three paints and rubs each colour into its own bag, then folds the bags shut. The pink, orange
/// and yellow bags go off, the green, blue and purple ones come in and are done the same way, and at the end
/// they stand on their tips, ready for the cream.
class PipingBags : public Step {
 public:
  Routine MakeDrawPipingbag();

  // A bag's tab has reached its mark: the bag unfolds, or folds shut.
  void Movebagpinks_1p1(NodeRef tab, NodeRef mark) { Refold(0, 1, tab, mark); }
  void Movebagpinks_1p12(NodeRef tab, NodeRef mark) { Refold(1, 1, tab, mark); }
  void Movebagpinks_2p1(NodeRef tab, NodeRef mark) { Refold(0, 2, tab, mark); }
  void Movebagpinks_2p12(NodeRef tab, NodeRef mark) { Refold(1, 2, tab, mark); }

  // A pen has reached a target it was offered; only its plate loads it with the next paint.
  void Movecolorpen(NodeRef pen, NodeRef target) { StartRoutine(Dip(0, pen, target)); }
  void Movecolorpen2(NodeRef pen, NodeRef target) { StartRoutine(Dip(1, pen, target)); }

  // The pen rubs over the bag that waits for its stripes, leaves it, or is let go.
  void Moveincolorpenpink(NodeRef /*pen*/, NodeRef /*bag*/) { Rub(0); }
  void Moveincolorpenpink2(NodeRef /*pen*/, NodeRef /*bag*/) { Rub(1); }
  void Moveoutcolorpenpink(NodeRef /*pen*/, NodeRef /*bag*/) { StopRubbing(0); }
  void Moveoutcolorpenpink2(NodeRef /*pen*/, NodeRef /*bag*/) { StopRubbing(1); }
  void Dropcolorpenpink(NodeRef /*pen*/) { StopRubbing(0); }
  void Dropcolorpenpink2(NodeRef /*pen*/) { StopRubbing(1); }

  // The stripes of the bag `name` are painted: the scene calls these at the end of its stripe tween.
  void FinishiBagpinksCream1(std::string name) { EndStripes(0, name); }
  void FinishiBagpinksCream2(std::string name) { EndStripes(1, name); }

 private:
  /// Where each pen is in its round of dips and stripes.
  struct Pen {
    int arrivals = 0;  ///< Times it reached a target; picks the dip, the paint and the bag.
    int dips = 0;      ///< Times it was dipped in its plate; shows that paint on its tip.
    Vec3 dipAt{0};     ///< Where it stands, in its parent, for the latest dip.
    int striped = 0;   ///< Bags it has striped; picks the bag that it rubs and the praise.
  };

  /// Offers each bag's tab for unfolding (1) or folding shut (2) in turn, and waits for the bag each time.
  Routine FoldEach(int set, int fold, float pause, float lastPause);
  /// The brush comes, and dips and stripes until the set's three bags are striped.
  Routine StripeAll(int set);
  Routine SwapSets();
  Routine StandOnTips();

  /// The tab of fold 1 (unfolding) or 2 (folding shut) has reached its mark: the bag turns over.
  void Refold(int set, int fold, NodeRef tab, NodeRef mark);
  Routine Open(NodeRef bag);
  Routine Close(NodeRef bag);

  Routine Dip(int set, NodeRef pen, NodeRef target);
  /// The pen's tip takes the paint of its display, which goes from the plate's spot.
  Routine TakePaint(NodeRef pen, int display, const char* spot);
  /// Lets the set's pen rub over the bag.
  void OfferBag(int set, const char* bag);
  /// The bag that the set's pen is striping now, if any.
  NodeRef BagBeingStriped(int set) const;
  void Rub(int set);
  void StopRubbing(int set);
  void EndStripes(int set, const std::string& bag);
  /// Lets the set's pen be dragged to its plate for the next dip.
  void OfferPlate(int set);

  std::string bagpname;       ///< The bag that is unfolding or folding shut.
  int movebagpinksIndex = 0;  ///< Pink, orange and yellow bags unfolded.
  Pen pens_[2];
};

}  // namespace Level6
