#pragma once

#include <array>
#include <string_view>

namespace Level4 {

/// The makeup table's three sets: the eye shadow that the doughnut's glaze earns, the lipstick, and the
/// blush.
enum class Set { EyeShadow, Lipstick, Blush };
inline constexpr std::array kSets = {Set::EyeShadow, Set::Lipstick, Set::Blush};

/// Some palettes come in a second shape, and their parts lie elsewhere in them.
enum class Shape { Plain, A, B };

/// The eye-shadow palette's shape for a glaze: A is the scalloped one, B the round one.
constexpr Shape EyeShadowShape(int index) {
  switch (index) {
    case 1:
    case 2:
    case 4:
    case 10:
    case 13:
      return Shape::A;
    case 6:
    case 7:
    case 8:
    case 9:
    case 11:
      return Shape::B;
    default:
      return Shape::Plain;
  }
}

/// The blush palette's shape for a colour: A and B are square, B with the blush lower in it.
constexpr Shape BlushShape(int index) {
  switch (index) {
    case 1:
    case 2:
    case 10:
    case 14:
    case 15:
      return Shape::A;
    case 5:
    case 6:
    case 8:
    case 11:
    case 13:
      return Shape::B;
    default:
      return Shape::Plain;
  }
}

/// Every part has this many pictures, numbered by the icon that chose it; picture 0 is "nothing chosen".
inline constexpr int kFramesPerPart = 16;

/// The picture a part shows for a saved index. An index that was never saved (-1), or that no picture has,
/// shows picture 0, so that every set on the table can be seen and eaten.
constexpr int ShownFrame(int index) { return index >= 0 && index < kFramesPerPart ? index : 0; }

/// Where the three stamped bites of a palette fall, by its shape.
struct BitePoints {
  std::array<std::string_view, 3> points;
  /// The pen's scale set just before each bite; 0 leaves it as it is.
  std::array<float, 3> brush{};
};

constexpr BitePoints EyeShadowBites(int index) {
  if (EyeShadowShape(index) == Shape::B)
    return {{"lv1yuanpaneatpic1pos1", "lv1yuanpaneatpic1pos2", "lv1yuanpaneatpic1pos3"}, {0, 0, 3}};
  return {{"lv1eatpic1pos1", "lv1eatpic1pos2", "lv1eatpic1pos3"}};
}

constexpr BitePoints BlushBites(int index) {
  switch (BlushShape(index)) {
    case Shape::A:
      return {{"lv3fangpaneatpic1pos1", "lv3fangpaneatpic1pos2", "lv3fangpaneatpic1pos3"}};
    case Shape::B:
      return {{"lv3fangpaneatpic1pos1_1", "lv3fangpaneatpic1pos2", "lv3fangpaneatpic1pos3"},
              {1.3f, 1.35f, 1.5f}};
    default:
      return {{"lv3eatpic1pos1", "lv3eatpic1pos2", "lv3eatpic1pos3"}};
  }
}

}  // namespace Level4
