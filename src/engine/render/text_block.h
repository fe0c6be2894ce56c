#pragma once

#include <string>
#include <vector>

#include "engine/render/texture.h"

class DrawList;

/// Lengths are in canvas units, which are reference pixels at scale 1.
struct TextStyle {
  float size = 32;
  float lineSpacing = 1;
  float outline = 0;    ///< Its thickness.
  float wrapWidth = 0;  ///< Lines break between words to stay within it; 0 breaks only at "\n".
  Vec2 align{0.5f};     ///< Where the text sits in its box: (0, 0) bottom left, (1, 1) top right.

  bool operator==(const TextStyle&) const = default;
};

/// UTF-8 text laid out in the game's font. Keep one while its text and style stay the same: it holds on to
/// its glyphs once it has been drawn.
class TextBlock {
 public:
  TextBlock() = default;
  TextBlock(std::string text, const TextStyle& style);

  const std::string& Text() const { return text_; }
  const TextStyle& Style() const { return style_; }
  int LineCount() const { return static_cast<int>(lines_.size()); }
  /// The room it needs, without the outline.
  Vec2 Size() const;

  /// Draws it aligned in `box` (y up), which it may overflow. `toWorld` takes the box's units to the world.
  void Draw(DrawList& list, const Affine& toWorld, const Rect& box, Color color,
            Color outlineColor = kBlack) const;

 private:
  struct Line {
    std::string text;
    float width;
    TexturePtr fill, outline;  // Made when first drawn.
  };

  void AddParagraph(std::string_view paragraph);
  Vec2 LineCentre(int index, const Rect& box) const;

  std::string text_;
  TextStyle style_;
  mutable std::vector<Line> lines_;
};
