/*
 * Parses an XML atlas with libxml2 and turns each child of the root into a sprite of the given
 * texture. CutAtlas walks the elements and gives up at the first one that CutSprite cannot read.
 */
#include "shell/assets/texture_atlas.h"

#include <libxml/parser.h>

#include <sstream>

namespace {

std::string Attribute(xmlNode* element, const char* name) {
  // xmlGetProp returns a copy that the caller must release with xmlFree.
  const std::unique_ptr<xmlChar, xmlFreeFunc> value(xmlGetProp(element, BAD_CAST name), xmlFree);
  return value ? reinterpret_cast<const char*>(value.get()) : "";
}

std::optional<Picture> CutSprite(xmlNode* entry, const TexturePtr& texture) {
  std::stringstream numbers;
  // A missing attribute adds nothing but a space, so the stream runs out of numbers and the read
  // below fails.
  for (const char* name : {"x", "y", "width", "height"}) numbers << Attribute(entry, name) << ' ';
  Vec2 corner, size;
  if (!(numbers >> corner.x >> corner.y >> size.x >> size.y)) return {};

  // Flips y from the top edge to the bottom: in a texture 256 high, a sprite at y 0 and 32 high
  // starts at 224.
  corner.y = texture->Height() - corner.y - size.y;
  Picture sprite = Picture::Of(texture, Rect::FromCorner(corner, size), Vec2(0.5f));
  sprite.name = Attribute(entry, "name");
  std::ranges::replace(sprite.name, '/', '_');
  return sprite;
}

}  // namespace

std::optional<SpriteMap> CutAtlas(std::string_view description, const TexturePtr& texture) {
  const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
      xmlReadMemory(description.data(), description.size(), nullptr, nullptr, XML_PARSE_NOERROR), xmlFreeDoc);
  // Text that cannot be parsed gives a null document, and libxml2 returns a null root for it.
  xmlNode* root = xmlDocGetRootElement(document.get());
  if (!root || !xmlStrEqual(root->name, BAD_CAST "TextureAtlas")) return {};

  SpriteMap sprites;
  for (xmlNode* entry = xmlFirstElementChild(root); entry; entry = xmlNextElementSibling(entry)) {
    const std::optional<Picture> sprite = CutSprite(entry, texture);
    if (!sprite) return {};
    sprites[sprite->name] = *sprite;
  }
  return sprites;
}
