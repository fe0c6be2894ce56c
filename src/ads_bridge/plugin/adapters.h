/*
 * Forwards typed calls by method name to the native service objects that `AndroidHelper` finds.
 * The adapters keep no state of their own, which is why their methods are const and one shared
 * instance of each is enough. Callers must check the platform before calling, as `OnPhone` in the
 * wrappers does.
 */
#pragma once

// One adapter for each service of the native library. They know its method names, and test no platform.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "ads_bridge/plugin/android_helper.h"

// A class passes itself as `Adapter`, so each gets its own `Instance` and its own static object,
// built at the first call.
template <class Adapter>
struct SharedAdapter {
  static Adapter& Instance() {
    static Adapter adapter;
    return adapter;
  }
};

class ZeltoInternalAdapter : public SharedAdapter<ZeltoInternalAdapter> {
 public:
  void setGameObjectName(const std::string& name) const { Native().Call("setGameObjectName", name); }
  void makeToast(const std::string& text) const { Native().Call("makeToast", text); }
  void popAlertDialog(const std::string& text) const { Native().Call("popAlertDialog", text); }
  void rateUs() const { Native().Call("rateUs"); }
  std::string getSdCardPath() const { return Native().Call<std::string>("getSdCardPath"); }
  void refreshDCIM(const std::string& file) const { Native().Call("refreshDCIM", file); }
  void sendEmailAndFilePic(const std::string& subject, const std::string& message,
                           const std::string& file) const {
    Native().Call("sendEmailAndFilePic", subject, message, file);
  }
  /// Gives the new file, which is named after the local time to the second; none when it was not written.
  std::optional<std::string> saveImageToAlbum(const std::string& album,
                                              std::span<const std::uint8_t> bytes) const;

 private:
  // The object is fetched at each call and not in a constructor, so making the adapter does not
  // touch the native library.
  static const NativeObject& Native() { return AndroidHelper::getInternalAndroidObject(); }
};

class ZeltoAdsPlexaAdapter : public SharedAdapter<ZeltoAdsPlexaAdapter> {
 public:
  // This service takes its receiver through `setGameObjName`, where the other two use
  // `setGameObjectName`.
  void setGameObjName(const std::string& name) const { Native().Call("setGameObjName", name); }
  std::string getAdid(int adType) const { return Native().Call<std::string>("getAdid", adType); }
  std::string getTestDeviceid() const { return Native().Call<std::string>("getTestDeviceid"); }

 private:
  static const NativeObject& Native() { return AndroidHelper::getAdsManagerAndroidObject(); }
};

class ZeltoPermissionAdapter : public SharedAdapter<ZeltoPermissionAdapter> {
 public:
  void setGameObjectName(const std::string& name) const { Native().Call("setGameObjectName", name); }
  void requestRuntimePermissions(int requestCode, std::int64_t mask) const {
    // The text is the library's name for the method and differs from the one here; renaming the
    // C++ method must leave it alone.
    Native().Call("requestRuntimePermissionsForPlexa3D", requestCode, mask);
  }

 private:
  static const NativeObject& Native() { return AndroidHelper::getPermissionManagerAndroidObject(); }
};

// The game asks nothing of these two services.
class ZeltoAnalyticsAdapter : public SharedAdapter<ZeltoAnalyticsAdapter> {};
class ZeltoMoreGamesAdapter : public SharedAdapter<ZeltoMoreGamesAdapter> {};
