/*
 * Keeps one record per folder and url and hands it to all who ask. Request answers from
 * m_LoadedKV, starts Load for the first request of a key, or lets later ones wait in
 * AwaitOtherLoad until that key leaves m_LoadingAssets. LoadAsset and LoadGroup are both built on
 * Request and differ in how they treat a failure.
 */
#include "shell/assets/res_manager.h"

#include "engine/core/assets.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_switch.h"
#include "engine/scene/wiring.h"
#include "shell/assets/asset_reading.h"

COMPONENT(ResManager, Component) {
  FIELD(disposeAssetsOnSceneLoad, priorityLoadEncrypted, maxLoadingCount, debug);
}

namespace {

constexpr const char* kHolderName = "[ResManager]";

// The type is not part of the key: a url asked for as a Sprite and later as a Texture2D gets the
// record of the first load.
std::string KeyOf(const ResManager::Asset& asset) { return asset.PathName() + asset.url; }

// Such a record is kept even without a texture, so later requests are answered from the map
// instead of trying again.
bool CountsAsLoadedWhenMissing(const ResManager::Asset& asset) {
  return asset.path == AssetFolder::Resources && asset.type == AssetType::Texture2D;
}

}  // namespace

std::string ResManager::Asset::PathName() const {
  return path == AssetPath::Resources ? "Resources" : "StreamingAssets";
}

void ResManager::Asset::Dispose() { Instance()->DisposeAsset(*this); }

Ref<ResManager> ResManager::Instance() { return ServiceInstance<ResManager>(kHolderName); }
bool ResManager::IsInited() { return bool(InstanceSlot<ResManager>()); }
std::string ResManager::StreamingAssetPath() { return AssetRoot() / ""; }

void ResManager::OnCreate() {
  if (!ClaimInstance(this)) return;
  GetNode()->name = kHolderName;
  OnSceneLoaded().Add(Bind([this] {
    if (disposeAssetsOnSceneLoad) DisposeAll();
  }));
}

void ResManager::LoadAsset(AssetPtr asset, Callback<AssetPtr> onLoaded) {
  Request(asset, Bind([onLoaded](AssetPtr loaded) {
            if (loaded) onLoaded(loaded);
          }));
}

void ResManager::LoadGroup(Group group, Callback<Group> onLoaded, Callback<Group, float> onProgress) {
  if (group.empty()) return onLoaded(group);
  // The copies of this action share one counter through the pointer. In a group of four, progress
  // goes 0.25, 0.5, 0.75, 1, and the last one also calls onLoaded.
  const Action countOne = Bind([=, done = std::make_shared<size_t>(0)] {
    const size_t count = ++*done;
    onProgress(group, float(count) / group.size());
    if (count == group.size()) onLoaded(group);
  });
  for (const AssetPtr& asset : group) Request(asset, Bind(countOne));
}

void ResManager::Request(AssetPtr asset, Callback<AssetPtr> onDone) {
  if (const AssetPtr loaded = GetAsset(asset->url, asset->path)) return onDone(loaded);
  // emplace reports false if the key is already loading, and the new record is then left unfilled:
  // its caller receives the first one.
  const bool isFirst = m_LoadingAssets.emplace(KeyOf(*asset), asset).second;
  StartRoutine(isFirst ? Load(asset, onDone) : AwaitOtherLoad(asset, onDone));
}

Routine ResManager::Load(AssetPtr asset, Callback<AssetPtr> onDone) {
  while (m_CurrentCount >= maxLoadingCount) co_await NextFrame();
  // The slot is taken before the wait, so that other routines see it in use. With a limit of 5, a
  // sixth load stays in the loop above until one finishes.
  ++m_CurrentCount;
  co_await NextFrame();
  const bool wasRead = ReadAsset(*asset, priorityLoadEncrypted);
  --m_CurrentCount;
  // No wait may come between this and the store into m_LoadedKV, or a waiting routine could find
  // the key in neither map and report a failure.
  m_LoadingAssets.erase(KeyOf(*asset));

  if (!wasRead && debug) LogError("ResManager>>>>> Load error :" + asset->url);
  if (wasRead || CountsAsLoadedWhenMissing(*asset)) m_LoadedKV[KeyOf(*asset)] = asset;
  onDone(GetAsset(asset->url, asset->path));
}

Routine ResManager::AwaitOtherLoad(AssetPtr asset, Callback<AssetPtr> onDone) {
  while (m_LoadingAssets.contains(KeyOf(*asset))) co_await NextFixedStep();
  onDone(GetAsset(asset->url, asset->path));
}

ResManager::AssetPtr ResManager::GetAsset(const std::string& url, AssetPath path) const {
  const auto entry = m_LoadedKV.find(KeyOf({.url = url, .path = path}));
  return entry == m_LoadedKV.end() ? nullptr : entry->second;
}

void ResManager::DisposeAsset(Asset& asset) {
  asset.sprite = {};
  asset.sprites.clear();
  asset.texture.reset();
  m_LoadedKV.erase(KeyOf(asset));
}

void ResManager::DisposeAsset(const std::string& url, AssetPath path) {
  if (const AssetPtr asset = GetAsset(url, path)) DisposeAsset(*asset);
}

void ResManager::DisposeAll(bool containCache) {
  StopAllRoutines();
  // Stopped routines never reach their own decrement, so the count is reset here; otherwise their
  // slots would stay taken.
  m_CurrentCount = 0;
  m_LoadingAssets.clear();
  // The map is emptied first because DisposeAsset erases from m_LoadedKV, which would invalidate a
  // loop over that map.
  for (const auto& [key, asset] : std::exchange(m_LoadedKV, {})) {
    if (containCache || !asset->cached) DisposeAsset(*asset);
  }
}
