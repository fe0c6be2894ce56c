#pragma once

#include <map>

#include "engine/render/texture.h"
#include "engine/scene/component.h"

class Camera;
class RenderTexturePainter;
class Sprite;

/// Photographs chosen nodes alone, within a rectangle of the screen.
class ScreenCaptureRect : public Component {
 public:
  Vec2 captureOffset{0};     ///< From this node to the rectangle's middle, in screen pixels.
  Vec2 captureSize{0.5f};    ///< In hundreds of screen pixels.
  Ref<Camera> renderCamera;  ///< Should see only the layer "ScreenShot".
  /// "Camera zone": while it is active, its two children mark the top left and bottom right corners instead.
  NodeRef m_camereZone;
  // All of these show each photo, at the size it had on the screen.
  Ref<RenderTexturePainter> outPutPainter;
  Ref<Sprite> outPutSprite;
  std::vector<Ref<RenderTexturePainter>> outPutPainters;
  std::vector<Ref<Sprite>> outPutSprites;
  std::vector<NodeRef> captureList;  ///< The targets to start with.

  void AddCaptureTarget(NodeRef target) { _captureList.push_back(target); }
  void ClearAllCaptureTarget();

  /// None with no targets or an empty rectangle. All below a target is left on the target's own layer.
  TexturePtr Capture();

  /// "Calculate": captures, and gives how many pixels are not clear as a share of the first count under this
  /// key. 0 when there is nothing to compare.
  float CaculateTransparentPercent(std::string key);
  void ClearTransparentPercent(std::string key) { _alphaDic.erase(key); }
  void ClearAllTransparentPercent() { _alphaDic.clear(); }

 private:
  void OnStart() override;

  Rect CaptureArea() const;
  TexturePtr Capture(const Rect& area) const;
  void Output(const TexturePtr& photo);

  std::vector<NodeRef> _captureList;
  std::map<std::string, int> _alphaDic;
  bool scaleOnce = false;
};
