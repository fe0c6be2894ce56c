#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/application.h"
#include "engine/storage/temporary_folder.h"
#include "playtest/shot_writer.h"
#include "playtest/stats.h"
#include "playtest/watch.h"

struct StageOptions {
  /// With no data folder, the run gets an empty one that is removed afterwards.
  ApplicationOptions application;
  /// With none, `shot` draws but saves nothing, and the shot of a failure goes to the system's temporary
  /// folder.
  std::filesystem::path shots;
  bool stats = false;
  Watch::Options watch;
};

int FramesIn(float seconds);

/// The real game, run frame by frame without display or sound device, and watched for errors.
/// Whatever runs frames throws `PlayFailure` once the game has logged an error or missed a sound.
class Stage {
 public:
  explicit Stage(StageOptions options);
  ~Stage();

  void Start(std::string_view scene);
  void Step(int frames = 1);
  void Wait(float seconds) { Step(FramesIn(seconds)); }
  /// Runs frames until `obstacle`, which says what is still in the way, gives an empty text. Gives up after
  /// `patience` seconds, 60 unless given.
  void WaitFor(std::string_view what, const std::function<std::string()>& obstacle, float patience = 60);

  /// The time that has been played.
  float Seconds() const;

  /// Draws the game as it stands, without running a frame, into `name`.png.
  void Shot(std::string_view name);
  /// Prints where the game stands and what each routine waits for, and takes a shot.
  void ReportFailure();
  /// Closes the game, and prints the timings if they were asked for.
  void Finish();

 private:
  void RunTimedFrame();
  /// Names the frame if the pictures it decoded to draw them weigh much.
  void ReportLatePictures(std::span<const std::pair<std::string, std::size_t>> late);
  void ThrowIfFaulty() const;

  StageOptions options_;
  TemporaryFolder emptyData_;
  std::optional<Application> application_;
  ShotWriter shotWriter_;
  Stats stats_;
  GpuWork frameWork_;  // Of the frame under way, before a shot came in its midst.
  std::optional<Watch> watch_;
  int frames_ = 0;
  std::string firstError_;
};
