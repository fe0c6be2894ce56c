#pragma once

#include <string>
#include <vector>

#include "popups/base_pop_up.h"

class Particles;

/// What a scene may set on either reward pop-up. The wheel uses only the particles.
class RewardPopUp : public BasePopUp {
 public:
  /// A present. Its picture is the streamed "Reward/<img>.png"; `lv` and `id` are only labels.
  struct Data {
    std::string lv, id, img;
  };

  std::vector<Data> datas;
  std::vector<Ref<Particles>> particles;
  /// Whether to leave for the map at the end.
  bool autoMap = true;
  Action OnComplete;

  void PlayParticles(bool play);
};

/// `{lv: 1, id: 2, img: macarons}`
void Read(const Data& data, RewardPopUp::Data& present);
