#pragma once

// The services that `PluginManager` hands out. What would call the native library does so only on a phone
// platform; elsewhere it does nothing and gives an empty value.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

class AdsManagerScript {
 public:
  void SetGameObjectName(const std::string& name) const;
  /// The comma-separated ids of an `AdType`.
  std::string GetAdId(int adType) const;
  std::string getTestDeviceId() const;
  bool getDebugMode() const;

  // These two ask the ad service that `GlobalManager` knows of, and answer false when there is none.
  bool ShowAd(int adType) const;
  bool ShowInterstitialWithLoading() const;
};

class InternalSDKManagerScript {
 public:
  void setGameObjectNameForInternal(const std::string& name) const;
  void makeToast(const std::string& text) const;
  void popAlertDialog(const std::string& text) const;
  void rateUs() const;
  /// The folder that holds the gallery's albums.
  std::string getSDCardPath() const;
  /// Has the gallery list a new file.
  void refreshDCIM(const std::string& file) const;
  void sendEmailAndFilePic(const std::string& subject, const std::string& message,
                           const std::string& file) const;
};

/// The outcome of a share comes later, as `PluginManager::OnShareDidSuccessed` or `OnShareDidFailed`.
class ShareControllerScript {
 public:
  void SetGameObjectNameForShare(const std::string& name);
  void ShareToEmail(const std::string& subject, const std::string& message,
                    const std::string& imagePath) const;
  void ShareToFacebook(const std::string& message, const std::string& imagePath) const {
    ShareToAll(message, imagePath);
  }
  void ShareToTwitter(const std::string& message, const std::string& imagePath) const {
    ShareToAll(message, imagePath);
  }
  void ShareToInstagram(const std::string& message, const std::string& imagePath) const {
    ShareToAll(message, imagePath);
  }
  void ShareToAll(const std::string& message, const std::string& imagePath) const {
    ShareToEmail("", message, imagePath);
  }
  /// Writes all of the bytes to the gallery and gives the file, or none. The facade hears the outcome at
  /// once.
  std::optional<std::string> SaveImage(const std::string& album, std::span<const std::uint8_t> bytes,
                                       int length) const;

 private:
  std::string _gameObjectName;
};

class RuntimePermissionScript {
 public:
  void setGameObjectName(const std::string& name);
  void requestRuntimePermissions(int requestCode, std::int64_t mask) const;

 private:
  std::string _gameObjectName;
};

class RateToolScript {
 public:
  void SetGameObjectNameForRT(const std::string& name) const;
  void RateForID(const std::string& id, const std::string& message) const;
  /// The native library has no way to tell.
  bool HasRated() const { return false; }
};

class NewsBlastScript {
 public:
  void SetGameObjectNameForNB(const std::string& name) const;
};

/// The game reports nothing.
class AnalyticsSDKScript {};

/// There is no native more-games page, on any platform.
class MoreGameManagerScript {
 public:
  std::string getButtonImagePath() const { return {}; }
  std::string getDefaultAppIconPath() const { return {}; }
  std::string getFirstAppIconPath() const { return {}; }
  std::string getSmallButtonImagePath() const { return {}; }
  std::vector<std::string> getIconsPath() const { return {}; }
  void refresh() const {}
  void show(int /*animation*/) const {}
  void setGameObjectNameForMGM(const std::string& /*name*/) const {}
};
