/*
 * Gathers the textures that a node or a template will need and hands them to the texture stream in
 * one call. For a live tree it reads the sprites and images; for a template it searches the
 * blueprints' settings, without making any nodes.
 */
#include "engine/ui/foresight.h"

#include "engine/render/picture_index.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_stream.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"

namespace {

// Any text of a template that names a baked picture.
void FindPictures(const Data& data, std::vector<TexturePtr>& pictures) {
  // Lists and maps are reached through the items below; only a scalar can be a name itself.
  if (data.IsScalar() && PictureIndex().contains(data.text)) pictures.push_back(Texture::Find(data.text));
  for (const Data& item : data.items) FindPictures(item, pictures);
}

void FindPictures(const Blueprint& node, std::vector<TexturePtr>& pictures) {
  FindPictures(node.settings, pictures);
  for (const Blueprint& child : node.children) FindPictures(child, pictures);
}

// Depth first, and the first match wins. An empty part matches the node itself, which stands for
// the whole blueprint.
const Blueprint* FindPart(const Blueprint& node, std::string_view part) {
  if (part.empty() || node.name == part) return &node;
  for (const Blueprint& child : node.children) {
    if (const Blueprint* found = FindPart(child, part)) return found;
  }
  return nullptr;
}

}  // namespace

void ForeseePictures(NodeRef root) {
  if (!root) return;
  std::vector<TexturePtr> pictures;
  for (const Ref<Sprite>& sprite : root->GetAllInChildren<Sprite>(true))
    pictures.push_back(sprite->picture.texture);
  for (const Ref<Image>& image : root->GetAllInChildren<Image>(true))
    pictures.push_back(image->GetPicture().texture);
  TextureStream::Get().Foresee(pictures);
}

void ForeseeTemplate(std::string_view templateName, std::string_view part) {
  std::vector<TexturePtr> pictures;
  Guarded([&] {
    for (const Blueprint& node : TemplateBlueprints(templateName)) {
      // Each top node of the template is searched, so several may add their part.
      if (const Blueprint* found = FindPart(node, part)) FindPictures(*found, pictures);
    }
  });
  TextureStream::Get().Foresee(pictures);
}
