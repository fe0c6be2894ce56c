/*
 * Carries the game's requests to the native library through the adapters, and its requests to show
 * an ad to the ad service on the global manager's holder node. Most native calls pass through
 * `OnPhone`, which holds the platform test; `getDebugMode` and `SaveImage` make that test
 * themselves. The share and permission wrappers also remember the receiver's name they pass on.
 */
#include "ads_bridge/plugin/wrappers.h"

#include "ads_bridge/global_manager.h"
#include "ads_bridge/plugin/ad_service.h"
#include "ads_bridge/plugin/adapters.h"
#include "device/device_settings.h"
#include "engine/scene/scene.h"

namespace {

using std::string;
using Ads = ZeltoAdsPlexaAdapter;
using Internal = ZeltoInternalAdapter;
using Permission = ZeltoPermissionAdapter;

// Calls an adapter's method on a phone and gives an empty `Result` elsewhere: `GetAdId` gives an
// empty string there. `Result()` is also valid for void, so one line serves both kinds of method.
// Parameters and arguments are deduced apart, so an argument may convert to the parameter's type.
template <class Result, class Adapter, class... Parameters, class... Args>
Result OnPhone(Result (Adapter::*method)(Parameters...) const, const Args&... arguments) {
  return IsPhonePlatform() ? (Adapter::Instance().*method)(arguments...) : Result();
}

// The holder is looked up at each call and not kept, so a service that appears or goes later is
// noticed.
Ref<AdService> FindAdService() {
  const NodeRef holder = GlobalManager::Instance()->AdsHolder();
  return holder ? holder->Get<AdService>() : nullptr;
}

}  // namespace

void AdsManagerScript::SetGameObjectName(const string& name) const { OnPhone(&Ads::setGameObjName, name); }
string AdsManagerScript::GetAdId(int adType) const { return OnPhone(&Ads::getAdid, adType); }
string AdsManagerScript::getTestDeviceId() const { return OnPhone(&Ads::getTestDeviceid); }

// The question goes to the current activity and not to an adapter, so `OnPhone` cannot carry it.
// The platform test comes first to keep the activity from being asked for elsewhere.
bool AdsManagerScript::getDebugMode() const {
  return IsPhonePlatform() && AndroidHelper::getObj().Call<bool>("getDebugMode");
}

bool AdsManagerScript::ShowAd(int adType) const {
  const Ref<AdService> service = FindAdService();
  return service && service->ShowAds(static_cast<AdType>(adType));
}

bool AdsManagerScript::ShowInterstitialWithLoading() const {
  const Ref<AdService> service = FindAdService();
  return service && service->ShowInterstitialWithLoading();
}

void InternalSDKManagerScript::setGameObjectNameForInternal(const string& name) const {
  OnPhone(&Internal::setGameObjectName, name);
}

void InternalSDKManagerScript::makeToast(const string& text) const { OnPhone(&Internal::makeToast, text); }
void InternalSDKManagerScript::popAlertDialog(const string& text) const {
  OnPhone(&Internal::popAlertDialog, text);
}
void InternalSDKManagerScript::rateUs() const { OnPhone(&Internal::rateUs); }
string InternalSDKManagerScript::getSDCardPath() const { return OnPhone(&Internal::getSdCardPath); }
void InternalSDKManagerScript::refreshDCIM(const string& file) const {
  OnPhone(&Internal::refreshDCIM, file);
}

void InternalSDKManagerScript::sendEmailAndFilePic(const string& subject, const string& message,
                                                   const string& file) const {
  OnPhone(&Internal::sendEmailAndFilePic, subject, message, file);
}

// The internal, share, rating and news wrappers all set their receiver on the same native object.
// `PluginManager` gives them the same name, so the order of their first use does not matter.
void ShareControllerScript::SetGameObjectNameForShare(const string& name) {
  _gameObjectName = name;
  OnPhone(&Internal::setGameObjectName, name);
}

void ShareControllerScript::ShareToEmail(const string& subject, const string& message,
                                         const string& imagePath) const {
  OnPhone(&Internal::sendEmailAndFilePic, subject, message, imagePath);
}

std::optional<string> ShareControllerScript::SaveImage(const string& album,
                                                       std::span<const std::uint8_t> bytes, int) const {
  // Off the phone this returns before the receiver is told, so neither message is sent there.
  if (!IsPhonePlatform()) return std::nullopt;
  const std::optional<string> file = Internal::Instance().saveImageToAlbum(album, bytes);
  // The name is empty until `SetGameObjectNameForShare` is called; without it there is no node to
  // tell, and only the return value gives the outcome.
  if (!_gameObjectName.empty()) {
    FindNode(_gameObjectName)
        ->SendRequired(file ? "OnSaveImageSuccessed" : "OnSaveImageFailed",
                       string(file ? "saved successfully" : "saved failed"));
  }
  return file;
}

void RuntimePermissionScript::setGameObjectName(const string& name) {
  _gameObjectName = name;
  OnPhone(&Permission::setGameObjectName, name);
}

void RuntimePermissionScript::requestRuntimePermissions(int requestCode, std::int64_t mask) const {
  OnPhone(&Permission::requestRuntimePermissions, requestCode, mask);
}

void RateToolScript::SetGameObjectNameForRT(const string& name) const {
  OnPhone(&Internal::setGameObjectName, name);
}
// The native call takes no arguments, so the id and the message are not used.
void RateToolScript::RateForID(const string&, const string&) const { OnPhone(&Internal::rateUs); }

void NewsBlastScript::SetGameObjectNameForNB(const string& name) const {
  OnPhone(&Internal::setGameObjectName, name);
}
