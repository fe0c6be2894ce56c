/*
 * Shows a placard whose bar fills step by step, and closes it when the bar is full or `Close` is
 * called. The caption and callback are set right after the placard is instantiated.
 */
#include "device/ads/ad_placard.h"

#include "engine/core/clock.h"
#include "engine/scene/scene.h"
#include "engine/scene/wiring.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class AdPlacard : public Component {
 public:
  Ref<Text> caption;
  Ref<Image> bar;
  Action onClosed;

  void Close() {
    Destroy(GetNode());
    // A click and a full bar may both lead here, yet the caller must hear of one closing.
    onClosed.CallOnce();
  }

 private:
  static constexpr float kSeconds = 5;

  // The placard has to outlast a scene change, or `onClosed` would not be called by it.
  void OnCreate() override { KeepAcrossScenes(GetNode()); }

  void Update() override {
    bar->SetFillAmount(bar->FillAmount() + Clock::kStep / kSeconds);
    if (bar->FillAmount() == 1) Close();
  }
};

COMPONENT(AdPlacard, Component) {
  FIELD(caption, bar);
  METHOD(Close);
}

void ShowAdPlacard(const std::string& caption, Action onClosed) {
  const auto placard = Instantiate("AdPlacard")->Get<AdPlacard>();
  placard->caption->SetText(caption);
  placard->onClosed = std::move(onClosed);
}
