/*
 * Turns the entries of a sheet into pictures, adding the box, scale and slice from their `data-`
 * attributes to the drawing's markup. An attribute that is absent leaves the default of Picture,
 * while a malformed one throws at the place of the picture's element.
 */
#include "bake/pictures/picture.h"

#include <fmt/core.h>

#include <regex>
#include <sstream>

namespace {

template <size_t Count>
std::optional<std::array<double, Count>> Numbers(XmlElement element, const std::string& attribute) {
  const std::optional<std::string> text = element.Attribute(attribute);
  if (!text) return std::nullopt;
  std::istringstream in(*text);
  std::array<double, Count> numbers;
  for (double& number : numbers) in >> number;
  // Too few and too many are both faults: for four numbers, "1 2 3" fails the stream, and "1 2 3 4
  // 5" leaves a word over.
  if (std::string extra; !in || in >> extra) {
    throw BakeError(element.Where(), fmt::format("{} needs {} number(s)", attribute, Count));
  }
  return numbers;
}

Picture ReadPicture(const Sheet& sheet, const Sheet::Entry& entry) {
  const XmlElement element = entry.definition->element;
  // The id becomes part of a file path and of a tab-separated index row, so slashes and tabs are
  // refused.
  static const std::regex kName(R"(\w[\w. -]*)");
  if (!std::regex_match(entry.id, kName)) {
    throw BakeError(element.Where(), fmt::format("\"{}\" cannot name a picture", entry.id));
  }
  Picture picture = {element.Where(), entry.id, sheet.Drawing(entry)};
  if (auto box = Numbers<4>(element, "data-box"))
    picture.box = Box{(*box)[0], (*box)[1], (*box)[2], (*box)[3]};
  if (auto scale = Numbers<1>(element, "data-scale")) picture.scale = scale->front();
  if (auto slice = Numbers<4>(element, "data-slice")) picture.slice = *slice;
  return picture;
}

}  // namespace

std::vector<Picture> PicturesOf(const Sheet& sheet) {
  std::vector<Picture> pictures;
  for (const Sheet::Entry& entry : sheet.Pictures()) pictures.push_back(ReadPicture(sheet, entry));
  return pictures;
}
