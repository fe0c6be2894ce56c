/*
 * Turns the pictures of a sheet into jobs: one for the packed file and its index row, and a second
 * for a PNG if the sheet asks for it. Each job is bound to its own copy of the picture, so it does
 * not need the sheet when it runs. Whatever changes what Produce or ProducePng makes has to show
 * in Key, or the store would hand back an old result.
 */
#include "bake/pictures/picture_jobs.h"

#include <fmt/format.h>

#include "bake/pictures/raster.h"
#include "engine/render/packed_picture.h"

namespace {

/// Raise it when the same drawing should bake differently.
constexpr int kVersion = 2;

std::string Key(const Picture& picture) {
  const Box box = picture.box.value_or(Box{});
  // The drawing goes last, since it is free text behind a fixed count of numbers.
  return fmt::format("picture {}\n{} {} {} {} {} {}\n{}", kVersion, box.x, box.y, box.width, box.height,
                     picture.scale, fmt::join(picture.slice, " "), picture.drawing);
}

std::string Produce(const Picture& picture, const std::filesystem::path& file) {
  const auto [bitmap, pivotX, pivotY] = Rasterise(picture);
  bitmap.WritePacked(file);
  std::array<double, 4> slice = picture.slice;
  // The index has borders in pixels: 12 units at scale 2 become 24.
  for (double& border : slice) border *= picture.scale;
  return fmt::format("{}\t{}\t{}\t{}\t{}\t{:d}\t{}", bitmap.Width(), bitmap.Height(), pivotX, pivotY,
                     picture.scale, bitmap.IsOpaque(), fmt::join(slice, "\t"));
}

std::string ProducePng(const Picture& picture, const std::filesystem::path& file) {
  Rasterise(picture).bitmap.WritePng(file);
  return "";
}

}  // namespace

std::vector<Job> PictureJobs(const Sheet& sheet) {
  std::vector<Job> jobs;
  for (const Picture& picture : PicturesOf(sheet)) {
    const std::string name = sheet.Prefix() + "/" + picture.id;
    jobs.push_back({.place = picture.place,
                    .output = "pictures/" + name + PackedPicture::kExtension,
                    .key = Key(picture),
                    .produce = std::bind_front(Produce, picture),
                    .index = "pictures/index.tsv",
                    .name = name});
    if (sheet.AlsoAsPng()) {
      // The suffix keeps the PNG apart from the packed result in the store. With no index, the job
      // adds no row.
      jobs.push_back({.place = picture.place,
                      .output = "pictures/" + name + ".png",
                      .key = Key(picture) + "\npng",
                      .produce = std::bind_front(ProducePng, picture)});
    }
  }
  return jobs;
}
