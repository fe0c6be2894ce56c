#pragma once

#include "shell/assets/sprite_loader.h"

class DisplaySpriteFrames;
class RenderTexturePainter;
class ScribbleTool;
class Slot;
class Sprite;

/// Loads pictures by path onto sprites, images and paint canvases. The caller starts the routines. A failed
/// load is logged, and the old picture stays.
class ChangeSkin : public Component {
 public:
  using ResourceType = SpriteLoader::ResourceType;

  static Ref<ChangeSkin> GetInstance();

  // A streamed path carries its extension. The callback comes also after a failure.
  static Routine LoadTexture(ResourceType type, std::string path, Ref<Sprite> sprite, Action callBack = {});
  /// The image takes the size of its new picture.
  static Routine LoadTexture(ResourceType type, std::string path, Ref<Image> image, Action callBack = {});
  static Routine LoadSprite(std::string path, Ref<Sprite> sprite);

  // These stream the path with ".png" added.
  Routine ChangeSourceTex(std::string path, Ref<RenderTexturePainter> painter, Ref<ScribbleTool> tool);
  /// Each picture in turn goes to every painter and tool.
  Routine ChangeSourceTexs(std::vector<std::string> paths, std::vector<Ref<RenderTexturePainter>> painters,
                           std::vector<Ref<ScribbleTool>> tools);
  Routine ChangeSpriteRender(std::string path, Ref<Sprite> sprite);
  /// Ends with this frame, and leaves the picture to arrive by itself.
  Routine ChangeSpriteRenderSP(std::string path, Ref<Image> image);

  void ChangeCanvas(Ref<RenderTexturePainter> painter, int width, int height);
  /// For an icon named "anything_3": the third frame, or display 3. Any other name throws `GameError`.
  void ChangePicWithIcon(NodeRef icon, Ref<DisplaySpriteFrames> frames);
  void ChangePicWithIcon(NodeRef icon, Ref<Slot> slot);
  /// Locks the tool, and leaves the canvas ready for the next painting.
  void PaintOver(Ref<ScribbleTool> tool, Ref<RenderTexturePainter> painter, Action callBack = {});

 private:
  void OnCreate() override;
};
