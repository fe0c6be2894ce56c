#pragma once

#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "tools/foam/foam_bed.h"
#include "tools/tool_sounds.h"

class Particles;
class Sprite;
class SpriteDrag;

/// A sprite that works on foam while the `SpriteDrag` of its node is held. When its work is done it goes back
/// and stays locked. Its pictures, hints and sounds are optional.
class SpriteFoamToolBase : public Component {
 public:
  Picture used;         ///< Shown while dragged.
  NodeRef tip;          ///< Hidden at the first drag.
  NodeRef draggingTip;  ///< Shown while dragged.
  std::string startDragSoundPath, dragingToolSoundPath, startDragSoundTipPath;
  Event<> onComplete;  ///< It is done, and back in its place.

 protected:
  void OnStart() override;
  void OnDisable() override { dragSound_.Stop(); }

  virtual void OnDragAction(Ref<SpriteDrag> drag) = 0;
  virtual void OnBeginDragAction(Ref<SpriteDrag> drag);
  virtual void OnEndDragAction(Ref<SpriteDrag> drag);
  /// Marks the work as done, sends the tool back and locks it.
  void Finish();
  void RestorePicture();

  Ref<SpriteDrag> m_drag;
  bool m_isOver = false;

 private:
  void OnBack();

  Ref<Sprite> m_render;
  Picture m_default;
  LoopedSound dragSound_;
};

/// Lays foam.
class SpriteFoamTool : public SpriteFoamToolBase, public FoamBed {
 public:
  /// While laying, it nears 1 as the tool nears completion. While cleaning, it is the share of bare points.
  Event<float> onProgress;

  SpriteFoamTool() { addFoamCompleteRate = 0.9f; }

  /// Starts afresh on a surface, and unlocks the tool. Not before the start.
  void Init(const ScribbleCheckData& surface);
  void AddFoam(Vec3 worldPos);
  void RemoveFoam(Vec3 worldPos, float radius) override;
  bool IsCleanOver() const { return FoamCount() == 0; }

 private:
  void OnStart() override;
  void OnDragAction(Ref<SpriteDrag> drag) override;
  void OnEndDragAction(Ref<SpriteDrag> drag) override;
};

/// Washes off the foam of a `SpriteFoamTool`.
class SpriteFoamCleanTool : public SpriteFoamToolBase {
 public:
  Ref<Particles> dragParticle;
  Ref<SpriteFoamTool> foamTool;
  float triggerRadius = 0.5f;
  float maxY = 0;  ///< It cannot be dragged above this local height.

  /// Finishes now, and for good.
  void Over();

 protected:
  void OnDragAction(Ref<SpriteDrag> drag) override;
  void OnBeginDragAction(Ref<SpriteDrag> drag) override;
  void OnEndDragAction(Ref<SpriteDrag> drag) override;
};
