/*
 * Opens sheets on demand and keeps them, so that a sheet used by several others is read once. Open
 * first opens the sheets that a sheet uses, through OpenUsed, and only then builds the sheet
 * itself. An empty entry marks one still in progress, which is how a circle is noticed.
 */
#include "bake/pictures/sheet_library.h"

#include <sstream>

namespace {

const std::string kKit = "kit/kit";

}  // namespace

SheetLibrary::SheetLibrary(const std::vector<Source>& sources) {
  for (const Source& source : sources) sources_.emplace(source.name, source);
}

const Sheet& SheetLibrary::Open(const Source& source) {
  const std::string name = std::filesystem::path(source.name).replace_extension();
  // Makes the empty entry. A map does not move its elements, so the reference stays good while
  // nested calls add more.
  std::unique_ptr<Sheet>& sheet = sheets_[name];
  if (sheet) return *sheet;

  XmlDocument document(source.file);
  const Place place = document.Root().Where();
  std::vector<const Sheet*> used;
  std::istringstream names(document.Root().Attribute("data-uses").value_or(""));
  for (std::string other; names >> other;) used.push_back(&OpenUsed(other, place));
  // The kit goes last, so sheets named in `data-uses` take precedence over it.
  if (name != kKit) used.push_back(&OpenUsed(kKit, place));
  sheet = std::make_unique<Sheet>(name, std::move(document), std::move(used));
  return *sheet;
}

const Sheet& SheetLibrary::OpenUsed(const std::string& name, const Place& from) {
  const auto source = sources_.find(name + ".svg");
  if (source == sources_.end()) throw BakeError(from, "unknown sheet " + name);
  // Asks for the entry first, as indexing alone would create an empty one.
  if (sheets_.contains(name) && !sheets_[name])
    throw BakeError(from, "this sheet and " + name + " use each other");
  return Open(source->second);
}
