/*
 * Makes sleeping nodes from blueprints in three passes: all nodes and components, then the fields,
 * then the checks. The passes are separate because a field may name a node that comes later in the
 * file. During a run `Builder::current` points to the builder, and `Read` uses it to look a name
 * up from the node whose fields are being set. `Build` wakes the result, while `CheckFile`
 * discards it unwoken.
 */
#include "engine/scene/builder.h"

#include <fmt/format.h>

#include "engine/core/assets.h"
#include "engine/scene/catalog.h"
#include "engine/scene/checkable.h"
#include "engine/scene/layer.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/wiring.h"

namespace {

using NodeSetter = void (*)(Node&, const Data&);

const std::map<std::string, NodeSetter> kNodeFields{
    {"tag", [](Node& node, const Data& data) { node.tag = data.Text(); }},
    {"layer", [](Node& node, const Data& data) { node.layer = LayerIndex(data.Text()); }},
    {"active", [](Node& node, const Data& data) { Lifecycle::SetActiveAsleep(node, data.As<bool>()); }},
    {"at", [](Node& node, const Data& data) { node.SetLocalPosition(data.As<Vec3>()); }},
    {"angle", [](Node& node, const Data& data) { node.SetLocalAngle(data.As<float>()); }},
    {"scale", [](Node& node, const Data& data) { node.SetLocalScale(data.As<Vec2>()); }},
};

const FieldInfo& FieldFor(const TypeInfo& type, const Data& setting) {
  if (setting.key.empty()) {
    // A bare value goes to the first shorthand in the type's lineage that names one of its fields.
    for (const TypeInfo* kind : type.Lineage()) {
      if (const FieldInfo* field = type.FindField(kind->shorthand)) return *field;
    }
    setting.Fail(fmt::format("{} takes a map of fields", type.name));
  }
  const FieldInfo* field = type.FindField(setting.key);
  if (!field) setting.Fail(fmt::format("{} has no field \"{}\"", type.name, setting.key));
  return *field;
}

void Check(Ref<Checkable> component, const Data& place) {
  // A component that is not `Checkable` arrives here as null and has no fault.
  const std::string fault = component ? component->FindFault() : "";
  if (!fault.empty()) place.Fail(fault);
}

class Builder {
 public:
  /// The builder that is setting fields, for `Read` to look nodes up in.
  static inline const Builder* current = nullptr;

  std::vector<NodeRef> Run(const std::vector<Blueprint>& blueprints, NodeRef parent) {
    // Puts the outer builder back on every way out, also after a fault, so that builds can nest.
    const ScopeGuard restore([outer = std::exchange(current, this)] { current = outer; });
    try {
      for (const Blueprint& blueprint : blueprints) {
        // The root enters `roots_` before it is furnished, so a fault halfway through still finds
        // it there to discard.
        Furnish(*roots_.emplace_back(Lifecycle::CreateAsleep(blueprint.name, parent)), blueprint);
      }
      for (const auto& [component, fields] : components_) SetFields(*component, *fields);
      // Waits until all fields are set, as a check may depend on other components.
      for (const auto& [component, fields] : components_) Check(component.As<Checkable>(), *fields);
    } catch (...) {
      for (NodeRef root : roots_) Lifecycle::Discard(*root);
      throw;
    }
    return roots_;
  }

  // Searches outwards from the node being read, so the nearest match wins: for a button in a
  // panel, first the button and what is below it, then the panel, then further up. It stops at the
  // root of this build, so nodes above the given parent are not found, and then tries all the
  // roots.
  NodeRef FindNearest(const std::string& path) const {
    if (path == "self") return reading_;
    if (path == "parent") return IsRoot(reading_) ? nullptr : reading_->Parent();
    for (NodeRef scope = reading_; scope; scope = IsRoot(scope) ? nullptr : scope->Parent()) {
      if (NodeRef found = FindFrom(scope, path)) return found;
    }
    for (NodeRef root : roots_) {
      if (NodeRef found = FindFrom(root, path)) return found;
    }
    return {};
  }

 private:
  static NodeRef FindFrom(NodeRef scope, const std::string& path) {
    if (path == scope->name) return scope;
    // The path may start with the scope's own name: from `Panel`, `Panel/Label` finds its `Label`.
    // Failing that, the whole path is sought deeper down.
    const NodeRef below =
        path.starts_with(scope->name + "/") ? scope->Find(path.substr(scope->name.size() + 1)) : nullptr;
    return below ? below : scope->FindDeep(path);
  }

  bool IsRoot(NodeRef node) const { return std::ranges::count(roots_, node) > 0; }

  void Furnish(Node& node, const Blueprint& blueprint) {
    for (const Data& setting : blueprint.settings.items) {
      if (kNodeFields.contains(setting.key)) {
        kNodeFields.at(setting.key)(node, setting);
      } else {
        AddComponents(node, setting);
      }
    }
    for (const Blueprint& child : blueprint.children) {
      const NodeRef made = Lifecycle::CreateAsleep(child.name, &node);
      // Inherited before the child is furnished, so its own `layer` setting can override it. The
      // parent's settings are already applied by then.
      made->layer = node.layer;
      Furnish(*made, child);
    }
  }

  void AddComponents(Node& node, const Data& setting) {
    const TypeInfo* type = FindType(setting.key);
    if (!type || !type->create) setting.Fail(fmt::format("unknown component or field \"{}\"", setting.key));
    // A list under a component's name attaches one component for each element. The pointers kept
    // here lead into the blueprints, which must outlive the run.
    for (const Data& fields : setting.IsList() ? setting.Elements() : std::span(&setting, 1)) {
      components_.emplace_back(node.Attach(type->create()), &fields);
    }
  }

  void SetFields(Component& component, const Data& fields) {
    // Names in the fields are looked up from this node.
    reading_ = component.GetNode();
    for (const Data& setting : fields.Members())
      FieldFor(*TypeOf(component), setting).read(component, setting);
  }

  std::vector<NodeRef> roots_;
  std::vector<std::pair<Ref<Component>, const Data*>> components_;
  NodeRef reading_;
};

bool CheckFile(FileKind kind, const std::string& path) {
  bool isSound = false;
  Guarded([&] {
    for (NodeRef root : BuildAsleep(ReadBlueprints(kind, path), {})) Lifecycle::Discard(*root);
    // Reached only if nothing threw, so a fault leaves the answer false.
    isSound = true;
  });
  return isSound;
}

}  // namespace

void Read(const Data& data, NodeRef& node) {
  // An explicit null clears the reference, while an unknown name is a fault.
  if (data.IsNull()) return void(node = {});
  // Outside a build there is nothing to search, so every name fails.
  node = Builder::current ? Builder::current->FindNearest(data.Text()) : nullptr;
  if (!node) data.Fail(fmt::format("there is no node \"{}\"", data.Text()));
}

std::vector<NodeRef> BuildAsleep(const std::vector<Blueprint>& blueprints, NodeRef parent) {
  return Builder().Run(blueprints, parent);
}

std::vector<NodeRef> Build(const std::vector<Blueprint>& blueprints, NodeRef parent) {
  const std::vector<NodeRef> roots = BuildAsleep(blueprints, parent);
  Lifecycle::Wake(roots);
  return roots;
}

bool CheckAllSceneFiles() {
  // Without this an empty or wrong folder would count as sound.
  if (ListCatalog(FileKind::Scene).empty()) throw GameError("there are no scenes in " + AssetRoot().string());
  bool allSound = true;
  for (FileKind kind : {FileKind::Scene, FileKind::Template}) {
    // `&=` does not short-circuit, so the files after a faulty one are checked as well.
    for (const std::string& path : ListCatalog(kind)) allSound &= CheckFile(kind, path);
  }
  return allSound;
}
