/*
 * Breaks text into lines when constructed, and measures and places them on request. Glyph textures
 * are rendered per line at the first draw and kept in the mutable `lines_`, so later draws only
 * add quads.
 */
#include "engine/render/text_block.h"

#include "engine/render/draw_list.h"
#include "engine/render/font.h"

namespace {

// Skips UTF-8 continuation bytes (10xxxxxx), so that a character is never cut: from the start of a
// two-byte "é" it returns 2.
std::size_t NextCharacter(std::string_view text, std::size_t at) {
  do ++at;
  while (at < text.size() && (text[at] & 0xC0) == 0x80);
  return at;
}

// How many bytes of `text` go on its first line: whole words if one fits, else at least one character.
std::size_t FirstLineLength(std::string_view text, const TextStyle& style) {
  const auto fits = [&](std::size_t length) {
    return TextWidth(std::string(text.substr(0, length)), style.size) <= style.wrapWidth;
  };
  if (style.wrapWidth <= 0 || text.empty() || fits(text.size())) return text.size();
  std::size_t length = 0;
  // The search starts at 1 so that a leading space is not taken for a break, which would give an
  // empty line.
  for (auto space = text.find(' ', 1); space != text.npos && fits(space); space = text.find(' ', space + 1)) {
    length = space;
  }
  if (length > 0) return length;
  // The first word alone is too wide, so it is cut between characters. The first one is taken even
  // if it does not fit, or `AddParagraph` would never end.
  length = NextCharacter(text, 0);
  while (length < text.size() && fits(NextCharacter(text, length))) length = NextCharacter(text, length);
  return length;
}

void AddGlyphs(DrawList& list, const TexturePtr& glyphs, const Affine& toWorld, Vec2 centre, Color color) {
  list.AddQuad(glyphs, toWorld, Rect::FromCenter(centre, glyphs->Size() / kGlyphDetail), kWholeUv, color);
}

}  // namespace

TextBlock::TextBlock(std::string text, const TextStyle& style) : text_(std::move(text)), style_(style) {
  // Empty text gives no lines, but "a\n" gives two, the second empty.
  for (std::size_t start = 0, end = 0; end != text_.size(); start = end + 1) {
    end = std::min(text_.find('\n', start), text_.size());
    AddParagraph(std::string_view(text_).substr(start, end - start));
  }
}

void TextBlock::AddParagraph(std::string_view paragraph) {
  do {
    const std::string line(paragraph.substr(0, FirstLineLength(paragraph, style_)));
    lines_.push_back({line, TextWidth(line, style_.size)});
    // Spaces at the break are dropped, so the next line starts with a word. If only spaces are
    // left, the paragraph ends.
    paragraph.remove_prefix(std::min(paragraph.find_first_not_of(' ', line.size()), paragraph.size()));
  } while (!paragraph.empty());
}

Vec2 TextBlock::Size() const {
  if (lines_.empty()) return Vec2(0);
  // Spacing counts between lines only: three lines at spacing 1.5 take 1 + 2 * 1.5 = 4 line
  // heights.
  return {std::ranges::max_element(lines_, {}, &Line::width)->width,
          LineHeight(style_.size) * (1 + (LineCount() - 1) * style_.lineSpacing)};
}

Vec2 TextBlock::LineCentre(int index, const Rect& box) const {
  const float width = lines_[index].width;
  const float top = box.min.y + (box.Size().y - Size().y) * style_.align.y + Size().y;
  return {box.min.x + (box.Size().x - width) * style_.align.x + width / 2,
          top - LineHeight(style_.size) * (0.5f + index * style_.lineSpacing)};
}

void TextBlock::Draw(DrawList& list, const Affine& toWorld, const Rect& box, Color color,
                     Color outlineColor) const {
  const auto drawLines = [&](TexturePtr Line::*glyphs, float outline, Color tint) {
    for (int i = 0; i < LineCount(); ++i) {
      TexturePtr& texture = lines_[i].*glyphs;
      if (!texture) texture = RenderLine(lines_[i].text, style_.size, outline);
      AddGlyphs(list, texture, toWorld, LineCentre(i, box), tint);
    }
  };
  // The outline goes first, so that the fill of every line lies over it.
  if (style_.outline > 0) drawLines(&Line::outline, style_.outline, outlineColor);
  drawLines(&Line::fill, 0, color);
}
