#pragma once

#include <gmock/gmock.h>

#include <cstdlib>

#include "bake/assets.h"
#include "bake/files.h"
#include "bake/plan.h"

/// A scratch project with an empty kit.
class BakeFixture : public testing::Test {
 protected:
  BakeFixture() { Sheet("kit/kit", ""); }
  ~BakeFixture() override { std::filesystem::remove_all(root); }

  /// The body starts on line 2.
  void Sheet(const std::string& name, const std::string& body, const std::string& uses = "") {
    WriteFile(content / (name + ".svg"),
              "<svg xmlns='http://www.w3.org/2000/svg' data-uses='" + uses + "'>\n" + body + "\n</svg>");
  }

  /// Returns how many results had to be made.
  int Bake() {
    return UpdateAssets(PlanJobs(FindSources(content, root / "fixtures")), assets, root / "store");
  }

  /// The message with which the bake fails.
  std::string Fault() try {
    Bake();
    return "no fault";
  } catch (const BakeError& error) {
    return error.what();
  }

  static std::filesystem::path NewFolder() { return mkdtemp((testing::TempDir() + "bake-XXXXXX").data()); }

  const std::filesystem::path root = NewFolder();
  const std::filesystem::path content = root / "content";
  const std::filesystem::path assets = root / "assets";
};
