#pragma once

#include <tuple>
#include <unordered_map>

#include "engine/core/data.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/type_info.h"

/// Declares, in a component's .cpp, the public fields a scene may set and the public methods a scene or a
/// message may call. Those of `Base` are inherited.
///
///   COMPONENT(Lamp, Component) {
///     FIELD(color, onSwitched);
///     METHOD(SwitchOn, SwitchOff);
///     wiring.Shorthand("color");
///   }
#define COMPONENT(Type, Base)                                                                    \
  static void Wire##Type(Wiring<Type>& wiring);                                                  \
  [[maybe_unused]] static const bool kIs##Type##Wired = Wiring<Type>::Declare<Base>(Wire##Type); \
  static void Wire##Type([[maybe_unused]] Wiring<Type>& wiring)

#define FIELD(...) WIRING_EACH(Field, __VA_ARGS__)
#define METHOD(...) WIRING_EACH(Method, __VA_ARGS__)

// Applies `wiring.How("name", &Type::name)` to each of up to 16 names.
#define WIRING_EACH(How, ...) WIRING_SCAN4(WIRING_SCAN4(WIRING_SCAN4(WIRING_NEXT(How, __VA_ARGS__))))
#define WIRING_NEXT(How, name, ...)                                         \
  wiring.How(#name, &std::remove_reference_t<decltype(wiring)>::Self::name) \
      __VA_OPT__(; WIRING_AGAIN WIRING_PARENS(How, __VA_ARGS__))
#define WIRING_AGAIN() WIRING_NEXT
#define WIRING_PARENS ()
#define WIRING_SCAN4(...) WIRING_SCAN(WIRING_SCAN(WIRING_SCAN(WIRING_SCAN(WIRING_SCAN(__VA_ARGS__)))))
#define WIRING_SCAN(...) __VA_ARGS__

/// Which copy belongs to which object of a cloned subtree.
class CloneMap {
 public:
  void Add(const Object& source, Object& copy);
  /// Null for an object outside the subtree.
  Object* CopyOf(ObjectId source) const;

 private:
  std::unordered_map<std::uint32_t, Object*> copies_;
};

/// Points a cloned field at the copies. A struct that holds handles or events gives its own overload.
template <class T>
void Retarget(T&, const CloneMap&) {}
template <class T>
void Retarget(Ref<T>& ref, const CloneMap& clones) {
  if (Object* copy = clones.CopyOf(ref.Id())) ref = Ref<Object>(copy).As<T>();
}
template <class T>
void Retarget(std::vector<T>& list, const CloneMap& clones) {
  if constexpr (!std::is_same_v<T, bool>) {
    for (T& element : list) Retarget(element, clones);
  }
}

/// A node by name or path, the nearest to the node being loaded; "self" and "parent" also serve.
void Read(const Data& data, NodeRef& node);

/// A component, by the name of its node.
template <class T>
void Read(const Data& data, Ref<T>& component) {
  const auto node = data.As<NodeRef>();
  component = node ? node->Get<T>() : nullptr;
  if (node && !component) data.Fail("\"" + data.text + "\" has no " + TypeName(typeid(T)));
}

template <class T>
class Wiring {
 public:
  using Self = T;

  template <class Base>
  static bool Declare(void (*wire)(Wiring&)) {
    static_assert(std::is_base_of_v<Base, T>);
    Wiring wiring(DeclareType(typeid(T)));
    wiring.type_.base = &typeid(Base);
    if constexpr (std::is_default_constructible_v<T>) {
      wiring.type_.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    }
    wire(wiring);
    return true;
  }

  /// Another name for scenes than the class's own.
  void SceneName(std::string name) { type_.name = std::move(name); }
  /// The field that a plain value sets: `Sprite: level1/kneading/dough`.
  void Shorthand(std::string field) { type_.shorthand = std::move(field); }

  /// Fields are set in written order, before `OnCreate`, when every node and component of the file exists.
  template <class Value, class Owner>
  void Field(std::string name, Value Owner::*member) {
    type_.fields.push_back({std::move(name),
                            [member](Component& c, const Data& data) { Read(data, Cast(c).*member); },
                            [member](Component& from, Component& to, const CloneMap& clones) {
                              Retarget(Cast(to).*member = Cast(from).*member, clones);
                            }});
  }

  /// A field behind a getter and a setter. The setter must work before `OnCreate`.
  template <class Getter, class Setter>
  void Property(std::string name, Getter get, Setter set) {
    using Value = std::decay_t<std::invoke_result_t<Getter, T&>>;
    type_.fields.push_back(
        {std::move(name),
         [set](Component& c, const Data& data) { std::invoke(set, Cast(c), data.As<Value>()); },
         [get, set](Component& from, Component& to, const CloneMap& clones) {
           Value value = std::invoke(get, Cast(from));
           Retarget(value, clones);
           std::invoke(set, Cast(to), std::move(value));
         }});
  }

  /// A method that returns a routine is started.
  template <class Result, class Owner, class... Args>
  void Method(std::string name, Result (Owner::*method)(Args...)) {
    AddMethod<std::decay_t<Args>...>(std::move(name), method);
  }

  /// For overloads and tables: `wiring.Method("OnDownRed", [](Cups& cups) { cups.OnDown(kRed); })`.
  template <class Lambda>
  void Method(std::string name, Lambda lambda) {
    [&]<class Result, class... Args>(Result (Lambda::*)(T&, Args...) const) {
      AddMethod<std::decay_t<Args>...>(std::move(name), lambda);
    }(&Lambda::operator());
  }

 private:
  explicit Wiring(TypeInfo& type) : type_(type) {}

  static T& Cast(Object& object) { return static_cast<T&>(object); }

  template <class... Args, class F>
  void AddMethod(std::string name, F function) {
    MethodInfo& method = type_.methods.emplace_back(MethodInfo{std::move(name), {typeid(Packed<Args>)...}});
    method.call = [function](Object& target, Arguments arguments) {
      return [&]<size_t... I>(std::index_sequence<I...>) {
        return Call(function, Cast(target), Unpack<Args>(arguments[I])...);
      }(std::index_sequence_for<Args...>());
    };
    if constexpr (sizeof...(Args) == 1) method.readConstant = ConstantReader<Args...>();
  }

  template <class F, class... Args>
  static bool Call(F function, T& target, std::optional<Args>... arguments) {
    if (!(arguments && ...)) return false;
    if constexpr (std::is_same_v<std::invoke_result_t<F, T&, Args&...>, Routine>) {
      target.StartRoutine(std::invoke(function, target, *arguments...));
    } else {
      std::invoke(function, target, *arguments...);
    }
    return true;
  }

  template <class Arg>
  static auto ConstantReader() -> std::any (*)(const Data&) {
    if constexpr (std::is_scalar_v<Arg> || std::is_same_v<Arg, std::string> ||
                  requires(Arg ref) { ref.Id(); }) {
      if constexpr (requires(const Data& data, Arg& value) { Read(data, value); }) {
        return [](const Data& data) { return Pack(data.As<Arg>()); };
      }
    }
    return nullptr;
  }

  TypeInfo& type_;
};
