/*
 * Small helpers that cut strings, change one coordinate of a node, copy a render texture and delay
 * a call. The string functions search first and let Splits judge the place found; the six position
 * setters pass an axis number, 0 to 2 for x to z, to one of two shared helpers.
 */
#include "shell/utilities/game_utils.h"

#include <cctype>

#include "engine/render/render_texture.h"

namespace {

// An empty separator needs its own test, because `find` reports it at 0 but `rfind` at the end of
// the text.
bool Splits(std::string_view separator, size_t at) {
  return !separator.empty() && at != 0 && at != std::string_view::npos;
}

// Reads the whole position and writes it back, so the other two coordinates stay as they were.
// Returning the node allows calls to be nested.
NodeRef SetWorldAxis(NodeRef node, int axis, float value) {
  Vec3 position = node->Position();
  position[axis] = value;
  node->SetPosition(position);
  return node;
}

NodeRef SetLocalAxis(NodeRef node, int axis, float value) {
  Vec3 position = node->LocalPosition();
  position[axis] = value;
  node->SetLocalPosition(position);
  return node;
}

}  // namespace

namespace GameUtils {

// For "a_b_c" and "_", the first separator is at 1, which gives "a", or "a_" with the separator
// included.
std::string StringExtensions::FormerPart(std::string_view str, std::string_view separator,
                                         bool includeSeparator) {
  const size_t at = str.find(separator);
  if (!Splits(separator, at)) return {};
  return std::string(str.substr(0, includeSeparator ? at + separator.size() : at));
}

// For "a_b_c" and "_", the last separator is at 3, which gives "c", or "_c" with the separator
// included.
std::string StringExtensions::LatterPart(std::string_view str, std::string_view separator,
                                         bool includeSeparator) {
  const size_t at = str.rfind(separator);
  if (!Splits(separator, at)) return {};
  return std::string(str.substr(includeSeparator ? at : at + separator.size()));
}

// The cast is needed because `std::toupper` is undefined for negative values, which a plain char
// can hold for bytes outside ASCII.
std::string StringExtensions::FirstCharToUpper(std::string input) {
  if (!input.empty()) input[0] = std::toupper(static_cast<unsigned char>(input[0]));
  return input;
}

std::string StringExtensions::FirstCharToLower(std::string input) {
  if (!input.empty()) input[0] = std::tolower(static_cast<unsigned char>(input[0]));
  return input;
}

TexturePtr Texture2DExtensions::ToTexture2D(const RenderTexture& source) {
  return Texture::FromPixels(source.ReadPixels());
}

NodeRef TransformExtensions::SetPositionX(NodeRef node, float x) { return SetWorldAxis(node, 0, x); }
NodeRef TransformExtensions::SetPositionY(NodeRef node, float y) { return SetWorldAxis(node, 1, y); }
NodeRef TransformExtensions::SetPositionZ(NodeRef node, float z) { return SetWorldAxis(node, 2, z); }
NodeRef TransformExtensions::SetLocalPositionX(NodeRef node, float x) { return SetLocalAxis(node, 0, x); }
NodeRef TransformExtensions::SetLocalPositionY(NodeRef node, float y) { return SetLocalAxis(node, 1, y); }
NodeRef TransformExtensions::SetLocalPositionZ(NodeRef node, float z) { return SetLocalAxis(node, 2, z); }

Routine Util::DelayCall(float dt, Action callBack) {
  co_await Seconds(dt);
  callBack();
}

}  // namespace GameUtils
