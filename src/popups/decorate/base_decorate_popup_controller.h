#pragma once

#include "popups/base_pop_up.h"

class BaseDecorateItem;

/// A board on which the child draws on one item, and gives it a colour, a pattern and stickers. A first bar
/// picks the tool, whose choices then slide into the second bar. docs/popups.md lists the template's nodes.
class BaseDecoratePopupController : public BasePopUp {
 public:
  /// A turn of the hue in degrees, and factors for saturation and value.
  struct HSV {
    float h, s, v;
  };

  /// Once closed, the board sends the level "On<messageKey>Done". Empty for no message.
  std::string messageKey;

  // The choices at the opening and after clearing.
  int defaultBgColorIndex = 14;
  int defaultPenColorIndex = 0;
  int defaultPatternIndex = -1;

  // The beginnings of streamed paths, which a number and ".png" complete. Each may be empty.
  std::string baseColorPath;  ///< From 0. Otherwise the item's `colorSlot` serves, or else `colorMat`.
  std::string patternPath;    ///< From 1. Otherwise the item's `patternSlot` serves.
  std::string stickerPath;    ///< From 0. Otherwise a sticker takes the picture of its icon.
  MaterialPtr colorMat;       ///< Of the hue shader.

  // With `sound` the page is asked for praise. There are 15 pens and 15 tints; any other index is an error.
  void ChangeBgColor(int index, bool sound);
  void ChangePenColor(int index, bool sound);
  /// -1 for none.
  void ChangePattern(int index, bool sound);
  // By an icon's place in its bar, with praise.
  void ChangeBgColor(NodeRef icon) { ChangeBgColor(icon->SiblingIndex(), true); }
  void ChangePenColor(NodeRef icon) { ChangePenColor(icon->SiblingIndex(), true); }
  void ChangePattern(NodeRef icon) { ChangePattern(icon->SiblingIndex(), true); }
  /// The item holds twenty at most.
  void AddSticker(NodeRef icon);

  void ShowSecondBar(NodeRef bar);
  void ClearSecondBarContent();
  /// Asks first.
  void ClearAll();

 protected:
  void OnCreate() override;
  void Update() override;
  Routine Open() override;
  void OnFill() override;
  void OnShow() override;
  void OnClose() override;

 private:
  NodeRef Part(std::string_view path) const;
  void WireFirstBar();
  NodeRef WireSecondBar(std::string_view name, void (BaseDecoratePopupController::*choose)(NodeRef));
  void SlideIn(NodeRef bar);
  void PlayHandTip();
  bool IsPenInHand() const;
  void ChooseDefaults();
  void Clear();

  Ref<BaseDecorateItem> baseDecorateItem;
  NodeRef secondContent;  ///< Holds the second bar that is shown.
  NodeRef pencilIcons;
  std::vector<NodeRef> secondIcons;  ///< The second bars, in the order of the first bar's tools.
  NodeRef handTip;                   ///< Destroyed after its first use.
};
