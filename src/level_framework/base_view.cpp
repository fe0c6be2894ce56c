#include "level_framework/base_view.h"

#include "engine/render/sprite.h"
#include "engine/scene/wiring.h"

void BaseView::StartPreLoad() { PreLoadComplete(); }

void BaseView::PreLoadComplete() {
  m_IsPreLoaded = true;
  OnPreloaded();
}

Routine BaseView::DelayCallBack(float delay, Action callBack) {
  co_await Seconds(delay);
  callBack();
}

Routine BaseView::LoadTexture(std::string url, Callback<TexturePtr> callBack) {
  return LoadSpriteAndReplace(std::move(url), {}, std::move(callBack));
}

Routine BaseView::LoadSpriteAndReplace(std::string url, Ref<Sprite> sr, Callback<TexturePtr> callBack) {
  co_await NextFrame();
  const TexturePtr texture = Texture::Find(url);
  if (texture && sr) sr->picture = Picture::Of(texture);
  callBack(texture);
}

COMPONENT(BaseView, Component) {}
