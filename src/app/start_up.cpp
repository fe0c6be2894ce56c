#include "app/start_up.h"

#include <future>

#include "engine/render/picture_index.h"
#include "engine/scene/catalog.h"

namespace {

void ReadIndexes() {
  FindInCatalog(FileKind::Scene, "");
  FindInCatalog(FileKind::Template, "");
  PictureIndex();
}

}  // namespace

Window& OpenWindowWhileIndexing(const std::function<Window&()>& open) {
  // Waited for before the game goes on, as a faulty index logs, and nothing else may log meanwhile.
  std::future<void> indexing = std::async(std::launch::async, ReadIndexes);
  Window& window = open();
  indexing.get();
  return window;
}
