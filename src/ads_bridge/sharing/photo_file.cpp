/*
 * Folds an empty photo and a failed `ReplaceFile` into the same empty result, so a caller has one
 * value to test.
 */
#include "ads_bridge/sharing/photo_file.h"

#include "engine/core/log.h"
#include "engine/storage/replace_file.h"

std::optional<std::string> WritePhoto(const std::string& file, std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return std::nullopt;
  const std::error_code error =
      ReplaceFile(file, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
  if (!error) return file;
  LogWarning("Cannot write " + file + ": " + error.message());
  return std::nullopt;
}
