#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/scene/argument.h"

class CloneMap;
struct Data;

struct FieldInfo {
  std::string name;
  std::function<void(Component&, const Data&)> read;
  std::function<void(Component& from, Component& to, const CloneMap&)> copy;
};

struct MethodInfo {
  std::string name;
  std::vector<std::type_index> parameters;  ///< In their `Packed` form.
  /// False, with nothing done, when the arguments are of other types.
  std::function<bool(Object&, Arguments)> call;
  /// Set when the one parameter can be written in a scene.
  std::any (*readConstant)(const Data&) = nullptr;
};

/// What a component has declared with `COMPONENT`.
struct TypeInfo {
  std::string name;
  const std::type_info* base = nullptr;
  /// Null for an abstract kind.
  std::unique_ptr<Component> (*create)() = nullptr;
  std::string shorthand;
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;

  /// This kind and its bases, most derived first.
  std::vector<const TypeInfo*> Lineage() const;
  const FieldInfo* FindField(std::string_view fieldName) const;
  /// Overloads with more parameters first, then the most derived.
  std::vector<const MethodInfo*> FindMethods(std::string_view methodName) const;
};

TypeInfo& DeclareType(const std::type_info& type);
/// Null when the kind was never declared.
const TypeInfo* FindType(const std::type_info& type);
const TypeInfo* FindType(std::string_view name);
const TypeInfo* TypeOf(const Component& component);

/// Calls the first overload that takes the arguments, or takes none. Tells whether there was one.
bool CallByName(Component& component, std::string_view method, Arguments arguments);
