/*
 * Keeps the picture on a node in step with `displayIndex`: an update compares it with the index
 * last shown and, on a difference, passes the new picture to the sibling sprite, image or both.
 */
#include "painting/display_sprite_frames.h"

#include "engine/core/clock.h"
#include "engine/render/sprite.h"
#include "engine/scene/wiring.h"
#include "engine/ui/image.h"

COMPONENT(DisplaySpriteFrames, Component) {
  FIELD(displaySpriteList, displayIndex);
  METHOD(SetDisplayIndex, changeDisplayWithIndex, RefreshDisplay);
  wiring.Shorthand("displaySpriteList");
}

void DisplaySpriteFrames::OnStart() {
  startFrame_ = Clock::Frame();
  changeDisplayWithIndex(0);
}

void DisplaySpriteFrames::Update() {
  if (displayIndex == m_currentDisplayIndex || Clock::Frame() == startFrame_) return;
  // Recorded before the refresh, which returns early on an empty list; otherwise the refresh would
  // be tried again at every update.
  m_currentDisplayIndex = displayIndex;
  RefreshDisplay();
}

void DisplaySpriteFrames::changeDisplayWithIndex(int index) {
  if (displaySpriteList.empty()) return;
  if (index >= 0 && index < std::ssize(displaySpriteList)) {
    m_currentDisplayIndex = index;
    Show(displaySpriteList[index]);
  } else {
    // Both become -1, so the next update finds no difference.
    m_currentDisplayIndex = displayIndex = -1;
    Show({});
  }
}

void DisplaySpriteFrames::Show(const Picture& picture) {
  if (const auto displayRender = Sibling<Sprite>()) displayRender->picture = picture;
  if (const auto displayImage = Sibling<Image>()) {
    // An image with no picture would show plain colour.
    displayImage->SetPicture(picture ? picture : Picture::Of(Texture::FromPixels(Pixels(1, 1))));
    if (picture) displayImage->SetNativeSize();
  }
}
