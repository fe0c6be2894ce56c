#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/pointer_event.h"

class Image;
class PageView;
class UGUIDrag;

/// A tool in the UI, moved by the `UGUIDrag` of its node. It swaps its pictures and hints and plays its
/// sounds as it is picked up, let go and comes back. Every scene reference is optional.
class BaseTool : public Component, public PointerClickHandler, public DragHandler, public HitFilter {
 public:
  /// The painting tool that is chosen or in use.
  static inline Ref<BaseTool> currentTool;

  /// Whether `ResetStatus` leaves the tool as it is.
  bool keepStatus = false;

  Ref<Image> tool_default_Image;  ///< The icon.
  Ref<Image> tool_bottom_img;     ///< Behind the icon; fades out while the tool is in use.
  Ref<Image> tool_extra_img;      ///< Stays in the bar while the tool is dragged.
  Picture tool_used_sprite;       ///< The icon's picture while in use.
  NodeRef tool_default_go;        ///< Shown at rest.
  NodeRef tool_use_go;            ///< Shown while in use.

  bool enableClickAnim = false;
  float jumpHeight = 25;
  float rotateAngle = 15;
  /// Mirrors the icon within `edgeDistance` pixels of the screen's left edge, and back at the right edge.
  bool canEdgeFlip = false;
  float edgeDistance = 20;

  Event<> onToolPreStart, onToolStart, onToolEnd, onToolClick;

  // A clip wins over its path. The voice is spoken at the first drag only.
  AudioClip clickToolSound, startDragSound, startDragVoice, dragingToolSound, endDragSound;
  std::string clickToolSoundPath, startDragSoundPath, startDragVoicePath, dragingToolSoundPath,
      endDragSoundPath;

  NodeRef dragDestroyTip;  ///< Destroyed at the first drag.
  NodeRef dragHideTip;     ///< Hidden at every drag.
  NodeRef draggingTip;     ///< Shown while dragging, as are `draggingTips`.
  std::vector<NodeRef> draggingTips;
  /// Seconds into a drag at which those hints go; 0 keeps them until it ends.
  float hideDragginTipsTime = 3;

  /// The node's drag; none before the start.
  Ref<UGUIDrag> Drager() const { return m_drag; }

  /// False cuts a running drag where it is, with no return and no events.
  virtual void SetDragEnable(bool value);
  /// Sends a tool that is being dragged back.
  void CancelDrag();
  /// The same as `CancelDrag`.
  void OpenDrag();
  /// Whether the graphic of the tool's node catches touches.
  virtual void SetTouchEnable(bool value);
  bool GetTouchEnable() const;
  void HideDraggingTip();
  /// Stops the looped dragging sound.
  void StopSounds();

  /// Whether the pointer has moved within 60 degrees of straight up.
  virtual bool DragValidCheck(const PointerEvent& event) const;
  virtual void ResetStatus() {}
  virtual void InitStatus() {}
  virtual void OnClickTool() { onToolClick(); }

  /// Two hops, during which the tool takes no click or drag.
  virtual void PlayJumpAnim();
  /// Lifts the icon and swings it until `ResetAnim`.
  virtual void PlayRotateAnim();
  virtual void ResetAnim();

  void OnPointerClick(PointerEvent& event) override;
  // A swipe that does not move the tool turns the pages of its bar.
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;
  bool CanBeHit() const override { return !m_isDragTool; }

 protected:
  void OnStart() override;
  void OnDisable() override { StopSounds(); }

  virtual void OnDragToolBegin(Ref<UGUIDrag> drag, const PointerEvent& event);
  virtual void OnDragTool(Ref<UGUIDrag> drag, const PointerEvent& event);
  virtual void FlipTool(const PointerEvent& event);
  /// At a release, and with no event at the start of a return.
  virtual void OnDragToolEnd(Ref<UGUIDrag> drag, const std::optional<PointerEvent>& event);
  virtual void OnDragToolTweenStart(Ref<UGUIDrag> drag);
  /// The tool is back at rest.
  virtual void OnDragToolTweenOver(Ref<UGUIDrag> drag);

  void PlayStartSound();
  void LoopDraggingSound();
  void PlayEndSound();

  Ref<UGUIDrag> m_drag;
  Ref<PageView> m_pageView;
  Picture m_tool_default_sprite;        ///< The icon's picture at the start.
  std::vector<NodeRef> m_draggingTips;  ///< Those of `draggingTips` that still apply.
  bool m_isDragTool = false;            ///< In use.

 private:
  void RememberIcon();
  void ListenToDrag();
  void ShowInUse(bool isInUse);
  void FadeBacking(float alpha);
  void ShowDraggingTips(bool isShown);
  Routine HideDraggingTipLater();
  void PlayPickUpSounds();
  void SetJumping(bool isJumping);

  Vec2 m_cacheToolScale{0};
  Vec2 m_cacheDefaultPos{0};
  float m_cacheDefaultRotate = 0;
  std::string m_dragingToolSoundId;
  RoutineHandle tipHiding_;
  bool m_isDown = false;  ///< A swipe is under way on the icon.
};
