#pragma once

#include <chrono>
#include <future>
#include <vector>

#include "engine/render/draw_state.h"

/// Decodes baked pictures on other threads before they are first drawn, with their mipmaps if they are drawn
/// shrunk, and keeps their memory within a budget by dropping those no longer drawn. Nothing depends on it: a
/// picture that is not ready is decoded when it is drawn.
class TextureStream {
 public:
  static TextureStream& Get();

  void Add(const TexturePtr& texture);
  /// Of the pictures decoded, lets those go that nothing shows now. Done as each new scene is built.
  void LetGoOfKept();
  /// Frees every picture that has not been drawn lately, nor decoded ahead lately, whatever room the budget
  /// has left: before work that needs much memory at once, such as a photograph of the screen.
  void LetGoOfStale();
  /// For what is about to be drawn: makes room, and decodes the missing pictures side by side.
  void Prepare(std::span<const DrawState> states);
  /// For what will show in a few frames, or once what covers it goes: decodes it ahead before anything else,
  /// and keeps it while the budget has room, though nothing else holds it yet.
  void Foresee(std::span<const TexturePtr> textures);
  /// Decodes ahead, in the order the pictures were asked for, and makes the mipmaps that drawing has found
  /// missing. Called once for every frame shown.
  void Advance();
  /// Decodes ahead at once as far as the budget allows. Only while a window is being drawn, and done as each
  /// new scene is built, whose first frame would otherwise decode all that it shows.
  void CatchUp();
  /// Lets what is being decoded ahead run on until `deadline`, as the rest of a frame's 60th of a second does
  /// in the game, which sleeps it out.
  void AwaitDecodingAhead(std::chrono::steady_clock::time_point deadline) const {
    if (decodingAhead_.valid()) decodingAhead_.wait_until(deadline);
  }
  /// How many pictures have been decoded on the frame that drew them, and so held it up.
  int LatePictures() const { return latePictures_; }
  /// The names and bytes of those decoded on the frame that drew them since last taken; kept from the first
  /// time they are taken.
  std::vector<std::pair<std::string, std::size_t>> TakeLateOnes() {
    isCountingLateOnes_ = true;
    return std::exchange(lateOnes_, {});
  }

 private:
  TextureStream();

  struct Entry {
    std::weak_ptr<Texture> texture;
    bool tried = false;
  };
  struct Job {
    std::weak_ptr<Texture> texture;
    std::filesystem::path file;
    std::size_t bytes = 0;
    bool withMipmaps = false;
    std::vector<Pixels> levels;  // Full size first; none if the file could not be read.
    std::vector<Rect> inkParts;
    Rect opaqueBand;
  };

  static Job JobFor(const TexturePtr& texture);
  /// Of the pictures that a frame is about to decode, waits for those already being decoded ahead.
  void TakeInWhatIsDecodingAhead(std::vector<Job>& jobs);
  static void Decode(std::span<Job> jobs);
  /// Hands the decoded pictures to OpenGL, freeing each copy as soon as OpenGL has its own.
  void Upload(std::span<Job> jobs);
  /// Frees the picture's memory, which it gets again when next drawn.
  void Drop(Texture& texture);
  bool HasWork() const;
  std::size_t BytesAhead() const;
  /// Which pictures go first when room is needed, lowest first; none below zero.
  static int DropRank(const Texture& texture);
  /// Drops stale pictures until `bytes` more fit in `budget`. Tells whether they do.
  bool MakeRoom(std::size_t bytes, std::size_t budget);
  std::vector<Job> TakeNextJobs(std::size_t most, std::size_t mostAhead);
  static std::size_t TotalBytes(std::span<const Job> jobs);
  void FinishDecodingAhead();

  std::vector<Entry> entries_;
  // Every picture decoded, so that one shown again and again, as in a pop-up, need not be decoded each time.
  // Room in the budget decides how long.
  std::vector<TexturePtr> kept_;
  std::vector<TexturePtr> foreseen_;
  std::vector<Job> ahead_;
  std::future<void> decodingAhead_;
  bool isDrawingWindow_ = false;
  long trimAfter_ = -1;  // By `Clock::Frame`.
  int latePictures_ = 0;
  std::vector<std::pair<std::string, std::size_t>> lateOnes_;
  bool isCountingLateOnes_ = false;
};
