#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

/// The saved key-value store. A key holds one value; a getter of another type gives its fallback.
/// Changes reach the disk on `Save`, which the app also calls when the window loses focus and on exit, and
/// the app waits for the last of them as it closes.
class Preferences {
 public:
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = "");
  /// The value as text, whatever its type.
  static std::optional<std::string> GetAsText(std::string_view key);

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  /// Deletes every key but those named.
  static void DeleteAllExcept(std::initializer_list<std::string_view> kept);

  /// Writes the file beside the frames if anything changed, each save with every value. A write that fails
  /// leaves the old file whole; it is logged by the next `Save` or `Flush`, and the next save tries again.
  static void Save();
  /// Waits until every save asked so far is on disk, and logs those that failed. False if one did.
  static bool Flush();

  /// Waits for the saves asked, forgets all values, reads `file` and saves there from now on. A missing file
  /// is an empty store. A damaged one keeps its sound entries, which are saved again at once, and is itself
  /// set aside as `<file>.damaged-N`, never overwritten; the warning names the lines that were dropped.
  static void Open(const std::filesystem::path& file);
  /// Waits for the saves asked, then forgets all values and the file, without saving. Until `Open`, the store
  /// lives in memory alone.
  static void Reset();
};
