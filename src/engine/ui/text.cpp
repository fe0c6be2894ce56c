#include "engine/ui/text.h"

#include "engine/scene/wiring.h"

COMPONENT(Text, Graphic) {
  wiring.Shorthand("text");
  wiring.Property("text", &Text::GetText, &Text::SetText);
  wiring.Property("size", &Text::FontSize, &Text::SetFontSize);
  FIELD(align, lineSpacing, outline, outlineColor);
  METHOD(SetText);
}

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
  const TextStyle style = Style(width < unwrappedWidth_ ? width : 0);
  if (block_.Text() != text_ || block_.Style() != style) block_ = TextBlock(text_, style);
  return block_;
}

void Text::Measure() {
  const Vec2 size = TextBlock(text_, Style(0)).Size();
  unwrappedWidth_ = size.x;
  GetRect()->SetNaturalShape(size, align.min);
}
