/*
 * Measures and renders lines with SDL_ttf, opening each font at `kGlyphDetail` times the size
 * asked for and dividing measurements by the same factor. Fonts are opened on first use and shared
 * by all three functions; without one, a line has no width and its height is the size itself.
 */
#include "engine/render/font.h"

#include <SDL_ttf.h>

#include "engine/core/log.h"
#include "engine/render/surface.h"

namespace {

constexpr const char* kFontFile = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";

TTF_Font* OpenFont(int size, int outline) {
  TTF_Font* font = TTF_WasInit() || TTF_Init() == 0 ? TTF_OpenFont(kFontFile, size) : nullptr;
  if (!font) {
    LogError(fmt::format("Cannot open the font: {}", TTF_GetError()));
    return nullptr;
  }
  TTF_SetFontHinting(font, TTF_HINTING_NONE);
  TTF_SetFontOutline(font, outline);
  return font;
}

// Fonts stay open until the process ends; the game uses only a few sizes.
TTF_Font* FontFor(float size, float outline = 0) {
  static auto& fonts = *new std::map<std::pair<int, int>, TTF_Font*>;
  // Rounded after scaling, so close sizes share a font: 12.3 becomes 24.6 and opens as 25.
  const std::pair<int, int> key(std::max(std::lround(size * kGlyphDetail), 1L),
                                std::lround(outline * kGlyphDetail));
  const auto [entry, isNew] = fonts.try_emplace(key);
  // A failure is stored as null too, so it is logged once for each key and not tried again.
  if (isNew) entry->second = OpenFont(key.first, key.second);
  return entry->second;
}

}  // namespace

float TextWidth(const std::string& line, float size) {
  int width = 0;
  if (TTF_Font* font = FontFor(size)) TTF_SizeUTF8(font, line.c_str(), &width, nullptr);
  return width / kGlyphDetail;
}

float LineHeight(float size) {
  TTF_Font* font = FontFor(size);
  return font ? TTF_FontHeight(font) / kGlyphDetail : size;
}

TexturePtr RenderLine(const std::string& line, float size, float outline) {
  TTF_Font* font = FontFor(size, outline);
  Surface glyphs(font ? TTF_RenderUTF8_Blended(font, line.c_str(), {255, 255, 255, 255}) : nullptr);
  return Texture::FromPixels(ToPixels(std::move(glyphs)).value_or(Pixels()));
}
