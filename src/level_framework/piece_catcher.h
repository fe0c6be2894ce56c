#pragma once

#include "level_framework/base_game_view_controller.h"

class Collider;

/// "Catch the pieces": a bag, with a `SpriteDrag` and a trigger collider, that fills a progress bar with
/// eight falling pieces and then locks. It counts them in `keliIndex`.
class JieKeLi : public BaseGameViewController {
 public:
  NodeRef keliprefab;  ///< Holds the falling pieces, and is destroyed when the bag is full.
  Ref<ProgressIndicator> keliindicator;

 private:
  void OnStart() override;

  void Catch(Ref<Collider> piece);
  void CloseBag();
};
