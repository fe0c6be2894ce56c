#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/tween/tweens.h"

class CollisionTriggerTool;
class Slot;
class Sprite;

/// Turns a tool that is held over its target into finished work. It keeps no progress itself: that is in the
/// `HandleTarget` records that it adds to tools and targets. The bodies are in logic/.
///
/// Whatever takes a tool needs it to have a current target, whose children "Arrow" and "UIArrow" it hides.
class CommonToolLogicManager : public Component {
 public:
  using ToolRef = Ref<CollisionTriggerTool>;

  /// Offsets are in world units, and times in seconds.
  struct PourHandleConfig {
    Action pourStartCallBack;  ///< After the tilt.
    Action pourDoneCallBack;
    Vec3 handleMoveOffset{0};  ///< Of the trigger point from the target.
    float handleMoveTime = 0.5f;
    Vec2 startOffset{0};         ///< The shift during the tilt.
    float startMoveTime = 0.5f;  ///< Not used: the shift takes `rotationTime`.
    Vec2 endOffset{0};           ///< During the pour: the width of the swing, and the rise.
    float pourRotation = 0;
    float pourAnimTime = 3;
    float pourEndDelayTime = 0.5f;  ///< Of the small settling move.
    float rotationTime = 1;
    bool enableHorizontalMove = true;
    int horizontalMoveLoopCount = 3;  ///< Legs of the swing.
    std::string pourSoundName, pourLoopSoundName;
    Ref<Slot> fadeSlot;  ///< Fades in during the pour.
    /// Whether its display also grows from this local pose into its own.
    bool enableScaleSlot = false;
    Vec2 slotStartPosition{0}, slotStartScale{0};
  };

  static Ref<CommonToolLogicManager> Instance();

  // ---- Moves, called once a hover. They cut the drag, and block touches while they run.

  /// Brings the trigger point onto the target. The drag stays off, and the target stays a target.
  void HandleMoveToTarget(ToolRef tool, Action arrivedCallback, float duration, Vec3 offset = Vec3(0));
  /// The same, but it is the tool's origin that lands there.
  void HandleJumpToTarget(ToolRef tool, Action arrivedCallback, float power, float duration,
                          Vec3 offset = Vec3(0));
  /// Then plays a clip of the tool's rig, and calls back once the tool is home.
  void HandleMoveToTargetAndPlayAnimation(ToolRef tool, Action doneCallback, std::string playAnim,
                                          std::string standbyAnim, float duration, Vec3 offset = Vec3(0));
  /// Then tilts, pours and turns upright. Sending the tool back is left to the caller.
  void HandleMoveToTargetAndPour(ToolRef tool, const PourHandleConfig& config);

  // ---- Steps, called on every hover. Each adds `delta` of work and reports it to the progress bar under the
  // tool's name. After the last target the tool goes back, and `doneCallback` runs when it is home. Unless
  // the targets were only set aside by a slot step, it runs again at every later return.

  /// Rattles the display of the slot above the target, until its like-named child pops out. Destroys the
  /// target.
  void HandleHookTool(ToolRef tool, Action doneCallback, float delta);
  /// The same, but it is the display that pops out, and the target is only set aside.
  void HandleShovelTool(ToolRef tool, Action doneCallback, Callback<NodeRef> targetRemoveCallback,
                        float delta);
  /// Only counts, and sets the target aside.
  void HandleWithNothing(ToolRef tool, Action doneCallback, Callback<NodeRef> targetRemoveCallback,
                         float delta);
  /// Takes the slot on the target's parent through three displays in some 200 calls.
  void HandleCombHair(ToolRef tool, Action doneCallback);
  /// Counts the frames' time. Then the tool grows back at home, locked; the target stays.
  void HandleHoverWithDuration(ToolRef tool, float duration, Action doneCallback = {});
  /// Fades in the image or sprite at or above the target. The tool does not go back: `doneCallback` runs on
  /// every call at which the work has passed the number of targets, or else as the last target is done.
  void HandleDisplay(ToolRef tool, Action doneCallback, Callback<NodeRef> targetRemoveCallback, float delta);

  // These take a collision tool, or a sprite with a `SpriteDragHoverListener`, which is not sent back and
  // calls back at once. Without `destoryCollider` a collision tool's targets are set aside for this pass.
  /// Fades out the slot, sprite or image on the target's parent. After a pass the targets are put back. With
  /// `keepState` a collision tool neither goes back nor calls back.
  void HandleEraseSlot(NodeRef tool, NodeRef target, Action doneCallback, float delta, bool destoryCollider,
                       bool showProgress, bool keepState);
  void HandleEraseSlot(ToolRef tool, Action doneCallback, float delta, bool destoryCollider,
                       bool showProgress, bool keepState);
  /// Fades in the slot on the target's parent; the first of a pass from nothing.
  void HandleDisplaySlot(NodeRef tool, NodeRef target, Action doneCallback, float delta, bool destoryCollider,
                         bool showProgress, Callback<NodeRef> targetRemoveCallback = {});
  void HandleDisplaySlot(ToolRef tool, Action doneCallback, float delta, bool destoryCollider,
                         bool showProgress, Callback<NodeRef> targetRemoveCallback = {});

  // ---- Steps on a colour alone

  /// Calls back once, as the alpha falls below the threshold; the rest then fades by itself.
  void HandleEraseColor(const std::function<Color()>& getter, Callback<Color> setter, Action doneCallback,
                        float delta, float thresholdAlpha);
  /// Calls back on every call that would take the alpha past 1.
  void HandleDisplayColor(const std::function<Color()>& getter, Callback<Color> setter, Action doneCallback,
                          float delta);
  void HandleEraseSlot(Ref<Slot> slot, Action doneCallback, float delta);
  void HandleDisplaySlot(Ref<Slot> slot, Action doneCallback, float delta);
  // The bar's key is the name of the sprite's node.
  void HandleEraseSpriteRenderer(Ref<Sprite> spriteRenderer, Action doneCallback, float delta,
                                 bool showProgress);
  void HandleDisplaySpriteRenderer(Ref<Sprite> spriteRenderer, Action doneCallback, float delta,
                                   bool showProgress);

  // ---- The hint hand. There is one loop, so showing a hand stops the one before.

  void ShowHandTip(NodeRef handTip, Vec3 startPos, Vec3 endPos, float during);
  /// From the collision tool on `t`'s node to the first of its `colliders`, if there are both.
  void ShowCollisionTriggerToolHandTip(Ref<Component> t, NodeRef handTip);
  void HideHandTip(NodeRef handTip);

  static Tween DOFadeSlot(Ref<Slot> slot, Color destColor, float duration, Ease e, Action callBack = {});
  /// Grows by the share `delta` in `duration`, and shrinks back in as long.
  static Tween DOScaleUpDownAnimation(Ref<Component> t, float delta, float duration);
  static void PlayRandomMagicSoundEffect();

 private:
  void OnCreate() override;

  Tween m_HandTipQue;
};
