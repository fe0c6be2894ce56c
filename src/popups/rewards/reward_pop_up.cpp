/*
 * Switches a pop-up's particle effects on and off together, and reads a present from scene data.
 */
#include "popups/rewards/reward_pop_up.h"

#include "engine/render/particles.h"
#include "engine/scene/wiring.h"

COMPONENT(RewardPopUp, BasePopUp) {
  FIELD(datas, particles, autoMap);
  METHOD(PlayParticles);
}

void RewardPopUp::PlayParticles(bool play) {
  for (Ref<Particles> effect : particles) play ? effect->Play() : effect->Stop();
}

void Read(const Data& data, RewardPopUp::Data& present) {
  data.AllowOnly({"lv", "id", "img"});
  present.img = data.Require("img").Text();
  // An absent lv or id leaves its string as it was, which is empty in a new present.
  if (const Data* lv = data.Find("lv")) present.lv = lv->Text();
  if (const Data* id = data.Find("id")) present.id = id->Text();
}
