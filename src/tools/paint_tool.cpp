/*
 * Tells the painting tools where they paint and with which picture.
 */
#include "tools/paint_tool.h"

#include "engine/render/camera.h"
#include "engine/scene/wiring.h"
#include "input/drag_base.h"
#include "shell/base_page_manager.h"

COMPONENT(PaintTool, Component) {}

Vec2 PaintPoint(const DragBase& drag) {
  // Falls back on the dragged node when no trigger is set.
  return Camera::Main()->WorldToScreen((drag.triggerPos ? drag.triggerPos : drag.dragTarget)->Position());
}

TexturePtr PaintSource(const TexturePtr& texture, const std::string& path) {
  // A texture that is set wins, and the path is not even looked at.
  if (texture) return texture;
  const auto found = BasePageManager::loadedTexture2D.find(path);
  if (found == BasePageManager::loadedTexture2D.end())
    throw GameError(fmt::format("the page has not preloaded the texture \"{}\"", path));
  return found->second;
}
