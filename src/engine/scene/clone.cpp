/*
 * Copies a node tree in three passes. CopyTree builds sleeping nodes and components and records
 * each pair in `clones_`, CopyFields then fills the components, and Wake runs their hooks last.
 * Fields wait for the whole tree because one may refer to an object that is copied later.
 */
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene.h"
#include "engine/scene/wiring.h"

namespace {

class Cloner {
 public:
  NodeRef CopyTree(const Node& source, NodeRef parent) {
    // Taken before CopyNode, which adds the copy to this same list when a node is cloned under
    // itself.
    const std::vector<NodeRef> children = source.Children();
    const NodeRef copy = CopyNode(source, parent);
    for (Ref<Component> component : source.GetAll()) CopyComponent(*component, *copy);
    for (NodeRef child : children) {
      // Cloning A under its child B puts the copy among B's children; without this test the walk
      // would copy the copy, without end.
      if (!isCopy_.contains(child.Pointer())) CopyTree(*child, copy);
    }
    return copy;
  }

  void CopyFields() const {
    for (const auto& [from, to] : components_) {
      const auto lineage = TypeOf(*from)->Lineage();
      for (auto type = lineage.rbegin(); type != lineage.rend(); ++type) {
        for (const FieldInfo& field : (*type)->fields) field.copy(*from, *to, clones_);
      }
    }
  }

 private:
  NodeRef CopyNode(const Node& source, NodeRef parent) {
    const NodeRef copy = Lifecycle::CreateAsleep(source.name, parent);
    copy->tag = source.tag;
    copy->layer = source.layer;
    copy->SetLocalPosition(source.LocalPosition());
    copy->SetLocalAngle(source.LocalAngle());
    copy->SetLocalScale(source.LocalScale());
    Lifecycle::SetActiveAsleep(*copy, source.IsActiveSelf());
    clones_.Add(source, *copy);
    isCopy_.insert(copy.Pointer());
    return copy;
  }

  // A kind that was never declared is a run-time addition, and whoever added it adds it again.
  void CopyComponent(Component& source, Node& node) {
    const TypeInfo* type = TypeOf(source);
    if (!type || !type->create) return;
    // The node is still asleep, so attaching runs no hook yet.
    const Ref<Component> copy = node.Attach(type->create());
    clones_.Add(source, *copy);
    components_.emplace_back(&source, copy);
  }

  CloneMap clones_;
  std::set<const Node*> isCopy_;
  std::vector<std::pair<Ref<Component>, Ref<Component>>> components_;
};

}  // namespace

void CloneMap::Add(const Object& source, Object& copy) { copies_[source.Id().index] = &copy; }

// Null for a source that has died or was not cloned; the map's key is the index alone, so life is
// checked separately.
Object* CloneMap::CopyOf(ObjectId source) const {
  const auto found = copies_.find(source.index);
  return source.IsAlive() && found != copies_.end() ? found->second : nullptr;
}

NodeRef Clone(NodeRef source, NodeRef parent) {
  Cloner cloner;
  const NodeRef copy = cloner.CopyTree(*source, parent);
  cloner.CopyFields();
  Lifecycle::Wake({copy});
  return copy;
}
