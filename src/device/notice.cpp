/*
 * Shows one short message at a time. ShowNotice makes a new node, whose component takes over the
 * single instance slot, removes its predecessor, and then fades itself in and out and destroys its
 * node.
 */
#include "device/notice.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/wiring.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/text.h"

/// Fades by the real clock, as tweens stand still under a full-screen ad.
class Notice : public Component {
 public:
  Ref<Text> words;
  Ref<AlphaGroup> group;

 private:
  static constexpr float kSeconds = 2.2f;
  static constexpr float kFadeSeconds = 0.2f;

  void OnCreate() override {
    if (const Ref<Notice> earlier = std::exchange(InstanceSlot<Notice>(), this)) Destroy(earlier->GetNode());
    KeepAcrossScenes(GetNode());
  }

  void Update() override {
    age_ += Clock::kStep;
    // The smallest of the three makes a ramp up, a plateau and a ramp down: at 0.1 s alpha is 0.1
    // / 0.2 = 0.5, at 1 s it is 1, and at 2.1 s it is 0.5 again.
    group->alpha = std::min({age_, kSeconds - age_, kFadeSeconds}) / kFadeSeconds;
    if (age_ >= kSeconds) Destroy(GetNode());
  }

  float age_ = 0;
};

COMPONENT(Notice, Component) { FIELD(words, group); }

void ShowNotice(const std::string& words) {
  Log("Notice: " + words);
  Instantiate("Notice")->Get<Notice>()->words->SetText(words);
}
