/*
 * Runs the colouring step by counting down colorList. MakeColorPlate fills the list, and PourGroup
 * opens the bottles of one group and waits for the list to shrink to a given size. The drag
 * handlers pass their half of kColours to PourFrom, which takes the bottle off the list and starts
 * its pour.
 */
#include "levels/level6/color_plate.h"

#include <algorithm>

#include "engine/scene/wiring.h"
#include "levels/common/motion.h"
#include "levels/common/pour.h"
#include "shell/block_layer.h"

namespace Level6 {
namespace {

using Colour = ColorPlate::Colour;

/// In the order they are offered: the cool colours in the first group, and the warm ones in the second.
constexpr Colour kColours[]{
    {"3green_2", {-0.15f, -0.79f, -0.3f}, "coloplate_green", "color_10"},
    {"3blue_2", {1.21f, -0.82f, -0.3f}, "coloplate_blue", "color_11"},
    {"3purple_2", {0.59f, -0.17f, -0.3f}, "coloplate_purple", "color_12"},
    {"3orange_2", {-0.61f, 0.51f, -0.3f}, "coloplate_orange", "color_8"},
    {"3yellow_2", {-1.03f, -0.2f, -0.3f}, "coloplate_yellow", "color_9"},
    {"3pink_2", {0.48f, 0.87f, -0.3f}, "coloplate_pink", "color_7"},
};
// Both spans rest on the order of kColours, three cool and then three warm. A colour added to the
// table also changes these counts and the 3 given to PourGroup.
constexpr std::span<const Colour> kCoolColours{kColours, 3};
constexpr std::span<const Colour> kWarmColours{kColours + 3, 3};

/// The plate answers the pours in turn: it hops after the odd ones and wobbles after the even ones.
constexpr Motion kHop{.hop = 0.8f, .hopSeconds = 0.6f};
constexpr Motion kWobble{.wobble = 8};

const Finale kFinale{"127",         "coloplate", Finale::Moves, 1,       "Hit_tex1",
                     Vec3(0, 3, 0), 0.6f,        Ad::Requested, Vec3(0), {"colors2", "colors1"}};

/// Each bottle, tipped as it was taken, pours over its own well and fills it.
PourRow PourOf(const Colour& colour) {
  return {.from = colour.pourAt,
          .fills = {{.node = colour.spot}},
          .sounds = {{"add_cream"}, {"add_cream", 0.75f}},
          .sparkleOver = colour.spot};
}

}  // namespace

Routine ColorPlate::MakeColorPlate() {
  // PourGroup compares exact sizes, so the list must start with just these six.
  colorList.clear();
  for (const Colour& colour : kColours) colorList.push_back(view->Get(colour.bottle));
  co_await Seconds(0.5f);
  co_await view->ObsDomoveInAndWait("coloplate");
  view->VoSound("91");
  co_await view->BringIn("colors1", nullptr, 0.2f);
  co_await PourGroup(3);

  // The list shrinks when a pour starts, not when it ends, so these waits give the last pour time
  // to finish: about 3.4 seconds pass before the second group comes in.
  co_await Seconds(1.2f);
  view->PlayBigParticle("11", Vec3(0, -1.5f, 0));
  view->_canGo = false;
  co_await Seconds(2.2f);
  co_await view->ObsDomoveInAndWait("colors2");
  view->VoSound("11_1");
  co_await PourGroup(0);

  view->_canGo = false;
  co_await Seconds(2.3f);
  co_await view->ShowOff(kFinale);
}

Routine ColorPlate::PourGroup(std::size_t left) {
  // The list may not be empty here. Bottles sharing the front one's parent form the group, and
  // they can be poured in any order, since each is erased by identity.
  const NodeRef group = colorList.front()->Parent();
  for (const NodeRef bottle : colorList) {
    if (bottle->Parent() == group) view->OpenSpriteDragAndCollider(bottle);
  }
  view->ShowMoveHand(colorList.front(), "coloplate");
  co_await Until([this, left] { return colorList.size() == left; }, "the colours of a group");
}

void ColorPlate::MovecolorList(NodeRef bottle, NodeRef plate) { PourFrom(kWarmColours, bottle, plate); }

void ColorPlate::MovecolorList2(NodeRef bottle, NodeRef plate) { PourFrom(kCoolColours, bottle, plate); }

void ColorPlate::PourFrom(std::span<const Colour> colours, NodeRef bottle, NodeRef plate) {
  const auto colour =
      std::ranges::find_if(colours, [&bottle](const Colour& each) { return bottle->name == each.bottle; });
  // An unknown bottle leaves before the block layer goes up and stays in colorList, so nothing is
  // left blocked or miscounted.
  if (colour == colours.end()) return LogError("no colour of this handler is poured from " + bottle->name);
  BlockLayer::Show();
  std::erase(colorList, bottle);
  view->TakeFromHand(bottle);
  bottle->Find("glow")->SetActive(false);
  // The callback keeps its own copy of this number, so its hop or wobble doesn't depend on later
  // pours.
  const int pour = ++movecolorlistIndex;
  view->VoSound(colour->voice, 1.7f);
  StartRoutine(Pour(*view, bottle, plate, PourOf(*colour), Bind([this, plate, pour] {
    BlockLayer::Remove();
    Answer(*view, plate, pour % 2 == 1 ? kHop : kWobble);
  })));
}

COMPONENT(ColorPlate, Component) { METHOD(MovecolorList, MovecolorList2); }

}  // namespace Level6
