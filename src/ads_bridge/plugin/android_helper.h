#pragma once

#include "device/native_library.h"

/// Finds the objects of the native library. Those of the services are looked up once and kept.
class AndroidHelper {
 public:
  static const NativeObject& getInternalAndroidObject();
  static const NativeObject& getAdsManagerAndroidObject();
  static const NativeObject& getAnalyticsManagerAndroidObject();
  static const NativeObject& getPermissionManagerAndroidObject();
  /// The library has no such service.
  static const NativeObject* getMoregamesManagerAndroidObject() { return nullptr; }
  /// The current activity.
  static const NativeObject& getObj() { return CurrentNativeActivity(); }
};
