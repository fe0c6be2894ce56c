#pragma once

#include <array>
#include <vector>

#include "engine/core/data.h"
#include "engine/scene/binding.h"
#include "engine/scene/callback.h"

using ListenerId = int;

/// A list of listeners. As a declared field it also takes bindings from the scene, which run first and are
/// never removed. Raising walks a copy, so a listener may change the list or destroy its holder.
template <class... Args>
class Event {
 public:
  ListenerId Add(Callback<Args...> callback) { return Append(std::move(callback), false); }
  /// The listener is removed before it runs.
  ListenerId AddOnce(Callback<Args...> callback) { return Append(std::move(callback), true); }

  void Remove(ListenerId id) {
    std::erase_if(listeners_, [id](const Listener& listener) { return listener.id == id; });
  }
  void RemoveOwnedBy(const Object* owner) {
    std::erase_if(listeners_,
                  [owner](const Listener& listener) { return listener.callback.IsOwnedBy(owner); });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  bool IsEmpty() const { return listeners_.empty() && bindings_.empty(); }

  void operator()(Args... args) {
    const std::vector<Listener> listeners = listeners_;
    std::erase_if(listeners_, [](const Listener& listener) { return listener.once || !listener.callback; });
    for (const Binding& binding : std::vector(bindings_)) {
      binding.Call(std::array<std::any, sizeof...(Args)>{Pack(args)...});
    }
    for (const Listener& listener : listeners) listener.callback(args...);
  }

  friend void Read(const Data& data, Event& event) {
    for (const Data& call : data.Elements()) {
      event.bindings_.push_back(Binding::Parse(call, {std::type_index(typeid(Packed<Args>))...}));
    }
  }

  /// A clone keeps the scene's bindings, not the code's listeners.
  friend void Retarget(Event& event, const CloneMap& clones) {
    event.listeners_.clear();
    for (Binding& binding : event.bindings_) binding.Retarget(clones);
  }

 private:
  struct Listener {
    ListenerId id;
    bool once;
    Callback<Args...> callback;
  };

  ListenerId Append(Callback<Args...> callback, bool once) {
    listeners_.push_back({++lastId_, once, std::move(callback)});
    return lastId_;
  }

  std::vector<Binding> bindings_;
  std::vector<Listener> listeners_;
  ListenerId lastId_ = 0;
};
