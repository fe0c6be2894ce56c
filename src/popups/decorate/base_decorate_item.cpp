/*
 * Finds the item's parts by node name at creation, and answers whether a point hits a collider on
 * the item layer.
 */
#include "popups/decorate/base_decorate_item.h"

#include "engine/physics/queries.h"
#include "engine/render/sprite.h"
#include "engine/rig/slot.h"
#include "engine/scene/wiring.h"
#include "painting/render_texture_painter.h"

COMPONENT(BaseDecorateItem, Component) { FIELD(colorSlot, patternSlot); }

void BaseDecorateItem::OnCreate() {
  stickerContainer = GetNode()->Find("StickerContainer");
  mainPaint = GetNode()->GetInChildren<RenderTexturePainter>();
  // This node and "Pattern" may be absent from a template; their references then stay none.
  if (const NodeRef node = GetNode()->Find("BaseDisplay")) baseDisplay = node->Get<Sprite>();
  if (const NodeRef node = GetNode()->Find("Pattern")) pattern = node->Get<Sprite>();
}

bool BaseDecorateItem::IsAt(Vec2 point) { return !OverlapPoint(point, {LayerMask::Of({"UI"})}).empty(); }
