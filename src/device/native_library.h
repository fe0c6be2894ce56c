#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/error.h"

/// An object of the phone's native library, whose methods are called by name.
class NativeObject {
 public:
  template <class F>
  NativeObject& Define(const std::string& name, F method) {
    methods_[name] = std::function(method);
    return *this;
  }

  /// Throws `GameError` unless there is a method of that name with exactly these types.
  template <class Result = void, class... Args>
  Result Call(const std::string& name, Args... arguments) const {
    const auto found = methods_.find(name);
    const auto* method =
        std::any_cast<std::function<Result(Args...)>>(found == methods_.end() ? nullptr : &found->second);
    if (!method) throw GameError("the native library has no such method: " + name);
    return (*method)(std::move(arguments)...);
  }

 private:
  std::map<std::string, std::any> methods_;
};

/// Our stand-in for the native library: the object in a static field of one of its classes. Throws
/// `GameError` when there is none. The objects answer with messages, in a later frame, to the node whose name
/// they were given.
const NativeObject& NativeStaticField(const std::string& className, const std::string& field);

/// The activity that the game runs in.
const NativeObject& CurrentNativeActivity();
