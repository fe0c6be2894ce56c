#pragma once

class AudioClip;

/// Names a voice to the mixer. Zero is none.
using VoiceId = unsigned;

/// One playing of a clip on the speaker, from construction to destruction. Silent if no speaker is open.
class Voice {
 public:
  Voice(const AudioClip& clip, bool loops, float volume);
  Voice(const Voice&) = delete;
  ~Voice();

  bool Loops() const { return loops_; }
  void SetVolume(float volume);
  void SetPaused(bool paused);
  /// A voice that does not loop will play to its end, even after this object has gone.
  void LetFinish();

 private:
  VoiceId id_;
  bool loops_;
  float volume_;
};
