/*
 * Turns a node's world position into screen coordinates for the painter's click.
 */
#include "levels/common/bite_stamp.h"

#include "engine/render/camera.h"
#include "painting/render_texture_painter.h"

void StampBite(RenderTexturePainter& canvas, NodeRef point) {
  canvas.ClickDraw(Camera::Main()->WorldToScreen(point->Position()));
}
