/*
 * Takes a page from creation to play and lends it sounds, particles and a hint. Creation publishes
 * the page and finds its scene objects, the start hook begins the preload, and the end of the
 * preload runs `Init` and then has the overlay removed. `OnLoadingRemoved` follows, with or
 * without an overlay. Completing a level saves first, then celebrates and leaves for the map. The
 * praise methods share one audio source and one counter.
 */
#include "shell/game_page_manager.h"

#include "ads_bridge/ad_type.h"
#include "engine/core/clock.h"
#include "engine/render/particles.h"
#include "engine/scene/scene.h"
#include "engine/scene/wiring.h"
#include "level_framework/base_game_ui_controller.h"
#include "level_framework/base_game_view_controller.h"
#include "shell/audio_manager.h"
#include "shell/block_layer.h"
#include "shell/loading.h"
#include "shell/unlock_manager.h"
#include "shell/utilities/game_utils.h"
#include "tools/basic_tool_logic_manager.h"

COMPONENT(GamePageManager, BasePageManager) {
  FIELD(togetherParticle, fingerTip, sounds, randCount);
  METHOD(SetLevelComplete, PlayRandomSound, PlayRandomSoundImmediately, ResetSoundRandCount, StopSound,
         HideFingerTip);
  // `ShowFingerTip` is overloaded, so a lambda picks the form without a position.
  wiring.Method("ShowFingerTip", [](GamePageManager& page) { page.ShowFingerTip(); });
}

namespace {

template <class T>
Ref<T> FindOn(std::string_view path) {
  // A missing node gives none rather than an error, so a scene may lack any of these objects.
  const NodeRef node = FindNode(path);
  return node ? node->Get<T>() : nullptr;
}

}  // namespace

void GamePageManager::OnCreate() {
  gamePageInstance = this;
  levelfinishParticle = FindOn<Particles>("leveldone");
  quanpingParticle = FindOn<Particles>("tooldone_fullscreen");
  quanpingsmallParticle = FindOn<Particles>("Particles/Tool_Small");
  baseGameViewController = FindOn<BaseGameViewController>("GameView");
  baseGameUIController = FindOn<BaseGameUIController>("Canvas");
  currentLevelIndex = GetLevelIndex();
}

void GamePageManager::OnStart() {
  BasicToolLogicManager::Instance()->CreatHideBar(FindNode("Canvas"));
  StartPreLoad();
}

void GamePageManager::PreLoadComplete() {
  // The order matters: `Init` has to finish before the overlay starts to fade, or the player would
  // see the page being set up.
  BasePageManager::PreLoadComplete();
  Init();
  RemoveLoading();
}

void GamePageManager::RemoveLoading() {
  // A scene that was opened without an overlay still gets its start call, at once.
  if (!Loading::current) return OnLoadingRemoved();
  Loading::current->OnRemoved.Add(Bind(&GamePageManager::OnLoadingRemoved));
  Loading::current->Remove();
}

Routine GamePageManager::CompleteLevel() {
  // Progress is stored before the two-second celebration, so leaving during it loses nothing. A
  // page with level index 4 passes 5.
  UnlockManager::Instance().SetUnlockRoleIndex(currentLevelIndex + 1);
  UnlockManager::Instance().SaveLvCompleteCount();
  AudioManager::Instance()->PlaySoundEffect("UI/all_done");
  levelfinishParticle->Play();
  BlockLayer::Show();
  co_await Seconds(2);
  BlockLayer::Remove();
  Loading::Create("MapPage", 0.5f);
}

Ref<AudioSource> GamePageManager::SoundAudio() {
  // The source is made on first use, and `StopSound` may be that first use.
  if (!m_soundAudio) {
    m_soundAudio = GetNode()->Add<AudioSource>();
    m_soundAudio->playWhileActive = false;
  }
  return m_soundAudio;
}

void GamePageManager::PlayRandomSound() {
  // With `randCount` 3 the counter starts at 3, so the first call raises it to 4 and is heard.
  // After the reset to 0 the next two calls are silent and the third is heard.
  if (++m_randCount < randCount) return;
  m_randCount = 0;
  PlayNextPraise();
}

void GamePageManager::PlayRandomSoundImmediately() {
  // Counts without a reset, so an immediate praise brings the next random one nearer.
  ++m_randCount;
  PlayNextPraise();
}

void GamePageManager::PlayNextPraise() {
  if (sounds.empty()) return;
  const int count = sounds.size(), last = m_soundIndex;
  // Draws again until the index differs from the last. A list of one would never end the loop,
  // hence the test of `count`. The initial -1 matches no index, so the first draw is free.
  do {
    m_soundIndex = Random().Range(0, count);
  } while (m_soundIndex == last && count > 1);
  PlayAudio(sounds[m_soundIndex]);
}

void GamePageManager::PlayAudio(std::string_view path, bool addRandomCount) {
  if (addRandomCount) ++m_randCount;
  SoundAudio()->clip = AudioClip::Find(path);
  SoundAudio()->Play();
}

void GamePageManager::StopSound() { SoundAudio()->Stop(); }

void GamePageManager::ShowFingerTip() {
  if (fingerTip) fingerTip->SetActive(true);
}

void GamePageManager::ShowFingerTip(Vec3 position) {
  ShowFingerTip();
  if (fingerTip) fingerTip->SetPosition(position);
}

void GamePageManager::HideFingerTip() {
  if (fingerTip) fingerTip->SetActive(false);
}

void GamePageManager::PlayQuanpingsmallParticleAt(Vec3 position, bool newParticle) {
  Ref<Particles> particles = quanpingsmallParticle;
  if (newParticle) {
    // From here on `particles` is the copy, so the scene's own effect is neither moved nor
    // restarted. The copy is removed after its `duration`.
    particles = Clone(particles->GetNode())->Get<Particles>();
    Destroy(particles->GetNode(), particles->duration);
  }
  particles->GetNode()->SetPosition(position);
  particles->Play();
  AudioManager::Instance()->PlaySoundEffect("UI/shiny");
}

void GamePageManager::PlayQuanpingsmallParticleAt(NodeRef node, bool newParticle) {
  PlayQuanpingsmallParticleAt(node->Position(), newParticle);
}

Routine GamePageManager::DelayCallBack(float delay, Action callback) {
  return GameUtils::Util::DelayCall(delay, std::move(callback));
}

void GamePageManager::OnAdsShowHandler(AdType at) {
  // Time stays stopped until `OnAdsRemoveHandler` gets the same kind; the other kinds leave it
  // running.
  if (at == AdTypeInterstitialAds) Clock::SetTimeScale(0);
}

void GamePageManager::OnAdsRemoveHandler(AdType at) {
  if (at == AdTypeInterstitialAds) Clock::SetTimeScale(1);
}
