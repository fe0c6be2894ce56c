#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/tween/tweens.h"
#include "level_framework/base_view.h"
#include "level_framework/cross_level_state.h"
#include "level_framework/node_or_name.h"

class AudioSource;
class BaseGameUIController;
class BaseTool;
class Button;
class Camera;
class CollisionTriggerTool;
class Image;
class Particles;
class ProgressIndicator;
class RenderTexturePainter;
class ScribbleTool;
class SpriteDragHoverListener;
class SpriteTouch;
class TipCircleController;
class UITouchScale;

/// The controller of a level, on "GameView": its nodes by name, and the stock of hints, sounds, motions and
/// bindings that its steps are written in. Each group below is one file of controller/.
///
/// Positions are in the world and times in seconds. An operation that is given an unregistered name logs an
/// error and does nothing.
class BaseGameViewController : public BaseView, public CrossLevelState {
 public:
  // Set by the scene.
  NodeRef container;  ///< Holds "Make" and "Dec".
  NodeRef bg;
  NodeRef iconD;  ///< The decoration that flies from its icon onto the treat.
  Ref<ProgressIndicator> indicator;
  Ref<TipCircleController> circleTip;
  NodeRef wave;              ///< The full-screen sprite of the capture transitions.
  Ref<Camera> captruCamers;  ///< What those transitions capture.
  NodeRef eatPic, eatPic2, eatPic3, eatPicPop, tapToEat;
  NodeRef botton;  ///< Hidden when a picture has been eaten up.

  // Found by `InitalGameTool`.
  Ref<BaseGameUIController> ui;
  NodeRef make, dec;
  NodeRef tools, clickTool, touchtool, watermixer;
  NodeRef partparent;  ///< "Particles"
  std::vector<Ref<Particles>> RandomSmallParticelList, RandomBigParticelList;

  int bi = 0;                 ///< The decoration page that is shown.
  Ref<Particles> tool_small;  ///< Played where no other particle is given, if a level sets it.
  std::map<std::string, Ref<BaseTool>> allToolsDic;
  Event<NodeRef> OnWaterMixComplete;
  float watermixnum = 0;

  /// Finds the shared nodes and builds the registry. A level's `OnCreate` calls this, then `InitReference`.
  void InitalGameTool();
  /// Where a level fetches its own references.
  virtual void InitReference() {}
  /// Opens the level's decoration pages.
  virtual void StartDec() {}

  /// The step flag: a handler or a Next action raises it to let the step's routine go on.
  bool _canGo = false;
  /// Waits until the flag is raised, and lowers it for the next wait.
  [[nodiscard]] Wait CanGo();
  /// The same, but leaves it raised for whoever else waits.
  [[nodiscard]] Wait PeekCanGo();

  // ---- Registry: the nodes tagged "use" under "Make", "Tools" and "Dec", as they were at creation.

  NodeRef Get(const NodeOrName& node) const;
  /// Shows or hides the node first.
  NodeRef Get(const NodeOrName& node, bool active);
  /// The node's first `T`, of the everyday kinds that registry.cpp lists. For any other:
  /// `Get(name)->Get<T>()`.
  template <class T>
  Ref<T> Get(const NodeOrName& node) const;
  /// Shows or hides the node, if it has a `T`.
  template <class T>
  Ref<T> Get(const NodeOrName& node, bool active);

  // ---- Handshake. A hand or button that is already shown ignores a new show: hide or clear it first.

  void ShowMoveHand(const Place& start, const Place& end, float during = 0.5f);
  void HideMoveHand();
  void ShowClickHand(const Place& pos);
  void HideClickHand();

  void ShowNextBtn(Action action);
  /// Runs the action while the cross-fade covers the screen.
  void ShowNextBtnMask(Action action);
  void ShowBeforeBtn(Action action);
  void ClearNextBtn();
  void ClearBerforeBtn();
  void ClearNextAndBeforBtns();
  void ClearBeNextBtns() { ClearNextAndBeforBtns(); }

  // ---- Transitions. `callBack` changes the scene behind a picture of it, which then dissolves.

  /// Shows Next; `delay` after the tap comes the wave.
  void NextStep(Action callback = {}, float delay = 0.3f);
  /// The same, and ends once `callback` has run.
  Routine WaitNextStep(Action callback = {}, float delay = 0.3f);
  /// The picture swirls away, and then `callBack2` runs. Seen only if `wave` is active.
  Routine Capture_wave(Action callBack = {}, Action callBack2 = {});
  /// The picture streams outwards; `callBack2` runs as it begins to.
  Routine captrue_radition(Action callBack = {}, Action callBack2 = {});
  /// A texture of the screen's size, with what the camera sees in `rect` at its bottom left.
  static TexturePtr CaptureCamera(Ref<Camera> camera, const Rect& rect);

  // ---- Sounds

  // From the folders vocal/, edible/, eat/, inedible/, caozuo/ (handling noises) and tool/.
  static void VoSound(std::string_view voName, float delay = 0);
  static void EdibleSound(std::string_view voName, float delay = 0);
  static void EatSound(std::string_view voName, float delay = 0);
  static void InedibleSound(std::string_view voName, float delay = 0);
  static void CzSound(std::string_view voName, float delay = 0);
  static void ToolSound(std::string_view toolSoundName, float delay = 0);

  static void VosoundEat() { VoSound("140"); }
  /// With the probability `factor`.
  static void PlayTargetMusicOcassional(std::string_view url, float factor, float delay);
  /// Plays a whole path, unless a voice with the same tag is playing or about to. None if it does not play.
  static Ref<AudioSource> PlayVoName(std::string_view voName, float delay = 0,
                                     std::string_view voTag = "Voice");
  /// The next word of praise in turn; with `intervalPlay`, only on every second request.
  void PlayAwardVo(bool intervalPlay = false);
  /// "Yummy" or the like, at once, on every second call. The arguments change nothing.
  void PlayEatableVo(bool reset = false, float delay = 0);

  // ---- Particles. With `opensound` they play `soundUrl`, or a random chime if it is empty.

  // By their names under "Particles/SmallPs" and "Particles/VitalPs"; an unknown one does nothing. A level
  // that adds a `PlayBigParticle()` keeps this one with `using BaseGameViewController::PlayBigParticle;`.
  void PlaySmallParticle(std::string_view parName, const Place& pos, bool opensound = true,
                         std::string_view soundUrl = {});
  void PlayBigParticle(std::string_view parName, const Place& pos, bool opensound = true,
                       std::string_view soundUrl = {});
  /// Given a name, half a unit above that node (an empty one is the origin); otherwise right at the place.
  void PlayRandomSmallParticle(const Place& pos = {}, bool opensound = true, std::string_view soundUrl = {});
  /// One unit above the place.
  void PlayRandomBigParticle(const Place& pos = {});
  /// The particles of the active node at the path `url`, if there are any.
  void PlayParticleByPath(std::string_view url, const Place& pos = {});
  /// The first of "Particles/DecPs", where it stands. The arguments change nothing.
  void PlayDecParticleByID(int num = 0, const Place& pos = {});
  void ActiveParticleShow(Ref<Particles> ps = {}, const Place& pos = {},
                          std::string_view sound = "magic/magic_2");

  // ---- Entrances and exits, by the side of the screen on which the node stands. Await the result if need
  // be.

  /// Shows the node and slides it in to where it stands.
  Tween ObsDomoveInAndWait(const NodeOrName& t, Action callback = {}, float delay = 0.2f);
  /// Then shows the drag hint from it to `targetPos`.
  Tween ObsDomoveInAndWait(const NodeOrName& t, Vec3 targetPos, Action callback = {}, float delay = 0.2f);
  /// Then shows the tap hint on it, if asked to.
  Tween ObsDomoveInAndWait(const NodeOrName& t, bool showClickBtn, Action callback = {}, float delay = 0.2f);
  /// Slides the node out, and leaves it hidden where it stood.
  Tween ObMoveAway(const NodeOrName& t, float delay = 0.2f, Action callback = {});
  /// Slides in each node within `t` that has a `T`, in turn. Calls back when the last but one has arrived.
  template <class T>
  void ChoseMoveIn(const NodeOrName& t, Action callback);

  /// Shows the tool and jumps it in to where it stands. Touches are blocked for `delay` + 0.9 s.
  Tween ToolJumpIn(const NodeOrName& t, Action callback = {}, float delay = 0.1f, float during = 0.6f);
  /// Then shows the drag hint from it to `targetPos`, unless that is the origin.
  Tween ToolJumpIn(const NodeOrName& t, Vec3 targetPos, Action callback = {}, float delay = 0.1f);
  /// Then shows the tap hint on it, if asked to.
  Tween ToolJumpIn(const NodeOrName& t, bool showClickHand, Action callback = {}, float delay = 0.1f);
  /// Jumps the tool out, and leaves it hidden where it stood.
  Tween ToolJumpAway(const NodeOrName& t, Action callback = {}, float delay = 0.3f, float time = 0.4f);
  /// Spins the tool out, and leaves it hidden out there.
  void ToolRotateAway(const NodeOrName& t, Action callback = {}, float delay = 0.1f);

  // ---- Motions on the spot

  /// Squashes and stretches, for five sixths of `during`.
  void Shake(const NodeOrName& target, Action callBack = {}, float changeScale = 0.15f, float during = 1);
  void ShakeAndParticle(const NodeOrName& target);
  /// Wobbles to either side twice, and ends upright. `timer` is the time of each of the five legs.
  void RotateMaTimer(const NodeOrName& t, float degrees, float timer);
  void RotateMa(const NodeOrName& t, float degrees) { RotateMaTimer(t, degrees, 0.1f); }
  /// Hops `jumps` times where it stands. A node still in the air from an earlier hop lands first.
  void JumpTwo(const NodeOrName& t, float power, int jumps, float time);
  /// Dabs the tool onto `targetPos` and back.
  void ToolDoStinMove(const NodeOrName& t, const Place& targetPos, Action callback = {});
  Tween DoScaleUpAndDown(const NodeOrName& t, float deltaScale = 0.1f, float duration = 0.4f);
  Tween DoMoveUpAndDown(const NodeOrName& t, float offsetY, float duration);
  /// Zooms the background, and back after `delay`.
  void BGDoScale(float scalesize = 1.5f, float delay = 0.5f);
  /// Two small particles, with a motion if `type` is "shake" or "scale".
  void ItemScaleChange(const NodeOrName& item, std::string_view type = "shake", float changesize = 0.2f);
  /// Hops every six seconds, eight times.
  Routine SpriteJumpAttention(NodeOrName t);
  /// Fades from each image to the next.
  static Routine SpritesDoChange(std::vector<Ref<Image>> s, float last = 1);

  // ---- Tool wiring

  /// Makes `target` one that the dragged `tool` reacts to, and gives the tool's listener to bind handlers on.
  Ref<SpriteDragHoverListener> AddSpriteDragToolTarget(const NodeOrName& tool, const NodeOrName& target);
  // These switch the node's drag or touch together with its collider, and neither show nor hide it.
  void OpenSpriteDragAndCollider(const NodeOrName& t);
  void ClearSpriteDragAndCollider(const NodeOrName& t);
  void OpenSpriteTouchAndCollider(const NodeOrName& t);
  void ClearSpriteTouchAndCollider(const NodeOrName& t);

  // These lay "ClickTool" or "TouchTool" over a place for one click or press, which also hides the hints.
  Ref<Button> ClickToolSet(Action function, const Place& pos);
  Ref<UITouchScale> UITouchToolSet(Action function, const Place& pos);
  Routine WaitUITouchToolSet(Action function, Place pos, bool showClickHand = false);

  // These show the node and make `function` the one listener of its presses or releases. The first two also
  // move it and switch its touch on.
  void TouchDownToolSet(const NodeOrName& t, Action function, const Place& pos);
  void SpriteTouchDownToolSet(const NodeOrName& t, Action function, const Place& pos);
  void TouchUpToolSet(const NodeOrName& t, Action function);
  void SpriteTouchUpToolSet(const NodeOrName& t, Action function);

  /// Switches the sprite's collider on for one click.
  void EnableSpriteTouchOnce(const NodeOrName& touch, Callback<Ref<SpriteTouch>> callback,
                             bool showClickHand);
  /// Waits for one click, and leaves the collider as it is.
  Routine WaitEnableSpriteTouchOnce(NodeOrName touch, Callback<Ref<SpriteTouch>> function = {},
                                    bool showClickHand = false);
  /// Hands every `T` within `t` to `callback` each three seconds, ten times.
  template <class T>
  Routine ToolStandBy(NodeOrName t, Callback<std::vector<Ref<T>>> callback);
  /// The message of the baking machine's power button.
  void StartBaking() {}
  /// Praises the child and retires the tool.
  void SetToolDone(const NodeOrName& t);

  // ---- Collision waits. Each ends when the tool has no target left.

  /// Gives the tool's component, or none.
  Ref<CollisionTriggerTool> AddCollisionTriggerToolTarget(const NodeOrName& tool, const NodeOrName& target);
  Routine WaitCollisionTriggerToolDone(NodeOrName tool);
  /// Makes `target` the only target and `hoverCallback`, which must remove it, the only listener. The UI no
  /// longer forwards this tool's hovers.
  Routine WaitCollisionTriggerToolHover(NodeRef tool, NodeRef target,
                                        Callback<Ref<CollisionTriggerTool>> hoverCallback);
  /// Each hover also makes the target's sprite a little more visible, and it is done once fully shown.
  Routine WaitCollisionTriggerToolHoverAndShow(NodeRef tool, NodeRef target,
                                               Callback<Ref<CollisionTriggerTool>> hoverCallback = {});
  /// A hover moves the tool onto the target. Without `removeTarget`, other code must remove it.
  Routine WaitCollisionTriggerToolHoverMoveToTarget(NodeRef tool, NodeRef target, Action hoverCallback = {},
                                                    Vec3 offset = Vec3(0), bool removeTarget = true,
                                                    bool awardVoice = true);
  /// Then the tool is hidden and the target fades in.
  Routine WaitCollisionTriggerToolHoverMoveToTargetAndShow(NodeRef tool, NodeRef target,
                                                           Action hoverCallback = {}, Vec3 offset = Vec3(0),
                                                           bool jumpIn = true, bool removeTarget = true,
                                                           bool awardVoice = true);
  /// Slides the target in, jumps the tool in and shows the drag hint. The level's handler removes the target.
  Routine WaitTool_ObsInAndDo(NodeRef tool, NodeRef go);
  /// `callback` runs once the tool can be dragged.
  Routine WaitTool_ObsInAndDo(std::string toolName, std::string goName, bool showMoveHand = true,
                              Action callback = {});

  // ---- Cutting and piping; docs/tools.md has the nodes that they expect. The cutting routines jump the tool
  // in and away, and drop the listeners that code has added to its start, end and hover.

  /// Sweeps the pieces off one by one, counting aloud.
  Routine ProcessCutPieces(NodeRef tool, NodeRef targetParent, Action onTargetRemove = {});
  /// Slides `pieces` in first. Afterwards a tap scatters the children it has left, and it slides out.
  Routine ProcessCutPiecesWithAnimation(NodeRef tool, NodeRef pieces, bool addParticle = false);
  /// `cutCallback` gets each child of `line` as it is cut, in the frame in which it is destroyed.
  Routine ProcessCutWithLine(NodeRef tool, NodeRef line, Callback<NodeRef> cutCallback = {});
  /// Pipes the strokes of the tool's current target after one tap, and hides the tool.
  Routine HandleAddCream(Ref<CollisionTriggerTool> tool);

  // ---- The progress bar, driven by hand

  /// One hover of "WaterMixer". The 125th puts it away and raises `OnWaterMixComplete`. The level shows the
  /// bar.
  virtual void OnWaterMixerHover(Ref<CollisionTriggerTool> c);
  /// Fills the bar in `lasttime` seconds. `action` runs once it has shrunk away.
  virtual void ShowIndicator(const std::string& name, float lasttime, Action action = {});
  /// Moves a bar that is showing to `progress`.
  virtual void ShowIndicatorByStep(float progress, Action callback = {});
  /// Empties the bar, and gives its width.
  float ResetIndicator();

  // ---- Paint pens

  /// Slides the pen in to (1, 2), looking like the picture `num` and revealing the picture `tex` on a clean
  /// canvas. The last two arguments change nothing.
  virtual void ShowPaintPen(Ref<ScribbleTool> s, const std::string& num, const std::string& tex,
                            Vec3 pos = Vec3(0), Action callback = {});
  /// Clears and hides the canvas, and parks the pen off screen.
  virtual void CancelPaint(Ref<ScribbleTool> s);
  /// The same, with praise. The pen can then report another painting.
  virtual void PaintComplete(Ref<ScribbleTool> tool);

  // ---- Washing

  enum class LiquidType { Water, Milk };

  /// Shows "WashPlace" under `bg`, and calls back once a click on its tap has filled it. Gives its touch
  /// area.
  virtual Ref<SpriteTouch> ShowWashPlace(Action callback);
  // These only wait a frame.
  Routine AddLiquid(LiquidType type, Vec3 StartPos, Vec3 Pos, Action callback, std::vector<NodeRef> targets);
  Routine Agitator(Vec3 StartPos, Action callback, std::vector<NodeRef> targets);

  // ---- Icons. `iconD` flies onto `target`, `dec` shakes (unless `IsShark` is off or `endScale` is 2 or
  // more), and `callback` runs. A new flight ends the one before, whose callback is lost. `part` is not
  // played.

  /// On odd pages from `currentIcon` or from below; on even ones with a jump from the left.
  void ReplaceIcon(const NodeOrName& target, Action callback = {}, NodeRef currentIcon = {},
                   float endScale = 1, Ref<Particles> part = {}, bool IsShark = true);
  /// The same, with a slower jump.
  void ReplaceIconCup(const NodeOrName& target, Action callback = {}, NodeRef currentIcon = {},
                      float endScale = 1, Ref<Particles> part = {}, bool IsShark = true);
  /// From just above `currentIcon`, or from below.
  void ReplaceIcon2(const NodeOrName& target, Action callback = {}, NodeRef currentIcon = {},
                    float endScale = 1, Ref<Particles> part = {}, bool IsShark = true);
  // From above and in silence: at the usual pace, gently, and in a flash.
  void ReplaceIconFromUp(const NodeOrName& target, Action callback = {}, float endScale = 1,
                         Ref<Particles> part = {});
  void ReplaceIconFromUpCream(const NodeOrName& target, Action callback = {}, float endScale = 1,
                              Ref<Particles> part = {});
  void ReplaceIconFromUpColor(const NodeOrName& target, Action callback = {}, float endScale = 1,
                              Ref<Particles> part = {});

  /// A click on an active icon of the group sends "OnClick" + the group's name, with the icon.
  void ToolIconAddFun(NodeRef iconsParent);
  /// A click on any icon within `parent` sends `funname`, with the icon.
  void ExtraToolIconsAddFun(NodeRef parent, const std::string& funname);

  // ---- Shortcuts. Each first shows or hides the node, as `active` says.

  Tween MyDoMove(const NodeOrName& t, Vec3 end, float duration, bool active = true, bool snapping = false);
  Tween MyDoLocalMove(const NodeOrName& t, Vec3 end, float duration, bool active = true,
                      bool snapping = false);
  Tween MyDoMoveX(const NodeOrName& t, float end, float duration, bool active = true, bool snapping = false);
  Tween MyDoLocalMoveX(const NodeOrName& t, float end, float duration, bool active = true,
                       bool snapping = false);
  Tween MyDoMoveY(const NodeOrName& t, float end, float duration, bool active, bool snapping = false);
  Tween MyDoLocalMoveY(const NodeOrName& t, float end, float duration, bool active, bool snapping = false);
  Tween MyDOScale(const NodeOrName& t, float end, float duration, bool active);
  Tween MyDOScaleX(const NodeOrName& t, float end, float duration, bool active);
  Tween MyDOScaleY(const NodeOrName& t, float end, float duration, bool active);
  Tween MyDoRotation(const NodeOrName& t, float end, float duration, bool active,
                     Turn mode = Turn::Beyond360);
  Tween MyDoLocalRotation(const NodeOrName& t, float end, float duration, bool active,
                          Turn mode = Turn::Beyond360);

  NodeRef SetPosition(const NodeOrName& t, Vec3 pos = Vec3(0), bool active = true);
  NodeRef SetLocalPosition(const NodeOrName& t, Vec3 pos = Vec3(0), bool active = true);
  NodeRef SetScale(const NodeOrName& t, Vec2 scale = Vec2(0), bool active = true);
  NodeRef SetRotation(const NodeOrName& t, float degrees = 0, bool active = true);
  NodeRef SetLocalRotation(const NodeOrName& t, float degrees = 0, bool active = true);

  // These ask `Get` for a sprite and then for an image, so the kind that is missing is logged as an error.
  Tween MyDOFade(const NodeOrName& t, float end, float duration, bool active = true);
  Tween MyDOColor(const NodeOrName& t, Color end, float duration, bool active = true);
  /// -1 for a node that has neither.
  float GetAlpha(const NodeOrName& t, bool active = true);
  void SetAlpha(const NodeOrName& t, float alpha, bool active = true);
  /// Adds to the alpha of both, and gives the result.
  float ExchangeAlpha(const NodeOrName& t, float value, bool active = true);
  Tween MyDOFillAmount(const NodeOrName& t, float end, float duration, bool active = true);

  // ---- Eating: the stock scene, for a level that has none of its own.

  /// Photographs the treat onto `sp`.
  Routine SetEatCamera(Ref<Sprite> sp = {}, Action callback = {});
  /// Opens the eating scene.
  Routine EatingScence(Action callback = {});
  /// Called by the eating tool when a picture has been eaten up.
  virtual void Eating(Ref<RenderTexturePainter> completeName);
  void tapToEatButton();

  // ---- The course of a level

  /// Shows that frame of the background, and of its decorations only child number `decIndex`.
  void ExChangeBG(int index, int decIndex = -1);
  /// Asks for a full-screen ad, behind a loading layer.
  void AddADS();
  /// Shown only in the ads' debug mode.
  static void DebugToast(const std::string& message);
  /// Leaves for the map.
  void Restart();
  /// Loads Level 1.
  void PlayAgain();
  virtual void OnGameDone();

  // The saved count of returns to the map.
  static void AddPlayLvTimes();
  static int GetPlayLvTimes();
  static int rateus() { return GetPlayLvTimes(); }

  static Routine WaitForSeconds(float seconds);
  /// A random number from `min` to below `max` that is not yet in the list, which it joins. Throws
  /// `GameError` if the list is as long as the range.
  static int GetUnique(int min, int max, std::vector<int>& uniqueList);

  // ---- Saved pictures, as Base64 text in the preferences. Empty or damaged text reads as none.

  static void SaveBytes(std::string_view saveName, std::span<const std::uint8_t> data, bool save = true);
  static std::optional<Bytes> LoadBytes(std::string_view saveName);
  /// Stores what the node's sprite shows, or empty text, under the key `savebyName`.
  void SavePng(const NodeOrName& saveName, std::string_view savebyName);
  static TexturePtr ReadPng(std::string_view saveName);

 private:
  /// A node, then its components of the registered kinds.
  using Entry = std::vector<Ref<Object>>;
  struct RunningShake {
    NodeRef node;
    Vec2 restScale;
    Tween tween;
  };
  struct RunningHop {
    NodeRef node;
    Vec3 landing;
    Tween tween;
  };

  void InitAllUseComponentDictionary();
  void GetAllUseComponent(NodeRef father);
  /// Empty for an unregistered name.
  Entry Lookup(const NodeOrName& node) const;
  static void ReportMissing(const Entry& entry, const std::type_info& kind);
  std::optional<Vec3> Locate(const Place& place) const;

  void SlideInOneByOne(const std::vector<NodeRef>& nodes, Action callback);
  /// Puts a shaking node back to the scale that it had before. With `stop`, the shaking ends there.
  void Unsquash(NodeRef node, bool stop);
  /// Ends the hops of `JumpTwo` that the node is still making, on the ground where they would land.
  void Land(NodeRef node);
  void HideHands();
  Action PutAwayThen(NodeRef tool, Action function);
  void ShowCaptureOnWave();
  Ref<Tintable> SpriteOrImage(const NodeOrName& t, bool active);
  Routine OfferAnotherHelping();

  struct IconFlight;
  void BeginFlight(Vec3 start);
  void FlyFromBelow(IconFlight flight, NodeRef icon, float aboveIcon);
  void FlyFromLeft(IconFlight flight, float jumpSeconds);
  void FlyFromAbove(IconFlight flight, float seconds);
  Action Landing(IconFlight flight);

  std::unordered_map<std::string, Entry> CD;  ///< The registry.
  std::vector<RunningShake> shakes_;
  std::vector<RunningHop> hops_;
  int voIndexer = 0;     ///< The next word of praise.
  int awardIndexer = 0;  ///< Requests for praise so far.
  int vo2Indexer = 0;    ///< Requests for an eating voice so far.
};

template <class T>
Ref<T> BaseGameViewController::Get(const NodeOrName& node) const {
  const Entry entry = Lookup(node);
  for (const Ref<Object>& object : entry) {
    if (const Ref<T> found = object.As<T>()) return found;
  }
  ReportMissing(entry, typeid(T));
  return {};
}

template <class T>
Ref<T> BaseGameViewController::Get(const NodeOrName& node, bool active) {
  const Ref<T> found = Get<T>(node);
  if (found) Lookup(node).front().As<Node>()->SetActive(active);
  return found;
}

template <class T>
void BaseGameViewController::ChoseMoveIn(const NodeOrName& t, Action callback) {
  const NodeRef root = Get(t);
  if (!root) return;
  std::vector<NodeRef> nodes;
  for (const Ref<T>& element : root->GetAllInChildren<T>(true)) nodes.push_back(element->GetNode());
  SlideInOneByOne(nodes, std::move(callback));
}

template <class T>
Routine BaseGameViewController::ToolStandBy(NodeOrName t, Callback<std::vector<Ref<T>>> callback) {
  const NodeRef root = Get(t);
  if (!root) co_return;
  const std::vector<Ref<T>> found = root->GetAllInChildren<T>(true);
  for (int call = 0; call < 10; ++call) {
    co_await Seconds(3);
    callback(found);
  }
}
