#pragma once

#include "engine/audio/sound_record.h"
#include "level_framework/base_game_view_controller.h"
#include "shell/game_page_manager.h"
#include "support/engine_fixture.h"

/// A level controller with two props, "left" and "middle", and the least of a page and a level UI around it.
class ControllerTest : public EngineTest {
 protected:
  ControllerTest() {
    Load(R"(
- Particles:
    children:
      - SmallPs: {children: [stars: {Particles: {pictures: kit/particles/star, burst: 3}}]}
      - VitalPs: {children: [hearts: {Particles: {pictures: kit/particles/star, burst: 3}}]}
      - Tool_Small: {Particles: {}}
- tooldone_fullscreen: {Particles: {}}
- Canvas:
    Canvas: {}
    BaseGameUIController: {}
    children:
      - HomeBtn
      - StoreBtn
      - MoreBtnInGame
      - NextBtn: {at: [300, -400], Rect: {size: 100}, Image: {}, UITouchScale: {}}
      - HandUITip: {active: false, Image: {catchesTouches: false}}
      - HandClickTip: {active: false}
      - Tools:
          children:
            - ClickTool: {active: false, Rect: {size: 100}, Image: {}, Button: {}}
            - TouchTool: {active: false, Rect: {size: 100}, Image: {}, UITouchScale: {}}
- GameView:
    BaseGameViewController: {container: self, iconD: iconD}
    children:
      - iconD
      - Make:
          children:
            - left: {tag: use, at: [-2, 1], Sprite: {}, CircleCollider: {}, SpriteTouch: {}}
            - middle: {tag: use, active: false, Sprite: {}}
      - Dec: {children: [topping: {tag: use, active: false, at: [1, 2]}]})");
    view = At("GameView")->Get<BaseGameViewController>();
    view->InitalGameTool();
    Node::Create("Page")->Add<EmptyPage>();
  }

  void Tap(Vec2 point) {
    Press(point);
    Release();
    RunFrames();
  }

  /// An action that counts its calls in `calls`.
  auto Counted() {
    return Unowned([this] { ++calls; });
  }

  /// What is heard in the next half second, and since the last call.
  std::set<std::string> Listen() {
    RunSeconds(0.5f);
    return std::exchange(Sounds().heard, {});
  }

  Ref<BaseGameViewController> view;
  int calls = 0;

 private:
  class EmptyPage : public GamePageManager {
    void Init() override {}
  };
};

MATCHER_P2(IsAt, x, y, "") { return glm::distance(Vec2(arg->Position()), Vec2(x, y)) < 1e-3f; }
