/*
 * Turns a node's rectangle, or the ink of its image, into a clip on the draw list.
 */
#include "engine/ui/clip_mask.h"

#include "engine/render/draw_list.h"
#include "engine/scene/wiring.h"
#include "engine/ui/image.h"

COMPONENT(ClipMask, Component) { FIELD(byPicture, showGraphic); }

Ref<ClipMask> ClipMask::On(NodeRef node) {
  const auto mask = node->Get<ClipMask>();
  return mask && mask->IsEnabled() ? mask : nullptr;
}

void ClipMask::PushClip(DrawList& list) const {
  const auto image = Sibling<Image>();
  // Without an image or a picture there is no ink to go by, so the rectangle serves.
  if (byPicture && image && image->GetPicture()) {
    list.PushClip(image->GetPicture(), GetNode()->WorldTransform(), image->PictureArea());
  } else {
    list.PushClip(RectOf(GetNode())->WorldRect());
  }
}
