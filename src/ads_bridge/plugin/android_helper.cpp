/*
 * Reaches each native service through the static `instance` field of its class, using one lookup
 * that the getters share.
 */
#include "ads_bridge/plugin/android_helper.h"

namespace {

const NativeObject& Service(const std::string& className) {
  static std::map<std::string, const NativeObject*> kept;
  // This is a reference into the map, so the assignment below fills the kept entry; later calls
  // find it and skip the lookup.
  const NativeObject*& service = kept[className];
  if (!service) service = &NativeStaticField(className, "instance");
  return *service;
}

}  // namespace

const NativeObject& AndroidHelper::getInternalAndroidObject() {
  return Service("com.common.android.InternalInterfaceManager");
}

const NativeObject& AndroidHelper::getAdsManagerAndroidObject() {
  return Service("com.common.ads.AdsManager");
}

const NativeObject& AndroidHelper::getAnalyticsManagerAndroidObject() {
  return Service("com.common.android.analyticscenter.AnalyticsManager");
}

const NativeObject& AndroidHelper::getPermissionManagerAndroidObject() {
  return Service("com.common.android.permission.PermissionHelper");
}
