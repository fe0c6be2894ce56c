// What a desktop does to a window in mid-gesture, sent as SDL's events to the first step of Level 1.

#include <SDL.h>

#include "app/event_pump.h"
#include "engine/core/screen.h"
#include "engine/render/window.h"
#include "support/engine_fixture.h"

namespace {

enum class Interruption { Resize, LoseFocus, Minimise };

// The names follow the order of the enum, whose value is the index.
void PrintTo(Interruption interruption, std::ostream* out) {
  *out << std::array{"Resize", "LoseFocus", "Minimise"}[static_cast<int>(interruption)];
}

constexpr Vec2 kBoard{0, -1.4f};
constexpr Vec2 kBesideBoard{2.5f, -4};

// Finds the point as a fraction of the screen, places it inside the letterbox, and then flips y,
// because SDL counts it from the top of the window.
Vec2 ToWindow(Vec2 world) {
  const Vec2 size = Window::Current().Size();
  const Rect box = Letterbox(size);
  const Vec2 pixel = box.min + WorldToScreen(world) / kScreenSize * box.Size();
  return {pixel.x, size.y - pixel.y};
}

void ResizeWindow(glm::ivec2 size) { SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), size.x, size.y); }

class InterruptionTest : public EngineTest, public testing::WithParamInterface<Interruption> {
 protected:
  // The window outlives the test, so the next one needs its size back.
  ~InterruptionTest() override { ResizeWindow(kScreenSize); }

  // Game time runs after each event, so a gesture reaches the game as separate steps and not all
  // in one frame.
  void Send(SDL_Event event) {
    SDL_PushEvent(&event);
    PumpEvents();
    RunSeconds(0.4f);
  }
  void SendWindow(Uint8 change) { Send({.window = {.type = SDL_WINDOWEVENT, .event = change}}); }
  void Point(Vec2 world) {
    // The pointer is remembered in world units, so that it can be turned into pixels again after
    // the window has changed.
    const glm::ivec2 at = ToWindow(pointer_ = world);
    Send({.motion = {.type = SDL_MOUSEMOTION, .x = at.x, .y = at.y}});
  }
  void SendButton(Uint32 type, Uint8 state) {
    const glm::ivec2 at = ToWindow(pointer_);
    Send({.button = {.type = type, .button = SDL_BUTTON_LEFT, .state = state, .x = at.x, .y = at.y}});
  }
  void Down(Vec2 world) {
    Point(world);
    SendButton(SDL_MOUSEBUTTONDOWN, SDL_PRESSED);
  }
  void Up() { SendButton(SDL_MOUSEBUTTONUP, SDL_RELEASED); }

  /// Ends with the button up. A window without the focus is never told of that.
  void Interrupt() {
    if (GetParam() == Interruption::Resize) {
      // Uneven factors change the shape of the window, so the letterbox moves and the same world
      // point falls on another pixel. Point has to be called again for that reason.
      ResizeWindow(Window::Current().Size() * Vec2(1.3f, 0.6f));
      Point(pointer_);
      return Up();
    }
    // No release is sent on this path; the game has to end the gesture by itself.
    SendWindow(GetParam() == Interruption::Minimise ? SDL_WINDOWEVENT_MINIMIZED : SDL_WINDOWEVENT_FOCUS_LOST);
    SendWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
  }

  void DragToBoard(std::string_view piece) {
    Down(At(piece)->Position());
    Point(kBoard);
    Up();
    RunSeconds(2);
  }

 private:
  Vec2 pointer_{0};
};

TEST_P(InterruptionTest, ADragGoesHomeAHoldPausesAndTheStepCanBeFinished) {
  LoadScene("Level1");
  RunSeconds(3);
  const Vec2 dish = At("movedoughs1_1")->Position();
  Down(dish);
  Point(kBesideBoard);
  // Without this, a piece that never left its dish would pass the check below.
  ASSERT_GT(glm::distance(Vec2(At("movedoughs1_1")->Position()), dish), 2);
  Interrupt();
  RunSeconds(1);
  EXPECT_LT(glm::distance(Vec2(At("movedoughs1_1")->Position()), dish), 0.01f);
  for (const char* piece : {"movedoughs1_1", "movedoughs2_1", "movedoughs3_1"}) DragToBoard(piece);

  RunSeconds(2);
  Down(kBoard);
  ASSERT_TRUE(At("kneadaudio")->IsActive());
  Interrupt();
  // Ten seconds would finish the kneading if the hold had survived the interruption.
  RunSeconds(10);
  EXPECT_FALSE(At("kneadaudio")->IsActive());
  EXPECT_FALSE(At("NextBtn")->IsActive());

  // The button is up by now, so the hold has to begin anew. It must still be able to finish the
  // step.
  Down(kBoard);
  RunSeconds(10);
  EXPECT_TRUE(At("NextBtn")->IsActive());
}

INSTANTIATE_TEST_SUITE_P(Window, InterruptionTest,
                         testing::Values(Interruption::Resize, Interruption::LoseFocus,
                                         Interruption::Minimise));

}  // namespace
