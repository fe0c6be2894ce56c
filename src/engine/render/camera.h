#pragma once

#include "engine/core/screen.h"
#include "engine/render/render_texture.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

/// An upright view of the world, centred on its node. The one on the node "Main Camera" fills the window; any
/// other draws only when asked. Screen pixels are the reference screen's, from the bottom left, y up.
class Camera : public Component {
 public:
  /// A scene that has none is given one that shows the reference screen.
  static Ref<Camera> Main();
  /// None where `Main` would make one.
  static Ref<Camera> FindMain();

  float size = kScreenHeight / kPixelsPerUnit / 2;  ///< Half the height of the view, in world units.
  LayerMask layers;
  Color background = kWhite;  ///< Behind everything, for the main camera.

  /// The part of the world it shows.
  Rect View() const;
  Vec2 ScreenToWorld(Vec2 pixel) const;
  Vec2 WorldToScreen(Vec2 point) const;

  /// Draws what it sees now over what `target` holds, whose shape sets the width. Works while disabled too.
  void Render(RenderTexture& target) const;
  /// What it sees now in a rectangle of screen pixels, in a new texture that is clear where there is nothing.
  RenderTexturePtr Capture(const Rect& screenArea = {Vec2(0), kScreenSize}) const;

 protected:
  void OnCreate() override;

 private:
  void Render(RenderTexture& target, const Rect& view) const;
};
