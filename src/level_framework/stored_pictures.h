#pragma once

#include <future>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/picture.h"

/// The pictures that a level stores in the preferences, as the Base64 text of a PNG file. Cutting one out and
/// encoding it takes milliseconds, so a picture foreseen is taken on a thread beside the frames. A picture
/// taken stays as pixels too, so that reading it back from its text a moment later need not decode it.
class StoredPictures {
 public:
  /// A picture cut out of its texture, and as the text to store.
  struct Taken {
    Pixels pixels;
    std::string text;
  };

  /// Starts taking the picture beside the frames, unless it is taken or being taken already.
  void Foresee(const Picture& picture);
  /// The picture taken: as foreseen, waiting for what is left of it, or else taken now.
  const Taken& Take(const Picture& picture);
  /// The pixels of a picture taken here whose text this is; none for any other text.
  const Pixels* PixelsOf(std::string_view text) const;

 private:
  struct Entry {
    TexturePtr texture;
    Rect rect;
    std::shared_future<Taken> taken;
    bool isTaken = false;  // `Take` has had it, so that its text may be in the preferences.
  };

  Entry* Find(const Picture& picture);

  std::vector<Entry> entries_;
};
