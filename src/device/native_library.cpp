/*
 * Stands in for the phone's native library with tables of methods looked up by name. A caller gets
 * an object by class and field, first gives it the name of a receiving node, and then makes
 * requests. Requests with an outcome reply through Answer, which posts a message to that node. The
 * receiver names are shared by the whole program, so the last name set is the one that counts.
 */
#include "device/native_library.h"

#include "device/desktop.h"
#include "device/device_loop.h"
#include "device/device_settings.h"
#include "device/gallery.h"
#include "device/notice.h"
#include "engine/core/run_state.h"
#include "engine/scene/scene.h"

namespace {

using std::string;

// The names of the nodes that answers go to.
string internalReceiver;
string permissionReceiver;

// The lambda copies the name and texts, so a receiver renamed after this call does not redirect
// the answer. The node is looked up only when the action runs; if it is gone by then, the answer
// is dropped.
void Answer(const string& receiver, const string& message, const string& text = "") {
  PostToMainLoop(Unowned([=] {
    if (const NodeRef node = FindNode(receiver)) node->SendRequired(message, text);
  }));
}

// The receiver's name is read when sharing ends, not when it begins.
void SendPicture(string subject, string message, string picture) {
  SharePicture(subject, message, picture, Unowned([](bool shared) {
                 Answer(internalReceiver, shared ? "OnShareSuccessed" : "OnShareFailed");
               }));
}

/// The gallery is all that there is to ask for.
void RequestPermissions(int requestCode, std::int64_t /*mask*/) {
  Answer(permissionReceiver, CanWriteGallery() ? "onPermissionGranted" : "onPermissionDenied",
         std::to_string(requestCode));
}

// The methods take their texts by value because Call deduces its argument types by value and needs
// an exact match. A method declared with a const reference would not be found by such a call, nor
// is one found when a bare literal is passed for a string.
NativeObject InternalInterface() {
  return NativeObject()
      .Define("setGameObjectName", [](string name) { internalReceiver = name; })
      .Define("makeToast", [](string words) { ShowNotice(words); })
      .Define("popAlertDialog", [](string words) { ShowNotice(words); })
      .Define("rateUs", [] { ShowNotice("Thank you! There is no store here to rate the game in."); })
      .Define("getSdCardPath", [] { return GalleryFolder().string(); })
      // A folder needs no rescan.
      .Define("refreshDCIM", [](string /*file*/) {})
      .Define("sendEmailAndFilePic", SendPicture);
}

NativeObject AdIdSource() {
  return NativeObject()
      .Define("setGameObjName", [](string /*receiver*/) {})
      .Define("getAdid", [](int kind) { return Device().adIds[kind]; })
      .Define("getTestDeviceid", [] { return string(); });
}

// The request takes an int and a 64-bit mask. A mask passed as a plain int makes another
// signature, and Call throws.
NativeObject PermissionHelper() {
  return NativeObject()
      .Define("setGameObjectName", [](string name) { permissionReceiver = name; })
      .Define("requestRuntimePermissionsForPlexa3D", RequestPermissions);
}

}  // namespace

const NativeObject& NativeStaticField(const string& className, const string& field) {
  // Built once, at the first call, and never changed, so the references handed out stay valid. An
  // object without methods can still be fetched, but any Call on it throws.
  static const std::map<string, NativeObject> objects = {
      {"com.common.android.InternalInterfaceManager.instance", InternalInterface()},
      {"com.common.ads.AdsManager.instance", AdIdSource()},
      {"com.common.android.analyticscenter.AnalyticsManager.instance", NativeObject()},
      {"com.common.android.permission.PermissionHelper.instance", PermissionHelper()},
      {"com.common.android.LaunchActivity.actInstance", NativeObject().Define("plexaIsReady", [] {})},
  };
  // For example, "com.common.ads.AdsManager" and "instance" are looked up as
  // "com.common.ads.AdsManager.instance".
  const auto found = objects.find(className + "." + field);
  // The platform is checked on every call, so a change of the setting takes effect even after the
  // objects are built.
  if (found == objects.end() || !IsPhonePlatform()) throw GameError("there is no native " + className);
  return found->second;
}

const NativeObject& CurrentNativeActivity() {
  static const NativeObject activity =
      NativeObject().Define("getDebugMode", IsDebugRun).Define("quitGame", RequestQuit);
  return activity;
}
