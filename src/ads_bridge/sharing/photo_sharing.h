#pragma once

#include <optional>
#include <string>

#include "engine/render/pixels.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

class Graphic;
class ShareControllerScript;

/// What the two photo pop-ups have in common: the photo as a PNG, its copies, and the alerts that tell how
/// saving or sharing went.
class PhotoSharing {
 public:
  static constexpr const char* kSavedText = "Saved succesfully.";

  /// Writes the photo to "screenshot.png" in the data folder, and gives the path; none with no photo or after
  /// a failure.
  std::optional<std::string> SaveToLocal() const;

  void OnShareDidSuccessed() const;
  void OnShareDidFailed() const;
  void OnImageSaveSuccessed() const;
  void OnImageSaveFailed() const;

 protected:
  explicit PhotoSharing(Component& popUp) : popUp_(popUp) {}
  ~PhotoSharing() = default;

  virtual std::string SavedText() const { return kSavedText; }

  void SubscribeToAnswers();
  void UnsubscribeFromAnswers();

  /// A white veil over the screen, which fades away.
  static void Flash(float alpha);
  /// Encodes the photo and writes the local copy.
  void KeepPhoto(const Pixels& photo);
  /// The same, of one encoded already.
  void KeepPng(Bytes png);
  /// Does nothing before there is a photo.
  void SaveToGallery(const std::string& album) const;
  /// The pop-up is open and the local copy written.
  bool CanShare() const { return popUp_.IsEnabled() && !m_tempPath.empty(); }
  static ShareControllerScript& Sharer();
  /// Disables the pop-up, shrinks its box and destroys it. A second call is ignored.
  void Dismiss(NodeRef box, Ref<Graphic> mask, Ease ease);

  Bytes m_bytes;
  /// Of the local copy; empty until that is written.
  std::string m_tempPath;

 private:
  Component& popUp_;
};
