#pragma once

#include "engine/audio/sound_record.h"
#include "level_framework/base_game_view_controller.h"
#include "support/engine_fixture.h"

/// A level controller with two props, "left" and "middle", one particle of each size, and no UI.
class ControllerTest : public EngineTest {
 protected:
  ControllerTest() {
    Load(R"(
- Particles:
    children:
      - SmallPs: {children: [stars: {Particles: {pictures: kit/particles/star, burst: 3}}]}
      - VitalPs: {children: [hearts: {Particles: {pictures: kit/particles/star, burst: 3}}]}
- GameView:
    BaseGameViewController: {container: self, iconD: iconD}
    children:
      - iconD
      - Make:
          children:
            - left: {tag: use, at: [-2, 1], Sprite: {}}
            - middle: {tag: use, active: false, Sprite: {}}
      - Dec: {children: [topping: {tag: use, active: false, at: [1, 2]}]})");
    view = At("GameView")->Get<BaseGameViewController>();
    view->InitalGameTool();
  }

  /// An action that counts its calls in `calls`.
  Action Counted() {
    return Unowned([this] { ++calls; });
  }

  /// What is heard in the next half second, and since the last call.
  std::set<std::string> Listen() {
    RunSeconds(0.5f);
    return std::exchange(Sounds().heard, {});
  }

  Ref<BaseGameViewController> view;
  int calls = 0;
};

MATCHER_P2(IsAt, x, y, "") { return glm::distance(Vec2(arg->Position()), Vec2(x, y)) < 1e-3f; }
