/*
 * Starts a view's preloads side by side, waits for them all, then marks the view as preloaded and
 * raises its event. An empty list takes that last step straight away, inside the starting call.
 */
#include "level_framework/base_view.h"

#include "engine/render/sprite.h"
#include "engine/scene/wiring.h"
#include "shell/assets/picture_files.h"
#include "shell/utilities/game_utils.h"

void BaseView::StartPreLoad() {
  if (preLoadTextures.empty()) return PreLoadComplete();
  StartRoutine(PreloadAll());
}

Routine BaseView::PreloadAll() {
  std::vector<RoutineHandle> loads;
  for (const PreloadAsset& asset : preLoadTextures) {
    loads.push_back(StartRoutine(Preload(asset, loadedSprite, loadedTexture2D)));
  }
  // The loads are already under way, so waiting in list order costs about as long as the slowest
  // one, not the sum.
  for (const RoutineHandle& load : loads) co_await load;
  co_await Seconds(0.1f);
  PreLoadComplete();
}

void BaseView::PreLoadComplete() {
  // Set before the event is raised, so a listener that asks `IsPreloaded` gets true.
  m_IsPreLoaded = true;
  OnPreloaded();
}

Routine BaseView::DelayCallBack(float delay, Action callBack) {
  return GameUtils::Util::DelayCall(delay, std::move(callBack));
}

Routine BaseView::LoadTexture(std::string url, Callback<TexturePtr> callBack) {
  return LoadSpriteAndReplace(std::move(url), {}, std::move(callBack));
}

Routine BaseView::LoadSpriteAndReplace(std::string url, Ref<Sprite> sr, Callback<TexturePtr> callBack) {
  co_await NextFrame();
  const Picture picture = FindStreamedPicture(url);
  if (picture && sr) sr->picture = picture;
  callBack(picture.texture);
}

COMPONENT(BaseView, Component) { FIELD(preLoadTextures); }
