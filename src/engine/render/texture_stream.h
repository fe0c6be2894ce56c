#pragma once

#include <future>
#include <vector>

#include "engine/render/texture.h"

/// Decodes baked pictures on other threads, if possible before they are first drawn, and keeps their memory
/// within a budget by dropping those no longer drawn. Nothing depends on it: a picture that is not ready is
/// decoded when it is drawn.
class TextureStream {
 public:
  static TextureStream& Get();

  void Add(const TexturePtr& texture);
  /// For textures about to be drawn: makes room, and decodes the missing ones side by side.
  void Prepare(std::span<const TexturePtr> textures);
  /// Decodes ahead, in the order the pictures were asked for. Called once for every frame shown.
  void Advance();

 private:
  struct Entry {
    std::weak_ptr<Texture> texture;
    bool tried = false;
  };
  struct Job {
    std::weak_ptr<Texture> texture;
    std::filesystem::path file;
    std::optional<Pixels> pixels;
  };

  static void Decode(std::span<Job> jobs);
  static void Upload(std::span<const Job> jobs);
  std::size_t BytesAhead() const;
  /// Drops stale pictures until `bytes` more fit in the budget. Tells whether they do.
  bool MakeRoom(std::size_t bytes);
  std::vector<Job> TakeNextJobs();

  std::vector<Entry> entries_;
  std::vector<Job> ahead_;
  std::future<void> decodingAhead_;
};
