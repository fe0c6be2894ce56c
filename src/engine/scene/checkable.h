#pragma once

#include <string>

/// Mixed into a component whose fields can each be sound and yet not fit one another or the node.
class Checkable {
 public:
  /// Asked once all fields of a scene or template are set. Anything but an empty text fails the load.
  virtual std::string FindFault() const = 0;

 protected:
  ~Checkable() = default;
};
