#pragma once

#include <filesystem>
#include <string>
#include <string_view>

struct Data;

/// A baked sound, or none. Only its name and length: the file is read when it is played.
class AudioClip {
 public:
  /// By path, such as "vocal/4". None if there is no such sound; nothing is logged, but a play script fails.
  /// A scene may have its own sound of a path: "level2/vocal/4" is heard for "vocal/4" while "Level2" is
  /// loaded.
  static AudioClip Find(std::string_view path);

  explicit operator bool() const { return !path_.empty(); }
  bool operator==(const AudioClip&) const = default;

  const std::string& Path() const { return path_; }
  /// The last part of the path.
  std::string Name() const { return path_.substr(path_.rfind('/') + 1); }
  /// In seconds.
  float Length() const { return length_; }
  std::filesystem::path File() const;

 private:
  std::string path_;
  std::string file_;  ///< The scene's own sound, or the path.
  float length_ = 0;
};

/// A sound's path. An unknown one is an error; an empty value is none.
void Read(const Data& data, AudioClip& clip);
