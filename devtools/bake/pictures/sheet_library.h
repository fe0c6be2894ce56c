#pragma once

#include "bake/pictures/sheet.h"

/// Opens each sheet once, after the kit and the sheets that its `data-uses` names.
class SheetLibrary {
 public:
  explicit SheetLibrary(const std::vector<Source>& sources);

  /// Throws BakeError at the first fault in the sheet or in one it uses.
  const Sheet& Open(const Source& source);

 private:
  const Sheet& OpenUsed(const std::string& name, const Place& from);

  std::map<std::filesystem::path, Source> sources_;
  /// None while the sheet is being opened.
  std::map<std::string, std::unique_ptr<Sheet>> sheets_;
};
