#pragma once

#include <vector>

#include "engine/scene/callback.h"

/// Checks that may forbid something. All are asked, in the order added, and the last answer decides.
template <class... Args>
class Veto {
 public:
  /// `veto.Add(Bind([this] { return isArmed_; }))`. A check may take all of the arguments or none.
  template <class F>
  void Add(Bound<F> check) {
    auto record = [ask = std::move(check.function)](bool& answer, Args... args) {
      if constexpr (std::invocable<const F&, Args...>) {
        answer = ask(args...);
      } else {
        answer = ask();
      }
    };
    checks_.push_back(Bound<decltype(record)>{check.owner, record});
  }
  void RemoveOwnedBy(const Object* owner) {
    std::erase_if(checks_, [owner](const Check& check) { return check.IsOwnedBy(owner); });
  }

  /// True when there is no check.
  bool Allows(Args... args) const {
    bool answer = true;
    for (const Check& check : std::vector(checks_)) check(answer, args...);
    return answer;
  }

 private:
  using Check = Callback<bool&, Args...>;

  std::vector<Check> checks_;
};
