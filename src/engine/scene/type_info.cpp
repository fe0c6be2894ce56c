/*
 * Keeps the registry of declared component types and calls their methods by name. `Wiring` fills
 * the entries while statics are initialised, and later lookups go by C++ type or by scene name.
 * Field and method searches walk from a type through its bases, so inherited members are found
 * too.
 */
#include "engine/scene/type_info.h"

#include <unordered_map>

#include "engine/scene/component.h"

namespace {

// A local static, because `COMPONENT` declarations run as static initialisers of separate source
// files, whose order is not fixed.
std::unordered_map<std::type_index, TypeInfo>& Types() {
  static std::unordered_map<std::type_index, TypeInfo> types;
  return types;
}

bool TryCall(const MethodInfo& method, Component& component, Arguments arguments) {
  // `call` reads one argument per parameter by index, so the counts must agree; a method without
  // parameters reads none and accepts whatever is passed.
  if (!method.parameters.empty() && method.parameters.size() != arguments.size()) return false;
  // Stays true if the method throws, so that a failed call is not followed by another overload.
  bool fits = true;
  Guarded([&] { fits = method.call(component, arguments); });
  return fits;
}

}  // namespace

// Classes of one name in two unnamed namespaces cannot be told apart, and would be taken for each other.
TypeInfo& DeclareType(const std::type_info& type) {
  const auto [entry, isNew] = Types().emplace(type, TypeInfo{.name = TypeName(type)});
  if (!isNew) throw GameError("two components are named " + TypeName(type));
  // The map never moves its entries, so this reference survives later declarations.
  return entry->second;
}

const TypeInfo* FindType(const std::type_info& type) {
  const auto found = Types().find(type);
  return found == Types().end() ? nullptr : &found->second;
}

const TypeInfo* FindType(std::string_view name) {
  for (const auto& [_, type] : Types()) {
    if (type.name == name) return &type;
  }
  return nullptr;
}

const TypeInfo* TypeOf(const Component& component) { return FindType(typeid(component)); }

std::vector<const TypeInfo*> TypeInfo::Lineage() const {
  std::vector<const TypeInfo*> lineage{this};
  while (*lineage.back()->base != typeid(Object)) {
    const TypeInfo* next = FindType(*lineage.back()->base);
    if (!next)
      throw GameError(TypeName(*lineage.back()->base) + " is a base but has no COMPONENT declaration");
    lineage.push_back(next);
  }
  return lineage;
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
  for (const TypeInfo* type : Lineage()) {
    const auto found = std::ranges::find(type->fields, fieldName, &FieldInfo::name);
    if (found != type->fields.end()) return &*found;
  }
  return nullptr;
}

std::vector<const MethodInfo*> TypeInfo::FindMethods(std::string_view methodName) const {
  std::vector<const MethodInfo*> found;
  for (const TypeInfo* type : Lineage()) {
    for (const MethodInfo& method : type->methods) {
      if (method.name == methodName) found.push_back(&method);
    }
  }
  // Stable, to keep derived types ahead among equal counts; yet a base's `Set(int)` comes before a
  // derived `Set()`.
  std::ranges::stable_sort(found, std::greater(), [](const MethodInfo* m) { return m->parameters.size(); });
  return found;
}

bool CallByName(Component& component, std::string_view method, Arguments arguments) {
  const TypeInfo* type = TypeOf(component);
  return type && std::ranges::any_of(type->FindMethods(method), [&](const MethodInfo* overload) {
           return TryCall(*overload, component, arguments);
         });
}
