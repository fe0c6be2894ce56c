/*
 * Sets up the single facade over the native library and makes its wrappers on demand. Creation
 * claims the instance, names the node, starts the wait for the banner and then tells the library
 * that the game is ready. The wrappers are given the node's name as the receiver of their answers.
 */
#include "ads_bridge/plugin_manager.h"

#include "ads_bridge/plugin/android_helper.h"
#include "device/desktop.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/wiring.h"

namespace {

// One name serves for finding the instance, naming its node and addressing its messages, so the
// three must stay the same.
constexpr const char* kHolder = "[PluginManager]";
constexpr int kPermissionRequestCode = 100;
constexpr std::int64_t kStoragePermission = 0x800000;

// Makes the wrapper and sets its receiver at the first call, then hands back the same one. Two
// calls of `AdsPlugin` thus send the name once.
template <class Wrapper, class SetReceiver>
Wrapper& Registered(std::optional<Wrapper>& wrapper, SetReceiver setReceiver) {
  if (!wrapper) std::invoke(setReceiver, wrapper.emplace(), kHolder);
  return *wrapper;
}

}  // namespace

COMPONENT(PluginManager, Component) {
  FIELD(showBannerSceneIdx);
  // `ShareControllerScript::SaveImage` sends its outcome by name, so the two save methods must
  // keep the names it uses.
  METHOD(OnShareSuccessed, OnShareFailed, OnSaveImageSuccessed, OnSaveImageFailed);
  METHOD(onPermissionGranted, onPermissionDenied);
  METHOD(NBViewDidShow, NBViewDidNotShow, NBViewDidClickCancel, viewDidClickOK);
  METHOD(willShowStoreProductViewController, dismissedStoreProductViewController);
}

Ref<PluginManager> PluginManager::Instance() { return ServiceInstance<PluginManager>(kHolder); }

void PluginManager::OnCreate() {
  // The claim comes first, as the banner check leads back to `Instance` by way of the global manager.
  if (!ClaimInstance(this)) return;
  // The node needs its name before the library is told that the game is ready, as messages are
  // addressed to it.
  GetNode()->name = kHolder;
  StartRoutine(CheckIfBannerCanShow());
  notifyPlexaIsReady();
}

// The handler covers the whole body, so a `GameError` from the wrapper or the lookup is logged and
// `OnCreate` still ends normally. The ads wrapper is made first, so that its receiver is set
// before the library hears of readiness.
void PluginManager::notifyPlexaIsReady() try {
  AdsPlugin();
  NativeStaticField("com.common.android.LaunchActivity", "actInstance").Call("plexaIsReady");
} catch (const GameError&) {
  Log("Something is wrong while atempt to notify plexa is ready ");
}

AdsManagerScript& PluginManager::AdsPlugin() {
  return Registered(m_adsPlugin, &AdsManagerScript::SetGameObjectName);
}

InternalSDKManagerScript& PluginManager::InternalSDk() {
  return Registered(m_internalSDk, &InternalSDKManagerScript::setGameObjectNameForInternal);
}

ShareControllerScript& PluginManager::SharePlugin() {
  return Registered(m_sharePlugin, &ShareControllerScript::SetGameObjectNameForShare);
}

RuntimePermissionScript& PluginManager::Permissiom() {
  return Registered(m_permissiom, &RuntimePermissionScript::setGameObjectName);
}

NewsBlastScript& PluginManager::NewsBlast() {
  return Registered(m_newsBlast, &NewsBlastScript::SetGameObjectNameForNB);
}

RateToolScript& PluginManager::RateTool() {
  return Registered(m_rateTool, &RateToolScript::SetGameObjectNameForRT);
}

void PluginManager::RequestPermission() {
  Permissiom().requestRuntimePermissions(kPermissionRequestCode, kStoragePermission);
}

void PluginManager::QuitGame() { AndroidHelper::getObj().Call("quitGame"); }

// Every link of a desktop counts as a local network.
bool PluginManager::NetAvailable() { return HasNetworkLink(); }
bool PluginManager::IsWifi() { return HasNetworkLink(); }
