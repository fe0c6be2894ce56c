#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/argument.h"

/// An object of the scene tree: a name, a pose, children and components. Angles are degrees, anticlockwise.
/// Depth (z) adds up from parent to child and is never scaled; lower is in front.
class Node final : public Object {
 public:
  /// A new active node: the last child of `parent`, or a root.
  static NodeRef Create(std::string name, NodeRef parent = {});
  ~Node() override;

  std::string name;
  std::string tag;
  int layer = 0;  ///< See `LayerIndex`.

  /// The node's own flag.
  bool IsActiveSelf() const { return activeSelf_; }
  /// The node and all its ancestors are active.
  bool IsActive() const { return active_; }
  void SetActive(bool active);

  Vec3 LocalPosition() const { return position_; }
  float LocalAngle() const { return angle_; }
  Vec2 LocalScale() const { return scale_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalAngle(float degrees);
  void SetLocalScale(Vec2 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec2(scale)); }

  /// The world pose. Under a parent of scale 0, setting the position changes only z.
  Vec3 Position() const;
  float Angle() const;
  Vec2 WorldScale() const;
  void SetPosition(Vec3 position);
  void SetAngle(float degrees);
  /// Moves in the world and keeps z.
  void SetPositionXY(Vec2 position) { SetPosition({position, Position().z}); }

  const Affine& WorldTransform() const;
  Vec3 ToWorld(Vec3 local) const;
  Vec3 ToLocal(Vec3 world) const;

  /// None for a root.
  NodeRef Parent() const;
  /// Becomes the last child of `parent`, or a root.
  void SetParent(NodeRef parent, bool keepWorldPose = true);
  /// True also for the node itself.
  bool IsWithin(NodeRef ancestor) const;
  int ChildCount() const { return static_cast<int>(children_.size()); }
  /// A bad index throws `GameError`.
  NodeRef Child(int index) const;
  /// A copy, so the tree may change during the walk.
  std::vector<NodeRef> Children() const;
  /// The node and all below it, depth first, active or not.
  std::vector<NodeRef> Subtree() const;
  /// The node and the active ones below it, depth first.
  std::vector<NodeRef> ActiveSubtree() const;
  int SiblingIndex() const;
  /// The index is clamped.
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(parent_->ChildCount()); }
  /// The node's place in a depth-first walk of the whole tree.
  int TreeOrder() const;
  /// "Canvas/Tools/ClickTool"
  std::string Path() const;

  /// A child, or a path of children, active or not; none when missing.
  NodeRef Find(std::string_view path) const;
  /// As `Find`, but the path may start at any depth.
  NodeRef FindDeep(std::string_view path) const;

  /// The component is created inside this call when the node is active.
  template <class T, class... Args>
  Ref<T> Add(Args&&... args) {
    return Attach(std::make_unique<T>(std::forward<Args>(args)...)).template As<T>();
  }
  Ref<Component> Attach(std::unique_ptr<Component> component);

  /// The first component of a kind, base kind or interface; none when missing.
  template <class T>
  Ref<T> Get() const {
    for (const Ref<Component>& component : componentRefs_) {
      if (Ref<T> found = component.template As<T>()) return found;
    }
    return {};
  }
  template <class T>
  Ref<T> GetOrAdd() {
    const Ref<T> found = Get<T>();
    return found ? found : Add<T>();
  }
  template <class T = Component>
  std::vector<Ref<T>> GetAll() const {
    std::vector<Ref<T>> all;
    Collect(all);
    return all;
  }
  /// On this node or the nearest ancestor that has one.
  template <class T>
  Ref<T> GetInParents() const {
    const Ref<T> found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParents<T>();
  }
  /// On this node and below, depth first. Inactive descendants count only when asked for.
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(bool includeInactive = false) const {
    std::vector<Ref<T>> all;
    for (NodeRef node : includeInactive ? Subtree() : ActiveSubtree()) node->Collect(all);
    return all;
  }
  template <class T>
  Ref<T> GetInChildren(bool includeInactive = false) const {
    const auto all = GetAllInChildren<T>(includeInactive);
    return all.empty() ? Ref<T>() : all.front();
  }

  /// Calls the declared method of that name on every component, enabled or not, of this node if it is active.
  /// A method that takes the argument's type is preferred to one that takes nothing. Tells whether any was
  /// called.
  template <class... Arg>
  bool Send(std::string_view method, const Arg&... argument) {
    return Deliver(method, std::vector<std::any>{Pack(argument)...});
  }
  /// As `Send`, and logs an error when nothing receives it.
  template <class... Arg>
  void SendRequired(std::string_view method, const Arg&... argument) {
    if (!Send(method, argument...)) ReportNoReceiver(method);
  }

 private:
  friend class Lifecycle;
  friend Node& TreeTop();

  Node() = default;

  template <class T>
  void Collect(std::vector<Ref<T>>& all) const {
    for (const Ref<Component>& component : componentRefs_) {
      if (Ref<T> found = component.template As<T>()) all.push_back(found);
    }
  }

  void Adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Detach();
  void Remove(const Component* component);
  void AppendSubtree(std::vector<NodeRef>& nodes, bool includeInactive) const;
  void RefreshActive();
  void InheritActive(std::vector<Ref<Component>>& affected);
  void InvalidatePose();
  void UpdatePose() const;
  bool Deliver(std::string_view method, Arguments arguments);
  void ReportNoReceiver(std::string_view method) const;

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<Ref<Component>> componentRefs_;
  Vec3 position_{0};
  float angle_ = 0;
  Vec2 scale_{1};
  bool activeSelf_ = true;
  bool active_ = true;
  bool kept_ = false;
  mutable bool poseIsStale_ = true;
  mutable Affine world_;
  mutable float worldZ_ = 0;
  mutable int treeOrder_ = 0;
};

/// The hidden parent of all roots. For the engine and its tools; game code uses scene.h.
Node& TreeTop();
