#pragma once

#include <any>
#include <optional>
#include <span>
#include <string>
#include <type_traits>

#include "engine/core/ref.h"

class Component;
class Node;
using NodeRef = Ref<Node>;

/// The arguments of a method that is called by name.
using Arguments = std::span<const std::any>;

/// The form in which a `T` travels: all components alike, so that a receiver may ask for any base kind.
template <class T>
struct Packing {
  using Type = T;
};
template <class T>
struct Packing<Ref<T>> {
  using Type = std::conditional_t<std::is_same_v<T, Node>, NodeRef, Ref<Component>>;
};
template <class T>
struct Packing<T*> : Packing<Ref<T>> {};
template <>
struct Packing<const char*> {
  using Type = std::string;
};
template <class T>
using Packed = typename Packing<std::decay_t<T>>::Type;

template <class T>
std::any Pack(const T& value) {
  return Packed<const T>(value);
}

/// The argument as a `T`, or none when it is of another type.
template <class T>
std::optional<T> Unpack(const std::any& argument) {
  const auto* packed = std::any_cast<Packed<T>>(&argument);
  if (!packed) return std::nullopt;
  if constexpr (std::is_same_v<Packed<T>, T>) {
    return *packed;
  } else {
    const T narrowed = packed->template As<std::remove_reference_t<decltype(*std::declval<T>())>>();
    return narrowed || !*packed ? std::optional(narrowed) : std::nullopt;
  }
}
