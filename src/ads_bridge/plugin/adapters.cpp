/*
 * Writes image bytes to a time-stamped file in an album folder under the phone's storage path, and
 * refreshes the gallery only when the write succeeded; an empty storage path gives none.
 */
#include "ads_bridge/plugin/adapters.h"

#include <fmt/chrono.h>

#include "ads_bridge/sharing/photo_file.h"

std::optional<std::string> ZeltoInternalAdapter::saveImageToAlbum(const std::string& album,
                                                                  std::span<const std::uint8_t> bytes) const {
  const std::string storage = getSdCardPath();
  if (storage.empty()) return std::nullopt;
  const auto file = WritePhoto(
      fmt::format("{}/{}/{:%Y%m%d%H%M%S}.png", storage, album, fmt::localtime(std::time(nullptr))), bytes);
  if (file) refreshDCIM(*file);
  return file;
}
