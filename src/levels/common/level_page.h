#pragma once

#include <string>

#include "engine/scene/wiring.h"
#include "level_framework/base_game_ui_controller.h"
#include "shell/game_page_manager.h"

/// What every level's page manager does: it loads the controller's pictures behind a blocker, and starts the
/// level.
class LevelPage : public GamePageManager {
 public:
  void StartGame();

 protected:
  /// The level's scene, whose last character is the level's number: "Level1".
  virtual std::string LevelName() const = 0;
  /// Called once everything is loaded.
  virtual void StartSteps() = 0;

 private:
  void Init() override {}
  void OnLoadingRemoved() override { StartGame(); }
  int GetLevelIndex() const override;

  void OnViewPreloaded();
};

/// A page manager with the level's UI and controller at hand. `View` has a `StartGame()`.
template <class Page, class UI, class View>
class LevelPageOf : public LevelPage {
 public:
  /// The page of the running level. It stays set after the page is gone, as a handle that reads as none.
  static inline Ref<Page> Instance;

  Ref<UI> uiController;
  Ref<View> gameViewController;

 protected:
  void OnCreate() override {
    LevelPage::OnCreate();
    Instance = static_cast<Page*>(this);
    uiController = baseGameUIController.template As<UI>();
    gameViewController = baseGameViewController.template As<View>();
  }

 private:
  void StartSteps() override { gameViewController->StartGame(); }
};

/// The UI of level `Number`, "Level1.GameUIController" and so on in scenes: the base UI, unchanged.
template <int Number>
class LevelUI : public BaseGameUIController {};

/// The page manager of level `Number`, "Level1.LevelPageManager" and so on in scenes. A level names both in
/// its namespace, after its controller, and declares them to scenes at the end of its controller's .cpp:
///
///   using GameUIController = LevelUI<1>;
///   using LevelPageManager = LevelPageManagerOf<1, GameViewController>;
///
///   template class LevelPageManagerOf<1, Level1::GameViewController>;
template <int Number, class View>
class LevelPageManagerOf : public LevelPageOf<LevelPageManagerOf<Number, View>, LevelUI<Number>, View> {
 private:
  static std::string Name() { return "Level" + std::to_string(Number); }
  std::string LevelName() const override { return Name(); }

  static bool Wire() {
    Wiring<LevelUI<Number>>::template Declare<BaseGameUIController>(
        [](Wiring<LevelUI<Number>>& wiring) { wiring.SceneName(Name() + ".GameUIController"); });
    return Wiring<LevelPageManagerOf>::template Declare<LevelPage>(
        [](Wiring<LevelPageManagerOf>& wiring) { wiring.SceneName(Name() + ".LevelPageManager"); });
  }
  // Only that explicit instantiation sets it, since nothing reads it.
  static inline const bool kIsWired = Wire();
};
