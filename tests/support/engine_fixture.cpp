/*
 * Gives each test a reset engine and drives it by whole frames, with pointer input fed in just
 * before a frame runs. Errors logged on the way gather in one list, which must be empty when the
 * fixture is destroyed.
 */
#include "support/engine_fixture.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/frame.h"
#include "engine/input/input.h"
#include "engine/scene/builder.h"

EngineTest::EngineTest() {
  Random() = RandomStream();
  SetLogSink([this](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors_.emplace_back(line);
  });
}

EngineTest::~EngineTest() {
  // The reset comes before the sink is dropped, so errors logged during the teardown count too.
  // The sink holds this and must not outlive it.
  ResetEngine();
  SetLogSink({});
  EXPECT_THAT(errors_, testing::IsEmpty());
}

NodeRef EngineTest::Load(const std::string& yaml) {
  return Build(ExpandBlueprints(Data::Parse(yaml, "test.yaml"))).at(0);
}

NodeRef EngineTest::At(std::string_view path) { return TreeTop().FindDeep(path); }

void EngineTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) RunFrame();
}

void EngineTest::RunSeconds(float seconds) { RunFrames(std::lround(seconds / Clock::kStep)); }

void EngineTest::Press(Vec2 point) {
  InputFeed::PressPointer(WorldToScreen(point));
  RunFrame();
}

void EngineTest::MoveTo(Vec2 point) {
  InputFeed::MovePointer(WorldToScreen(point));
  RunFrame();
}

void EngineTest::Release() {
  InputFeed::ReleasePointer();
  RunFrame();
}

std::vector<std::string> EngineTest::TakeErrors() { return std::exchange(errors_, {}); }
