#include "engine/scene/scene.h"
#include "engine/scene/wiring.h"

namespace Plugin {

/// The button of the native more-games page. As there is no such page, it removes its node.
class MoreGameButton : public Component {
  void OnStart() override { Destroy(GetNode()); }
};

COMPONENT(MoreGameButton, Component) {}

}  // namespace Plugin
