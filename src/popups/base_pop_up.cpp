/*
 * Carries a pop-up through its life as a chain of routines. `Open` sends the pause event, hides
 * the box, dims the screen and waits for an optional view. The preload then runs its loads side by
 * side, and whichever ends last goes on to fill the box, bring it in and let touches through.
 * `Close` starts the reverse chain, which ends by destroying the node. The pause is answered by
 * the resume in `OnClose`, so an override that left out the base's would leave it unanswered.
 */
#include "popups/base_pop_up.h"

#include "engine/render/sprite.h"
#include "engine/scene/event_bus.h"
#include "engine/scene/scene.h"
#include "engine/scene/wiring.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/ui_tweens.h"
#include "level_framework/base_view.h"
#include "popups/placement.h"
#include "shell/assets/picture_files.h"
#include "shell/assets/sprite_loader.h"
#include "shell/audio_manager.h"
#include "shell/block_layer.h"
#include "shell/utilities/game_utils.h"
#include "shell/widgets/director.h"

namespace {

constexpr float kAboveScreen = 1200;
constexpr float kOvershoot = 0.1f;

// The arguments are taken by value because the routine goes on after its caller has returned. On
// failure `show` is skipped, but `callBack` still runs, with no texture.
Routine FetchAndShow(std::string url, std::function<void(const Picture&)> show,
                     Callback<TexturePtr> callBack) {
  co_await NextFrame();
  const Picture picture = LoadStreamedPicture(url);
  if (picture) show(picture);
  callBack(picture.texture);
}

}  // namespace

COMPONENT(BasePopUp, Component) {
  FIELD(preLoadTextures, checkViewLoaded, mask, container, animType, scaleCenter, animDisables);
  FIELD(onStartEvent, onShowEvent, onCloseEvent);
  METHOD(Close);
}

NodeRef BasePopUp::Place(std::string_view name, NodeRef scaleCenter) {
  const NodeRef node = PlaceTemplate(name, FindWithTag("Canvas"));
  if (const auto popUp = node ? node->Get<BasePopUp>() : nullptr) popUp->scaleCenter = scaleCenter;
  return node;
}

Routine BasePopUp::Open() {
  const NodeRef box = container->GetNode();
  EventBus::Dispatch(Director::EVENT_PAUSE);
  // Has to be read before the box is moved: the flight from `scaleCenter` ends here.
  m_ContainerPos = box->Position();
  LetTouchesIn(false);
  mask->color = kClear;
  if (animType == AnimType::Scale) {
    box->SetLocalScale(0);
  } else {
    container->SetAnchoredPosition({container->AnchoredPosition().x, kAboveScreen});
  }
  co_await Fade(mask, 0.5f, 0.4f);
  co_await Seconds(animType == AnimType::Scale ? 0.4f : 0.1f);
  co_await Until([this] { return !checkViewLoaded || checkViewLoaded->IsPreloaded(); }, "a view's preload");
  StartPreLoad();
}

void BasePopUp::StartPreLoad() {
  m_loadIndex = 0;
  // Set before any load starts, since each one compares its count with it. With no textures no
  // load would ever reach the total, so an empty list goes straight on.
  m_loadTotal = std::ssize(preLoadTextures);
  if (preLoadTextures.empty()) StartRoutine(PreLoadComplete());
  for (const PreloadAsset& asset : preLoadTextures) StartRoutine(LoadAsset(asset));
}

Routine BasePopUp::LoadAsset(PreloadAsset asset) {
  co_await Preload(asset, loadedSprite, loadedTexture2D);
  // With three textures, the loads that end first and second count 1 and 2 and stop here. The
  // third counts 3 and opens the box, whatever their order in the list.
  if (++m_loadIndex != m_loadTotal) co_return;
  co_await Seconds(0.1f);
  co_await PreLoadComplete();
}

Routine BasePopUp::PreLoadComplete() {
  // The box is still at scale 0 or above the screen, so the filling is not seen.
  OnFill();
  co_await Seconds(0.05f);
  AudioManager::Instance()->PlaySoundEffect("UI/pop_up_open");
  co_await BringBoxIn();
  LetTouchesIn(true);
  if (!isClosing_) OnShow();
}

void BasePopUp::Close() {
  // `exchange` sets the flag and returns its old value, so only the first call starts the routine.
  if (!std::exchange(isClosing_, true)) StartRoutine(CloseRoutine());
}

Routine BasePopUp::CloseRoutine() {
  BlockLayer::Show();
  co_await Seconds(0.5f);
  AudioManager::Instance()->PlaySoundEffect("UI/pop_up_close");
  co_await TakeBoxOut();
  co_await Fade(mask, 0, 0.35f);
  BlockLayer::Remove();
  // Comes before the node is destroyed, so listeners and overrides still find the pop-up whole.
  OnClose();
  Destroy(GetNode());
}

void BasePopUp::OnClose() {
  onCloseEvent();
  EventBus::Dispatch(Director::EVENT_RESUME);
}

Routine BasePopUp::BringBoxIn() {
  const NodeRef box = container->GetNode();
  if (animType == AnimType::TopToCenter) {
    co_return co_await MoveAnchoredY(box, 0, 0.6f).Ease(Ease::OutBack, kOvershoot);
  }
  if (scaleCenter) {
    box->SetPosition(scaleCenter->Position());
    // Not awaited, so that it runs alongside the scaling, which takes the same 0.8 seconds.
    Move(box, m_ContainerPos, 0.8f).Ease(Ease::OutQuart);
  }
  co_await Scale(box, 1.0f, 0.8f).Ease(Ease::OutQuart);
}

Routine BasePopUp::TakeBoxOut() {
  const NodeRef box = container->GetNode();
  if (animType == AnimType::TopToCenter) {
    co_return co_await MoveAnchoredY(box, kAboveScreen, 0.6f).Ease(Ease::InBack, kOvershoot);
  }
  if (scaleCenter) Move(box, scaleCenter->Position(), 0.6f).Ease(Ease::OutQuart);
  co_await Scale(box, 0.0f, 0.6f).Ease(Ease::OutQuart);
}

void BasePopUp::LetTouchesIn(bool catches) {
  for (Ref<Graphic> graphic : animDisables) {
    if (graphic) graphic->catchesTouches = catches;
  }
}

Routine BasePopUp::LoadTexture(std::string url, Callback<TexturePtr> callBack) {
  return SpriteLoader::LoadTexture(SpriteLoader::ResourceType::StreamingAssets, url, callBack);
}

Routine BasePopUp::LoadSpriteAndReplace(std::string url, Ref<Sprite> sr, Callback<TexturePtr> callBack) {
  const auto show = [sr](const Picture& picture) {
    if (sr) sr->picture = picture;
  };
  return FetchAndShow(url, show, callBack);
}

Routine BasePopUp::LoadSpriteAndReplace(std::string url, Ref<Image> sr, Callback<TexturePtr> callBack) {
  const auto show = [sr](const Picture& picture) {
    if (!sr) return;
    sr->SetPicture(picture);
    // Only this overload resizes its target to the new picture.
    sr->SetNativeSize();
  };
  return FetchAndShow(url, show, callBack);
}

Routine BasePopUp::LoadSpriteAndReplace(std::string url, Ref<RawImage> sr, Callback<TexturePtr> callBack) {
  const auto show = [sr](const Picture& picture) {
    if (sr) sr->SetTexture(picture.texture);
  };
  return FetchAndShow(url, show, callBack);
}

Routine BasePopUp::DelayCallFunc(float delay, Action callBack) {
  return GameUtils::Util::DelayCall(delay, callBack);
}

void Read(const Data& data, BasePopUp::AnimType& type) {
  ReadEnum(data, type,
           {{"TopToCenter", BasePopUp::AnimType::TopToCenter}, {"Scale", BasePopUp::AnimType::Scale}});
}
