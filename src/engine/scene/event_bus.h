/*
 * Keeps one Event per name in a type-erased slot, whose signature is fixed by the first Add.
 */
#pragma once

#include <any>
#include <string_view>
#include <type_traits>

#include "engine/scene/event.h"

/// Events keyed by name. Each name has one signature; using it with another is an error.
///   EventBus::Add<float>("progress", Bind(&Bar::SetProgress));
///   EventBus::Dispatch<float>("progress", 0.5f);
class EventBus {
 public:
  // `type_identity_t` stops deduction from the callback, so the caller spells out the signature
  // and a Bound can convert to it.
  template <class... Args>
  static ListenerId Add(std::string_view name, std::type_identity_t<Callback<Args...>> callback) {
    return Named<Args...>(name).Add(std::move(callback));
  }

  template <class... Args>
  static void Remove(std::string_view name, const Object* owner) {
    // An empty slot is left empty, so removing does not fix a signature.
    if (Slot(name).has_value()) Named<Args...>(name).RemoveOwnedBy(owner);
  }

  template <class... Args>
  static void Dispatch(std::string_view name, Args... args) {
    if (Slot(name).has_value()) Named<Args...>(name)(args...);
  }

  static void Clear();

 private:
  static std::any& Slot(std::string_view name);

  template <class... Args>
  static Event<Args...>& Named(std::string_view name) {
    std::any& slot = Slot(name);
    if (!slot.has_value()) slot = Event<Args...>();
    // After `Add<int>`, a `Dispatch<float>` on the same name gets null here and throws.
    if (auto* event = std::any_cast<Event<Args...>>(&slot)) return *event;
    throw GameError("the event \"" + std::string(name) + "\" is used with two signatures");
  }
};
