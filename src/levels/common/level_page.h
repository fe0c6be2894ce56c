#pragma once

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

/// A level's own page manager, with the level's UI and controller at hand. `View` has a `StartGame()`.
template <class Page, class UI, class View>
class LevelPageOf : public LevelPage {
 public:
  /// The page of the running level; none outside it.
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
