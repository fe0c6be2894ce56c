#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/scene/scene.h"

/// A fresh engine for each test. An error that the test does not take with `TakeErrors` fails it.
class EngineTest : public testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  /// Builds nodes from scene text and gives the first root. A fault in the text throws `GameError`.
  NodeRef Load(const std::string& yaml);
  /// A node by name or path, active or not.
  NodeRef At(std::string_view path);

  void RunFrames(int count = 1);
  void RunSeconds(float seconds);

  /// The pointer, at world points. Each runs one frame.
  void Press(Vec2 point);
  void MoveTo(Vec2 point);
  void Release();

  std::vector<std::string> TakeErrors();

 private:
  std::vector<std::string> errors_;
};
