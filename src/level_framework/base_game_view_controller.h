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
class BaseTool;
class Button;
class Camera;
class Image;
class Particles;
class ProgressIndicator;
class RenderTexturePainter;
class SpriteDragHoverListener;
class SpriteTouch;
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
  NodeRef wave;              ///< The full-screen sprite of the capture transitions.
  Ref<Camera> captruCamers;  ///< What those transitions capture.
  NodeRef eatPic, eatPic2, eatPic3, eatPicPop, tapToEat;
  NodeRef botton;  ///< Hidden when a picture has been eaten up.

  // Found by `InitalGameTool`.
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

 private:
  /// A node, then its components of the registered kinds.
  using Entry = std::vector<Ref<Object>>;

  void InitAllUseComponentDictionary();
  void GetAllUseComponent(NodeRef father);
  /// Empty for an unregistered name.
  Entry Lookup(const NodeOrName& node) const;
  static void ReportMissing(const Entry& entry, const std::type_info& kind);
  std::optional<Vec3> Locate(const Place& place) const;

  std::unordered_map<std::string, Entry> CD;  ///< The registry.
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
