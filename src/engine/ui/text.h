#pragma once

#include <string>

#include "engine/render/text_block.h"
#include "engine/ui/graphic.h"

/// Words in the game's font. They wrap within a rectangle that was given a size; any other fits itself to
/// them. Unlike a picture, text lets touches through unless told to catch them.
class Text : public Graphic {
 public:
  Text() { catchesTouches = false; }

  /// Where the words sit in the rectangle. One that fits itself to them grows away from this point.
  Anchors align;
  float lineSpacing = 1;
  float outline = 0;  ///< Its thickness.
  Color outlineColor;

  const std::string& GetText() const { return text_; }
  void SetText(std::string text);
  float FontSize() const { return fontSize_; }
  void SetFontSize(float size);

  /// The room that the words take as they wrap now.
  Vec2 PreferredSize() const;

  void Draw(DrawList& list, Color tint) const override;

 protected:
  void OnCreate() override { Measure(); }

 private:
  TextStyle Style(float wrapWidth) const;
  const TextBlock& Block() const;
  void Measure();

  std::string text_;
  float fontSize_ = 32;
  float unwrappedWidth_ = 0;
  mutable TextBlock block_;
};
