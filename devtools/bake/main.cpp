/*
 * Parses the command line, then either bakes the content into the assets folder or draws a contact
 * sheet of one SVG. Both begin by finding the sources, since a previewed sheet may use others.
 * What either throws is caught by main, which prints it and returns 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "bake/assets.h"
#include "bake/pictures/preview.h"
#include "bake/pictures/sheet_library.h"
#include "bake/plan.h"

namespace fs = std::filesystem;

namespace {

struct Options {
  std::string content = "content";
  std::string fixtures = "tests/fixtures";
  std::string out = "build/assets";
  std::string store = "build/bake-store";
  std::vector<std::string> preview;
};

void Preview(const std::vector<Source>& sources, const fs::path& sheet, const fs::path& png) {
  SheetLibrary sheets(sources);
  // The sheet is passed as a source of its own, named by its bare file name, so it need not be
  // among those found.
  WritePreview(PicturesOf(sheets.Open({sheet, sheet.filename()})), png);
}

void Run(const Options& options) {
  const std::vector<Source> sources = FindSources(options.content, options.fixtures);
  // The option takes exactly two values, so a list that is not empty has both.
  if (!options.preview.empty()) return Preview(sources, options.preview[0], options.preview[1]);
  const std::vector<Job> jobs = PlanJobs(sources);
  const int made = UpdateAssets(jobs, options.out, options.store);
  if (made > 0) fmt::print("Baked {} of {} files\n", made, jobs.size());
}

}  // namespace

int main(int argc, char** argv) try {
  Options options;
  CLI::App app("Bakes the game's content into assets. Run it from the top of the project.");
  // Options take these defaults over when they are added, so this has to come first.
  app.option_defaults()->always_capture_default();
  app.add_option("--content", options.content, "The content folder");
  app.add_option("--fixtures", options.fixtures, "Content for tests, baked under fixtures/");
  app.add_option("--out", options.out, "The assets folder");
  app.add_option("--store", options.store, "Where results are kept between runs");
  app.add_option("--preview", options.preview, "SHEET.svg OUT.png: only draw a contact sheet")->expected(2);
  CLI11_PARSE(app, argc, argv);
  Run(options);
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
