#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/ref.h"

/// A function and the object it dies with. `Component::Bind` makes one; it converts to any `Callback` it
/// fits.
template <class F>
struct Bound {
  std::optional<ObjectId> owner;
  F function;
};

/// For a function that captures nothing that can die.
template <class F>
Bound<F> Unowned(F function) {
  return {std::nullopt, std::move(function)};
}

/// Something to call later. Calling does nothing when it is empty or its owner is gone, and a fault in it is
/// logged and goes no further. The function may take all of the arguments or none.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}
  template <class F>
    requires std::invocable<F&, Args...> || std::invocable<F&>
  Callback(Bound<F> bound) : owner_(bound.owner) {
    if constexpr (std::invocable<F&, Args...>) {
      function_ = std::move(bound.function);
    } else {
      function_ = [function = std::move(bound.function)](Args...) mutable { function(); };
    }
  }

  explicit operator bool() const { return function_ && (!owner_ || owner_->IsAlive()); }
  bool IsOwnedBy(const Object* object) const { return owner_ == object->Id(); }

  /// Runs a copy, so the function may replace or clear its own slot.
  void operator()(Args... args) const {
    if (*this) Guarded([&, function = function_] { function(args...); });
  }

  /// Empties the slot, then runs what was in it.
  void CallOnce(Args... args) { std::exchange(*this, {})(args...); }

 private:
  std::optional<ObjectId> owner_;
  std::function<void(Args...)> function_;
};

using Action = Callback<>;
