#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

/// A file under a content root.
struct Source {
  std::filesystem::path file;
  /// Its path from the root, behind the root's prefix: "ui/buttons.svg", "fixtures/demo.scene.yaml".
  std::filesystem::path name;
};

/// A place in a source file, for error messages.
struct Place {
  std::filesystem::path file;
  long line = 1;

  std::string ToString() const { return file.string() + ":" + std::to_string(line); }
};

/// A fault in the content. Reads "file:line: message".
struct BakeError : std::runtime_error {
  BakeError(const Place& place, const std::string& message)
      : std::runtime_error(place.ToString() + ": " + message) {}
};

/// One file to make.
struct Job {
  /// Where it is defined.
  Place place;
  /// Where it goes, from the assets folder: "pictures/ui/buttons/home.png".
  std::filesystem::path output;
  /// Everything the result depends on, including a version of the code that makes it.
  /// `produce` runs only for a key that the store has not seen.
  std::string key;
  /// Writes the result to the given file, which has the extension of `output`, and returns the tab-separated
  /// columns that follow `name` in the index. Runs on any thread. What it throws is reported at `place`.
  std::function<std::string(const std::filesystem::path&)> produce;
  /// The index that lists it, from the assets folder, and its name there. Both empty for none.
  std::filesystem::path index;
  std::string name;
};
