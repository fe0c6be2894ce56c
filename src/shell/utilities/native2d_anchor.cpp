/*
 * Places a node by turning its anchor into a share of the screen or canvas, from 0,0 at the bottom
 * left to 1,1 at the top right. Settle handles the start, and LateUpdate takes over on every frame
 * when `updateAlways` is set. Only that path uses the canvas.
 */
#include "shell/utilities/native2d_anchor.h"

#include "engine/scene/wiring.h"
#include "shell/utilities/native2d_screen_util.h"

COMPONENT(Native2dAnchor, Component) {
  FIELD(position, updateAlways, canvas);
  METHOD(SetPosition, SetPositionByCanvas);
  wiring.Shorthand("position");
}

namespace {

struct AnchorPoint {
  std::string_view name;
  Vec2 share;
};

// In the order of `Position`.
constexpr std::array<AnchorPoint, 9> kAnchorPoints{{
    {"CENTER", {0.5f, 0.5f}},
    {"TOP", {0.5f, 1}},
    {"BOTTOM", {0.5f, 0}},
    {"LEFT", {0, 0.5f}},
    {"RIGHT", {1, 0.5f}},
    {"TOP_LEFT", {0, 1}},
    {"TOP_RIGHT", {1, 1}},
    {"BOTTOM_LEFT", {0, 0}},
    {"BOTTOM_RIGHT", {1, 0}},
}};

Vec2 ShareOf(Native2dAnchor::Position position) { return kAnchorPoints.at(static_cast<int>(position)).share; }

}  // namespace

// The row found in the table becomes the enum value, so the two orders must match: "TOP_LEFT" is
// row 5 and also the sixth enumerator.
void Read(const Data& data, Native2dAnchor::Position& position) {
  const auto point = std::ranges::find(kAnchorPoints, data.Text(), &AnchorPoint::name);
  if (point == kAnchorPoints.end()) data.Fail("\"" + data.text + "\" is no anchor point, such as TOP_LEFT");
  position = static_cast<Native2dAnchor::Position>(point - kAnchorPoints.begin());
}

// Places the node at once, then again at the end of the frame to take in changes made during it.
// With `updateAlways` the second pass is left to LateUpdate.
Routine Native2dAnchor::Settle() {
  SetPosition();
  co_await EndOfFrame();
  if (!updateAlways) SetPosition();
}

void Native2dAnchor::LateUpdate() {
  if (updateAlways) canvas ? SetPositionByCanvas() : SetPosition();
}

void Native2dAnchor::SetPosition() {
  GetNode()->SetPositionXY(Native2dScreenUtil::GetScreenPoint(ShareOf(position)));
}

void Native2dAnchor::SetPositionByCanvas() {
  const NodeRef node = GetNode(), canvasNode = canvas->GetNode();
  if (position != Position::CENTER) {
    // Subtracting a half measures from the canvas's centre: TOP_RIGHT on an 800 by 600 canvas of
    // scale 0.01 gives (4, 3).
    node->SetPositionXY((ShareOf(position) - 0.5f) * canvas->Size() * canvasNode->LocalScale().x);
  }
  node->SetLocalPosition(node->LocalPosition() + Vec3(Vec2(canvasNode->Position()) * 0.01f, 0));
}
