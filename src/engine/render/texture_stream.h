#pragma once

#include <future>
#include <vector>

#include "engine/render/texture.h"

/// Decodes baked pictures on another thread before they are first drawn, in the order they were asked for and
/// as far as a memory budget allows, and makes room by dropping those no longer drawn. It only saves time: a
/// picture that is not ready is decoded when it is drawn.
class TextureStream {
 public:
  static TextureStream& Get();

  void Add(const TexturePtr& texture);
  /// Called once for every frame shown in the window.
  void Advance();

 private:
  struct Job {
    std::weak_ptr<Texture> texture;
    std::filesystem::path file;
    std::optional<Pixels> pixels;
  };

  static std::vector<Job> Decode(std::vector<Job> jobs);
  void UploadDecoded();
  /// Returns the bytes still held.
  std::size_t DropStale();
  void DecodeNext(std::size_t room);

  struct Entry {
    std::weak_ptr<Texture> texture;
    bool tried = false;
  };
  std::vector<Entry> entries_;
  std::future<std::vector<Job>> decoding_;
};
