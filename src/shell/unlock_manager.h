#pragma once

#include <string>

/// The saved progress counters. Every change is written to disk at once.
class UnlockManager {
 public:
  static UnlockManager& Instance();

  /// The number of the map button chosen last.
  static inline int currentLv = 1;
  /// Where to get the game, for the texts of shared pictures; empty while there is no such place.
  static inline const std::string downloadLink;

  /// Reads `currentLv`.
  void Init();
  void SaveCurrentlv();

  /// The highest level reached.
  int GetUnlockRoleIndex() const;
  /// Only ever upwards.
  void SetUnlockRoleIndex(int value);
  /// Back to level 1. The saved "CurrentLv" keeps the last choice until the map saves another.
  void ResetUnlockRoleIndex();
  /// Forgets what every level made and chose, as well as the level reached; keeps the sound switch, the
  /// answers to the rating and privacy questions, and the play counts.
  void ResetAllProgress();

  /// Whether the player has chosen to rate the game.
  bool GetRateused() const;
  void SaveRateused();

  int GetLvCompleteCount() const;
  /// Counts one more completed level.
  void SaveLvCompleteCount();
  void ResetLvCompleteCount();
};
