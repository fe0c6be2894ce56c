#pragma once

#include "levels/level4/game_view_controller.h"

class Rig;
class RenderTexturePainter;

namespace Level4 {

struct SetNodes;
struct Opening;

/// A girl eats the set that was opened, bite by bite, each bite wearing away the picture that the table
/// saved. Afterwards any part can be eaten again, or the child goes back to the table or on to the map.
///
/// eating.cpp opens a set and bites the items, eating_palettes.cpp eats the two palettes and their tops, and
/// eating_again.cpp runs the choose-again buttons and the way back to the table. The rows of every item and
/// palette, and the nodes of each set, are in eating_tables.h and eating_tables.cpp.
class Eating : public Step {
 public:
  Ref<Rig> Lv1Eat, Lv2Eat, Lv3Eat;  ///< The three girls, one for each set.
  /// The canvases that her bites wear away, one for each picture that is stamped.
  Ref<RenderTexturePainter> painterCanvaslv1boxYanYing, painterCanvaslv1box2Btush,
      painterCanvaslv1box1ShaiHong, painterCanvaslv2box1KouHong, painterCanvaslv2box2Cake,
      painterCanvaslv3box2brush;

  // Items of a set finished in the first pass, and the bites taken of each item.
  int lv1eatIndex = 0, lv2eatIndex = 0, lv3eatIndex = 0;
  int eatlv1box2Index = 0, eatlv2box1Index = 0, eatlv2box3Index = 0, eatlv3box1Index = 0, eatlv3box2Index = 0,
      eatcolorIndex = 0;
  /// One part is being eaten again.
  bool isrestart = false;
  /// Only the top of a palette is to be eaten again.
  bool isOnDownlv1glitterbtn = false, onDownlv3glitterbtn = false;
  int eatsoundIndex = 0;  ///< Award voices played; picks the next one.

  // The shelves' taps.
  void MyEatLv1();
  void MyEatLv2();
  void MyEatLv3();

  // An item has reached the mouth. The palettes' two are in eating_palettes.cpp.
  void MoveEatLv1box1(NodeRef g1, NodeRef g2);
  void MoveEatLv1box2(NodeRef g1, NodeRef g2);
  void Movelv2eatbox1(NodeRef g1, NodeRef g2);
  void Movelv2eatbox2(NodeRef g1, NodeRef g2);
  void Movelv2eatbox3(NodeRef g1, NodeRef g2);
  void Movelv3eatbox1(NodeRef g1, NodeRef g2);
  void Movelv3eatbox2(NodeRef g1, NodeRef g2);

  /// The next of the award voices "eat/eat1" to "eat/eat7".
  void PlayEatAward();
  // From here on, the choose-again loop: eating_again.cpp.
  /// Next goes on to the map, Before back to the table.
  void ShowBeforNextBtns();

  void MyRestartLv1() { MyRestart(Set::EyeShadow); }
  void MyRestartLv2() { MyRestart(Set::Lipstick); }
  void MyRestartLv3() { MyRestart(Set::Blush); }
  void OpenLv1Btns() { OpenButtons(Set::EyeShadow); }
  void OpenLv2Btns() { OpenButtons(Set::Lipstick); }
  void OpenLv3Btns() { OpenButtons(Set::Blush); }
  void CloseLv1Btns() { CloseButtons(Set::EyeShadow); }
  void CloseLv2Btns() { CloseButtons(Set::Lipstick); }
  void CloseLv3Btns() { CloseButtons(Set::Blush); }

  // The choose-again buttons.
  void Onlv1glitterbtn();
  void Onlv1brushbtn();
  void Onlv1platebtn();
  void Onlv2lipglazebtn();
  void OnLv2lipstickbtn();
  void Onlv2cakebtn();
  void Onlv3brushbtn();
  void Onlv3glitterbtn();
  void Onlv3boxbtn();

  /// Back to the table, where any set can be opened again.
  void BeforScenes();
  /// The table as Before brings it back: its dresser, shelves and the sets on them.
  void ForeseeTable();
  /// What a shelf's tap stores of its set, encoded while the shelf waits for it.
  void ForeseeOpenings();

  // The rows of eating_tables.h.
  struct Item;
  struct Palette;

 private:
  // Opening a set, and the bites of the items: eating.cpp.
  void OpenSet(Set set);
  void HideOtherSets(Set set);
  /// Her girl takes her seat, with nothing of another level on her.
  void SeatEater(Set set);
  /// The set's items grow in; only the first can be dragged.
  void GrowItems(const SetNodes& nodes);
  /// Each canvas is given the part of the table that it shows.
  void LayPictures(const Opening& opening);
  /// Stores those parts, a frame apart, and gives the canvases what was stored.
  Routine StorePictures(const Opening& opening);
  /// The hint from the eye-shadow brush to her mouth, and the set's voice.
  Routine PointToMouth(const char* voice);
  /// Puts the eye shadow's palette and its picture where the chosen shape needs them.
  void FitEyeShadow();
  void FitBlush();
  Ref<Rig> EaterOf(Set set) const;
  /// The eater's two clips, a voice between them, and back to idling.
  void ChewSaying(Ref<Rig> eater, const char* first, const char* voice, float delay, const char* second);
  /// The item's drag ends here: it is held by code until the bite is over.
  void Take(const char* item);
  void Free(const char* item);
  /// The node hops to beside her mouth, keeping its depth.
  Tween ToMouth(NodeRef node, NodeRef mouth, Vec2 offset);
  void Bite(const Item& item, NodeRef mouth);
  /// The `n`th bite of the item, from its flight to the mouth to its rest.
  Routine BiteInto(const Item& item, NodeRef mouth, int n);
  Routine EatGloss(NodeRef mouth);
  void EndItem(const char* item, Set set, float delay, const char* next, const char* eatOver, int* counter,
               int counterAfter);
  /// A big particle, and the next item of the first pass.
  Routine AfterItem(float delay, const char* next);
  /// The set's choose-again buttons come back, with the way back and on.
  Routine ChooseAgain(Set set);

  // The palettes: eating_palettes.cpp.
  void EatPalette(const Palette& palette, NodeRef mouth);
  Routine BiteIntoPalette(const Palette& palette, NodeRef mouth, int n);
  Routine EatTop(const Palette& palette, NodeRef mouth);
  Routine EatTopAlone(const Palette& palette, NodeRef mouth);
  Routine PutEyePaletteAway(const Palette& palette, NodeRef node);
  Routine BigParticleIn(float seconds);
  Tween Lift(const Palette& palette, NodeRef mouth, Vec2 offset);
  /// The top is swept into her mouth.
  Routine SweepTop(const Palette& palette, NodeRef mouth);
  /// "paper_1p" sweeps over the top while it shrinks away.
  void Sweep(const char* top, float seconds);
  /// Carries what is swept away into her mouth as it shrinks, so that its near edge stays at her lips; once
  /// it has gone, what holds it is put back, unseen.
  void IntoMouth(const char* picture, NodeRef mouth, float seconds);

  // The choose-again loop: eating_again.cpp.
  void Update() override;
  Routine RestartAfterChoice(Set set);
  /// Its choose-again buttons and Before, as the set is finished.
  void ForeseeChoosingAgain(Set set);
  void MyRestart(Set set);
  void OpenButtons(Set set);
  void CloseButtons(Set set);
  /// A choose-again button brings its item back, grown and ready to be dragged.
  void Again(Set set, const char* item);
  void ResetPicture(const char* picture);
};

}  // namespace Level4
