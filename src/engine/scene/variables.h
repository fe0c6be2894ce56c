#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/data.h"

/// The `$names` of a scene file, set by `for`, `with` and `defaults`.
class Variables {
 public:
  /// These variables and the members of a map, which win.
  Variables With(const Data* map) const;
  /// These variables and the members of a map that are not yet set.
  Variables WithDefaults(const Data* map) const;
  /// One set of variables for each turn of a `for`.
  std::vector<Variables> Turns(const Data& loop) const;

  /// A value that is just `$name` becomes the variable's value, of whatever shape; `$name` and `$(name)`
  /// inside a text or key become its text.
  Data Fill(const Data& data) const;
  std::string FillText(const std::string& text, const Data& place) const;

 private:
  const Data& Value(const std::string& name, const Data& place) const;

  std::map<std::string, Data> values_;
};
