#pragma once

#include "engine/tween/tweens.h"
#include "level_framework/base_game_view_controller.h"

/// One step of a level: its routine, handlers and counters. It lies on "GameView" after the level's
/// controller, a `View`, so that messages and scene bindings reach it by name. Declare it with
/// `COMPONENT(Kneading, Component)`.
template <class View = BaseGameViewController>
class LevelStep : public Component {
 private:
  class ViewHandle {
   public:
    explicit ViewHandle(const Component& step) : step_(step) {}

    View* operator->() const { return &**this; }
    View& operator*() const { return *step_.Sibling<View>(); }

   private:
    const Component& step_;
  };

 protected:
  /// The level's controller: `view->VoSound("4")`.
  const ViewHandle view{*this};

  /// `Bind` for a handler that is a routine: each call starts it.
  template <class T, class... Args>
  auto BindRoutine(Routine (T::*handler)(Args...)) {
    return Bind([self = static_cast<T*>(this), handler](Args... args) {
      self->StartRoutine((self->*handler)(args...));
    });
  }
};
