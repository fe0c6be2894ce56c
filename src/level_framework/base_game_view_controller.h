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
class StoredPictures;
class TipCircleController;
class UITouchScale;

/// The controller of a level, on "GameView": its nodes by name, and the stock of hints, sounds, motions and
/// bindings that its steps are written in. Each group below is one file of controller/. The sounds and
/// particles, the motions and the tools are declared in base_game_view_controller/, whose files the class
/// body includes.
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

  // The sounds and the particles.
#include "level_framework/base_game_view_controller/feedback.inc"

  // Entrances and exits, motions on the spot, and the shortcuts of tweens and setters.
#include "level_framework/base_game_view_controller/motions.inc"

  // Tools and their waits, the progress bar, paint pens, washing and the decoration icons.
#include "level_framework/base_game_view_controller/tools.inc"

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
  /// For an ad that may be asked for in a few frames: its loading layer's pictures are decoded ahead.
  static void ForeseeADS();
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
  /// Encodes what the node's sprite shows now beside the frames, for a `SavePng` to come.
  void ForeseeSavePng(const NodeOrName& saveName);
  TexturePtr ReadPng(std::string_view saveName) const;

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

  StoredPictures& Stored() const;

  std::unordered_map<std::string, Entry> CD;  ///< The registry.
  mutable std::shared_ptr<StoredPictures> storedPictures_;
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
