#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/math.h"

/// A value of a YAML file that remembers where it was written. Every complaint is a `GameError` with file and
/// line.
struct Data {
  enum class Kind { Null, Scalar, List, Map };

  Kind kind = Kind::Null;
  std::string key;          ///< Set on the members of a map.
  std::string text;         ///< A scalar's value.
  std::vector<Data> items;  ///< The members of a list or map, in written order.
  std::shared_ptr<const std::string> file;
  int line = 0;

  static Data Parse(const std::string& yaml, const std::string& fileName);
  /// Reads a file of the assets folder: "character/girl_clips.yaml".
  static Data Load(const std::string& assetPath);

  bool IsNull() const { return kind == Kind::Null; }
  bool IsScalar() const { return kind == Kind::Scalar; }
  bool IsList() const { return kind == Kind::List; }
  bool IsMap() const { return kind == Kind::Map; }

  const std::string& Text() const;
  /// The members of a map; none for an empty value.
  std::span<const Data> Members() const;
  /// The members of a list. Any other value counts as a list of one, an empty value as a list of none.
  std::span<const Data> Elements() const;
  /// A map's member, or null.
  const Data* Find(std::string_view name) const;
  const Data& Require(std::string_view name) const;
  void AllowOnly(std::initializer_list<std::string_view> keys) const;

  /// A scalar that counts as written in the same place.
  Data WithText(std::string scalar) const;
  [[noreturn]] void Fail(std::string_view message) const;

  template <class T>
  T As() const {
    T value{};
    Read(*this, value);
    return value;
  }
};

// A type can be set from data once it has a `Read` overload. Declare yours beside the type.
void Read(const Data& data, bool& value);
void Read(const Data& data, int& value);
void Read(const Data& data, float& value);
void Read(const Data& data, std::string& value);
/// `[x, y]`, or one number for both.
void Read(const Data& data, Vec2& value);
/// `[x, y, z]` or `[x, y]`.
void Read(const Data& data, Vec3& value);
/// `"#rrggbb"`, `"#rrggbbaa"`, `[r, g, b]` or `[r, g, b, a]`.
void Read(const Data& data, Color& value);
/// `[x, y, width, height]`, from the lower left corner.
void Read(const Data& data, Rect& value);

template <class T>
void Read(const Data& data, std::optional<T>& value) {
  value = data.IsNull() ? std::nullopt : std::optional(data.As<T>());
}

template <class T>
void Read(const Data& data, std::vector<T>& list) {
  list.clear();
  for (const Data& element : data.Elements()) list.push_back(element.As<T>());
}

/// The body of an enumeration's `Read`: `ReadEnum(data, value, {{"Point", Shape::Point}, ...})`.
template <class E>
void ReadEnum(const Data& data, E& value, std::initializer_list<std::pair<std::string_view, E>> names) {
  std::string known;
  for (const auto& [name, member] : names) {
    if (name == data.Text()) return void(value = member);
    known.append(" ").append(name);
  }
  data.Fail("\"" + data.text + "\" is none of:" + known);
}
