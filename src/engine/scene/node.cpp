/*
 * Keeps the scene tree: a node owns its children and components, and every root hangs under the
 * hidden TreeTop. Adopt and Detach pass that ownership between parents. `active_` caches a node's
 * own flag combined with its parent's; InheritActive updates it down the tree and collects the
 * components affected, whose hooks run only after the walk, when all flags are settled.
 */
#include "engine/scene/node.h"

#include <fmt/format.h>

#include "engine/scene/lifecycle.h"
#include "engine/scene/type_info.h"

namespace {

// Set when nodes are adopted or reordered; the next TreeOrder call renumbers the whole tree and
// clears it.
bool isTreeOrderStale = true;

}  // namespace

// Never freed: components must not be taken down after the statics they use.
Node& TreeTop() {
  static Node* const top = new Node;
  return *top;
}

NodeRef Node::Create(std::string name, NodeRef parent) {
  Node& holder = parent ? *parent : TreeTop();
  std::unique_ptr<Node> node(new Node);
  const NodeRef created = node.get();
  node->name = std::move(name);
  node->active_ = holder.active_;
  holder.Adopt(std::move(node));
  return created;
}

Node::~Node() = default;

void Node::SetActive(bool active) {
  activeSelf_ = active;
  RefreshActive();
}

void Node::RefreshActive() {
  std::vector<Ref<Component>> affected;
  InheritActive(affected);
  for (Ref<Component> component : affected) Lifecycle::Refresh(*component);
}

void Node::InheritActive(std::vector<Ref<Component>>& affected) {
  const bool active = activeSelf_ && parent_->active_;
  // An unchanged node ends the walk, since nothing below it can change either: switching on a
  // child of an inactive parent leaves it inactive and affects no component.
  if (std::exchange(active_, active) == active) return;
  affected.insert(affected.end(), componentRefs_.begin(), componentRefs_.end());
  for (const auto& child : children_) child->InheritActive(affected);
}

NodeRef Node::Parent() const { return parent_ == &TreeTop() ? nullptr : parent_; }

void Node::SetParent(NodeRef parent, bool keepWorldPose) {
  Node& holder = parent ? *parent : TreeTop();
  // Also refuses the node itself as parent. A cycle would cut the subtree off from the tree that
  // owns it.
  if (holder.IsWithin(this)) throw GameError(fmt::format("{} cannot be put under itself", Path()));
  // The world pose is read before the move, while the old parent still defines it.
  const Vec3 position = Position();
  const float angle = Angle();
  const Vec2 scale = WorldScale();
  holder.Adopt(Detach());
  if (keepWorldPose) {
    SetPosition(position);
    SetAngle(angle);
    // A world scale of 2 under a holder of scale 4 becomes a local 0.5. A holder that cannot be
    // inverted may have a scale of 0, so the division is skipped and the local scale stays.
    if (holder.WorldTransform().IsInvertible()) SetLocalScale(scale / holder.WorldScale());
  }
  // Comes last, so hooks find the node in its final place and pose.
  RefreshActive();
}

void Node::Adopt(std::unique_ptr<Node> child) {
  child->parent_ = this;
  child->InvalidatePose();
  children_.push_back(std::move(child));
  isTreeOrderStale = true;
}

// The caller becomes the owner, and dropping the result destroys the node. `parent_` still points
// to the old parent, which SetSiblingIndex relies on.
std::unique_ptr<Node> Node::Detach() {
  const auto place = parent_->children_.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  parent_->children_.erase(place);
  return self;
}

bool Node::IsWithin(NodeRef ancestor) const {
  return this == ancestor.Pointer() || (parent_ && parent_->IsWithin(ancestor));
}

NodeRef Node::Child(int index) const {
  if (index < 0 || index >= ChildCount()) throw GameError(fmt::format("{} has no child {}", Path(), index));
  return children_[index].get();
}

std::vector<NodeRef> Node::Children() const {
  std::vector<NodeRef> nodes;
  for (const auto& child : children_) nodes.emplace_back(child.get());
  return nodes;
}

std::vector<NodeRef> Node::Subtree() const {
  std::vector<NodeRef> nodes;
  AppendSubtree(nodes, true);
  return nodes;
}

std::vector<NodeRef> Node::ActiveSubtree() const {
  std::vector<NodeRef> nodes;
  AppendSubtree(nodes, false);
  return nodes;
}

void Node::AppendSubtree(std::vector<NodeRef>& nodes, bool includeInactive) const {
  nodes.emplace_back(const_cast<Node*>(this));
  for (const auto& child : children_) {
    if (includeInactive || child->active_) child->AppendSubtree(nodes, includeInactive);
  }
}

int Node::SiblingIndex() const {
  const auto& siblings = parent_->children_;
  return std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin();
}

void Node::SetSiblingIndex(int index) {
  std::unique_ptr<Node> self = Detach();
  auto& siblings = parent_->children_;
  // The node is already out of the list here: of three siblings two remain, so an index of 3 is
  // clamped to 2, the last place.
  siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->ChildCount()), std::move(self));
  isTreeOrderStale = true;
}

int Node::TreeOrder() const {
  if (std::exchange(isTreeOrderStale, false)) {
    int order = 0;
    for (NodeRef node : TreeTop().Subtree()) node->treeOrder_ = order++;
  }
  return treeOrder_;
}

std::string Node::Path() const { return Parent() ? parent_->Path() + "/" + name : name; }

NodeRef Node::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : children_) {
    if (child->name != path.substr(0, slash)) continue;
    if (slash == path.npos) return child.get();
    // A failed match does not end the search: if the first "Tools" lacks the rest of the path, a
    // later sibling of that name is tried.
    if (NodeRef found = child->Find(path.substr(slash + 1))) return found;
  }
  return {};
}

// Tries the path from this node first, then from each child's subtree in turn, so a match directly
// below wins over a deeper one.
NodeRef Node::FindDeep(std::string_view path) const {
  if (NodeRef found = Find(path)) return found;
  for (const auto& child : children_) {
    if (NodeRef found = child->FindDeep(path)) return found;
  }
  return {};
}

Ref<Component> Node::Attach(std::unique_ptr<Component> component) {
  const Ref<Component> attached = component.get();
  component->node_ = this;
  components_.push_back(std::move(component));
  componentRefs_.push_back(attached);
  // The component is fully linked by now, because OnCreate may run inside this call and look up
  // its node or siblings.
  Lifecycle::Refresh(*attached);
  return attached;
}

void Node::Remove(const Component* component) {
  // References go first, while the component still exists; the second erase destroys it.
  std::erase_if(componentRefs_, [&](const Ref<Component>& ref) { return ref.Pointer() == component; });
  std::erase_if(components_, [&](const auto& owned) { return owned.get() == component; });
}

bool Node::Deliver(std::string_view method, Arguments arguments) {
  if (!active_) return false;
  bool received = false;
  // Walks a copy, since a called method may add components. `|=` does not short-circuit, so one
  // receiver does not keep the message from the rest.
  for (Ref<Component> component : std::vector(componentRefs_))
    received |= CallByName(*component, method, arguments);
  return received;
}

void Node::ReportNoReceiver(std::string_view method) const {
  LogError(fmt::format("the message {} has no receiver on {}", method, Path()));
}
