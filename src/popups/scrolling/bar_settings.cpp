/*
 * Registers the bar components with their fields and reads a refresh mode by its name.
 */
#include "popups/scrolling/bar_settings.h"

#include "engine/scene/wiring.h"

COMPONENT(CreatSecondIcons, Component) {
  FIELD(atlas, checkedIconDefaultPath, checkedIconSelectPath, hasDeleteBtn, scale, offset, rotate);
  FIELD(refreshCheckIcon, checkScale, refreshMode, iconLists);
  METHOD(Init, SecondIconsSet);
}

COMPONENT(ScrollEnhance, Component) {}

void Read(const Data& data, RefreshBarMode& mode) {
  using enum RefreshBarMode;
  // These spellings are what the data has to use, so renaming one breaks data that holds it.
  ReadEnum(data, mode,
           {{"None", None}, {"Variable", Variable}, {"InVariable", InVariable}, {"NoneToggle", NoneToggle}});
}
