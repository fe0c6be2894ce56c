/*
 * Builds a list from a template that already holds its icons, then cuts it down to those with a
 * picture. CreateIcons hands over the configuration before LoadIcons, which looks up each picture
 * by number, and FitLength then measures what is left.
 */
#include "shell/widgets/dy_icons.h"

#include "engine/scene/scene.h"
#include "engine/scene/wiring.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"

COMPONENT(DyIcons, Component) {}

Ref<DyIcons> DyIcons::CreateIcons(DyIconsConfig config, NodeRef parent) {
  const NodeRef list = Instantiate(config.dir == Direction::Vertical ? "DyIconsV" : "DyIconsH",
                                   parent ? parent : FindWithTag("Canvas"));
  list->name = config.iconListName;
  list->SetLocalScale(1);
  list->SetLocalPosition({-2000, 0, 0});
  const auto icons = list->Get<DyIcons>();
  // The configuration is moved away here, so its direction and list name have to be read before
  // this.
  icons->config = std::move(config);
  icons->LoadIcons();
  return icons;
}

void DyIcons::LoadIcons() {
  int number = 0;
  for (const NodeRef icon : GetNode()->Children()) {
    // The number counts removed icons too: with pictures 1 and 3 only, the second icon goes and
    // the third still shows picture 3.
    const std::string key = fmt::format("{}/{}{}", config.atlasName, config.spriteNamePrefix, ++number);
    if (config.cachedSprites.contains(key)) {
      const auto image = icon->Find(config.displayIconName)->Get<Image>();
      image->SetPicture(config.cachedSprites[key]);
      image->SetNativeSize();
    } else {
      // Detaching the icon takes it out of the child count that FitLength reads right after the
      // loop, whenever the destruction itself takes effect.
      icon->SetParent(nullptr);
      Destroy(icon);
    }
  }
  FitLength();
}

void DyIcons::FitLength() {
  const auto layout = Sibling<Layout>();
  const int count = GetNode()->ChildCount(), axis = config.dir == Direction::Vertical ? 1 : 0;
  const float iconLength = count > 0 ? RectOf(GetNode()->Child(0))->Size()[axis] : 0;
  Vec2 size = RectOf(GetNode())->Size();
  // The first icon's length stands for all of them. Three icons of 100 with spacing 10 and padding
  // 20 give (10 + 100) * 3 + 2 * 20 = 370.
  size[axis] = (layout->spacing[axis] + iconLength) * count + 2 * layout->padding[axis];
  RectOf(GetNode())->SetSize(size);
}
