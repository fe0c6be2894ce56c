#pragma once

#include "engine/scene/component.h"

class RenderTexturePainter;
class Slot;
class Sprite;

/// The thing on a decorate board. It is made of sprites, and its extent is a collider on the layer "UI".
class BaseDecorateItem : public Component {
 public:
  // Found at creation.
  NodeRef stickerContainer;  ///< "StickerContainer"
  Ref<RenderTexturePainter> mainPaint;
  Ref<Sprite> baseDisplay;  ///< "BaseDisplay"
  Ref<Sprite> pattern;      ///< "Pattern"

  /// For a board that has no pictures to load: these show the background and the pattern by index.
  Ref<Slot> colorSlot, patternSlot;

  /// Whether a world point lies on an item.
  static bool IsAt(Vec2 point);

 private:
  void OnCreate() override;
};
