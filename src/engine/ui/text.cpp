/*
 * Holds a string with its style, and measures, wraps and draws it through a cached block. A new
 * text or font size goes through `Measure`, which hands the unwrapped size to the rectangle as its
 * natural shape. `Block` later compares the rectangle's width with that size to decide whether to
 * wrap.
 */
#include "engine/ui/text.h"

#include "engine/scene/wiring.h"

COMPONENT(Text, Graphic) {
  wiring.Shorthand("text");
  wiring.Property("text", &Text::GetText, &Text::SetText);
  wiring.Property("size", &Text::FontSize, &Text::SetFontSize);
  FIELD(align, lineSpacing, outline, outlineColor);
  METHOD(SetText);
}

namespace {

// Both `/size` and `size=20` come down to `size`. Capitals do not match.
bool IsStyleTag(std::string_view tag) {
  if (tag.starts_with('/')) tag.remove_prefix(1);
  const std::string_view name = tag.substr(0, tag.find('='));
  return name == "b" || name == "i" || name == "color" || name == "size";
}

// The font has one face, so tags such as <b> change nothing, but they are no words either.
std::string WithoutTags(std::string text) {
  for (size_t open = 0; (open = text.find('<', open)) != text.npos;) {
    const size_t close = text.find('>', open);
    if (close != text.npos && IsStyleTag(text.substr(open + 1, close - open - 1))) {
      text.erase(open, close - open + 1);
    } else {
      // Steps past a `<` that opens no known tag, or the search would find it forever. After an
      // erase `open` stays, since another tag may now begin there.
      ++open;
    }
  }
  return text;
}

}  // namespace

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Measure();
}

void Text::SetFontSize(float size) {
  fontSize_ = size;
  Measure();
}

Vec2 Text::PreferredSize() const { return Block().Size(); }

void Text::Draw(DrawList& list, Color tint) const {
  Block().Draw(list, GetNode()->WorldTransform(), GetRect()->LocalRect(), tint,
               outlineColor.WithAlpha(outlineColor.a * tint.a));
}

TextStyle Text::Style(float wrapWidth) const {
  return {fontSize_, lineSpacing, outline, wrapWidth, align.min};
}

const TextBlock& Text::Block() const {
  const float width = GetRect()->Size().x;
  // A width of 0 means no wrapping, as in `Measure`.
  const TextStyle style = Style(width < unwrappedWidth_ ? width : 0);
  const std::string words = WithoutTags(text_);
  if (block_.Text() != words || block_.Style() != style) block_ = TextBlock(words, style);
  return block_;
}

void Text::Measure() {
  // Measured unwrapped, so the natural size does not depend on the width that the rectangle has
  // now.
  const Vec2 size = TextBlock(WithoutTags(text_), Style(0)).Size();
  unwrappedWidth_ = size.x;
  GetRect()->SetNaturalShape(size, align.min);
}
