#pragma once

/// What the levels and the map hand to one another. It lasts for the whole run, and only a reset of the
/// progress clears it. Whoever sets a value that has a saved key writes the key too.
struct CrossLevelState {
  /// Back to a first start: nothing made, chosen or reached. This run's counts stay.
  static void ForgetProgress();

  /// Returns to the map since the map last asked for a rating.
  static inline int FnishiLvs = 0;

  // Which cosmetic sets have been made. Saved as 1 under "bool_isLv1_istrue" and so on.
  static inline bool isLv1 = false;
  static inline bool isLv2 = false;
  static inline bool isLv3 = false;

  // The icons chosen for the sets. Saved under "Int_" and the field's name.
  static inline int Lv1ColorIndex = 0;
  static inline int Lv1BrushIndex = 0;
  static inline int Lv2LipstickIndex = 0;
  static inline int Lv2CakeIndex = 0;
  static inline int Lv2LipglazeIndex = 0;
  static inline int Lv3BrushIndex = 0;
  static inline int Lv3PlateIndex = 0;
  static inline int Lv3BlusheIndex = 0;

  /// An oven level's eating was reached. Saved as 0 under "bool_isOvenLevel_isfalse".
  static inline bool isOvenLevel = false;
  /// Level 4 was finished. Saved as 1 under "bool_isFnishilv4_istrue".
  static inline bool isFnishilv4 = false;
  /// The eating of Level 5, 6 or 7 was reached.
  static inline bool isThreeLevel = false;
  /// Which cosmetic set Level 4 shows.
  static inline int isSbLevel = 0;

  // A set's level is being played again.
  static inline bool islv1Agin = false;
  static inline bool islv2Agin = false;
  static inline bool islv3Agin = false;

  static inline int Lv1SprinkleIndex = 0;

  // Whether falling pieces are being caught, and how many have been.
  static inline bool jiekeliing = false;
  static inline int keliIndex = 0;

  /// A makeup button has been pressed.
  static inline bool isOnBtns = false;
};
