#pragma once

#include "popups/base_pop_up.h"

class CollisionTriggerTool;
class Particles;
class Text;

/// A picture breaks into pieces, and the child drags each back to its place. Then the pop-up closes, and one
/// named "RainbowPopup" sends the level "OnRainbowDone".
class JigsawSecondPopController : public BasePopUp {
 public:
  /// Holds the pieces. Each has a `UGUIDrag`, and a `CollisionTriggerTool` whose target is its place and
  /// whose hover is bound to `OnPartHover`.
  NodeRef topParts;
  NodeRef topPartsPoints;     ///< Holds the places.
  NodeRef bottomPartsPoints;  ///< Holds the points that the pieces scatter to, each named like its piece.
  NodeRef handTip;            ///< Optional. Shows the way from the first point to the first place.

  /// Optional highlights.
  Ref<Image> maskLight;
  std::vector<Ref<Image>> maskLights;

  Ref<Text> currentText, totalText;
  Ref<Image> doneImage;
  Ref<Particles> doneParticle;
  std::string crackSoundName = "UI/puzzle";
  std::string placeSoundName;  ///< Empty for none.
  /// Whether the pieces give way to `doneImage` at the end.
  bool finishShowDoneImage = true;

  Event<> jigsawFinishedEvent;  ///< The last piece is in.
  Event<> OnFinished;           ///< The pop-up has closed after that.

  /// Takes the piece out of the child's hand and spins it into its place.
  void OnPartHover(Ref<CollisionTriggerTool> tool);
  void ShowLight() { FadeLights(1, 0); }
  void HideLight() { FadeLights(0, 0.4f); }
  /// Puts the pieces in the order of their names.
  void Sort();

 private:
  void OnFill() override;
  void OnShow() override;

  Routine Init();
  void Scatter(NodeRef piece);
  void SetPiecesDraggable(bool draggable);
  void ShowHandTip();
  Routine SpinIn(NodeRef piece, NodeRef place);
  void CountIn(NodeRef piece);
  void Sparkle(NodeRef where);
  void FadeLights(float alpha, float delay);
  Routine Complete();
  void Report();

  std::vector<NodeRef> m_Childs;  ///< Every piece, also one that is being dragged.
  int m_Count = 0;                ///< Of those placed.
};
