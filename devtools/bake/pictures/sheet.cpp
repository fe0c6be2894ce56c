/*
 * Splits an SVG sheet into definitions, and puts together the markup that draws a single picture.
 * The constructor takes two passes: AddTopLevel and Define first record the elements and rename
 * their ids, then Link rewrites the references and stores the markup of each definition. The
 * passes cannot be merged, since a reference may point to something further down. Link also notes
 * which definitions refer to which, and Drawing follows these notes, through other sheets too, to
 * collect what a picture needs.
 */
#include "bake/pictures/sheet.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

namespace {

/// Whether <use> can draw it. The rest is what url() can name.
bool IsShape(XmlElement element) {
  static const std::set<std::string_view> kOthers = {
      "linearGradient", "radialGradient", "pattern", "clipPath", "mask", "filter", "marker"};
  return !kOthers.contains(element.Tag());
}

// Keeps the order of first arrival. The result tells GatherNeeds whether there is anything new to
// follow.
bool AddOnce(const Definition* definition, std::vector<const Definition*>& list) {
  if (std::ranges::find(list, definition) != list.end()) return false;
  list.push_back(definition);
  return true;
}

void GatherNeeds(const Definition& definition, std::vector<const Definition*>& list) {
  for (const Definition* need : definition.needs) {
    // A definition is listed before its own needs are followed, so definitions that refer to each
    // other do not recurse for ever.
    if (AddOnce(need, list)) GatherNeeds(*need, list);
  }
}

}  // namespace

Sheet::Sheet(std::string name, XmlDocument document, std::vector<const Sheet*> used)
    : name_(std::move(name)), document_(std::move(document)), scopes_(std::move(used)) {
  // The sheet comes first, so its own ids win over those of the sheets it uses. As the list now
  // points to this very object, a sheet must not be copied or moved once it is made.
  scopes_.insert(scopes_.begin(), this);
  for (XmlElement element : document_.Root().Children()) AddTopLevel(element);
  for (Definition& definition : definitions_) Link(definition);
}

void Sheet::AddTopLevel(XmlElement element) {
  const std::optional<std::string> id = element.Attribute("id");
  if (element.Tag() == "g" && id) {
    pictures_.push_back({*id, &Define(element)});
  } else if (element.Tag() == "defs") {
    for (XmlElement child : element.Children()) Define(child);
  } else if (element.Tag() == "style" || !IsShape(element)) {
    // Gradients, filters and the like may stand outside defs, as they draw nothing by themselves.
    Define(element);
  } else if (element.Tag() != "title" && element.Tag() != "desc") {
    throw BakeError(element.Where(),
                    fmt::format("<{}> is neither a <g> with an id nor in <defs>", element.Tag()));
  }
}

const Definition& Sheet::Define(XmlElement element) {
  // A deque leaves its elements in place as it grows, so the pointers kept in pictures, styles,
  // targets and needs stay good.
  const Definition& definition = definitions_.emplace_back(Definition{element});
  if (element.Tag() == "style") styles_.push_back(&definition);
  for (XmlElement inner : element.Subtree()) {
    const std::optional<std::string> id = inner.Attribute("id");
    if (!id) continue;
    // An id on an inner element belongs to the whole definition, so a reference to it brings in
    // all of its owner. The key is the id as written, while the full id carries the sheet: "home"
    // in "ui/buttons" becomes "ui/buttons/home". A repeated id leaves the first entry alone, and
    // the error names its line.
    const auto [target, added] = targets_.emplace(*id, Target{inner, &definition, name_ + "/" + *id});
    if (!added) {
      throw BakeError(inner.Where(), fmt::format("the id \"{}\" is already used on line {}", *id,
                                                 target->second.element.Where().line));
    }
    inner.SetAttribute("id", target->second.fullId);
  }
  return definition;
}

void Sheet::Link(Definition& definition) {
  for (XmlElement element : definition.element.Subtree()) {
    if (element.Tag() == "style") element.SetText(LinkUrls(element.Text(), element, definition));
    for (const std::string& name : element.AttributeNames()) {
      const std::string value = *element.Attribute(name);
      if (name == "href") {
        if (!value.starts_with('#')) throw BakeError(element.Where(), "an href must be \"#id\"");
        // The element that holds the href decides what it may name: a use needs a shape, a
        // gradient needs something from the other group.
        element.SetAttribute(name, "#" + Resolve(value.substr(1), IsShape(element), element, definition));
      } else if (value.find("url(#") != std::string::npos) {
        element.SetAttribute(name, LinkUrls(value, element, definition));
      }
    }
  }
  // Taken last, when the references carry full ids.
  definition.markup = definition.element.Markup();
}

std::string Sheet::LinkUrls(std::string text, XmlElement from, Definition& definition) {
  constexpr std::string_view kOpening = "url(#";
  for (size_t at = text.find(kOpening); at != std::string::npos; at = text.find(kOpening, at)) {
    at += kOpening.size();
    const size_t length = text.find(')', at) - at;
    // The position now stands at the new id, behind the opening, so the next search does not find
    // the same url() again.
    text.replace(at, length, Resolve(text.substr(at, length), false, from, definition));
  }
  return text;
}

// Passing over the wrong kind and the definition itself lets a picture "bowl" use the kit's "bowl",
// and a picture "dough" be filled with the kit's gradient "dough".
std::string Sheet::Resolve(const std::string& id, bool wantsShape, XmlElement from, Definition& definition) {
  // Only the ids of the listed sheets themselves are searched, not those of the sheets that they
  // use in turn.
  for (const Sheet* scope : scopes_) {
    const auto found = scope->targets_.find(id);
    if (found == scope->targets_.end()) continue;
    const Target& target = found->second;
    // Ids are unique within a sheet, so after a mismatch the search can go straight on to the next
    // one.
    if (IsShape(target.element) != wantsShape || target.element == definition.element) continue;
    // A reference to an element inside the same definition makes the definition a need of itself,
    // which GatherNeeds passes over because it is already listed.
    AddOnce(target.owner, definition.needs);
    return target.fullId;
  }
  throw BakeError(from.Where(),
                  fmt::format("unknown {} #{}", wantsShape ? "shape" : "paint, clip or filter", id));
}

void Sheet::GatherStyles(std::vector<const Definition*>& styles) const {
  // Runs from the last sheet to the first and then adds its own styles, since of equal CSS rules
  // the later one wins. It stops before index 0, which is this sheet and would recurse without
  // end.
  for (size_t i = scopes_.size() - 1; i > 0; --i) scopes_[i]->GatherStyles(styles);
  for (const Definition* style : styles_) AddOnce(style, styles);
}

std::string Sheet::Drawing(const Entry& picture) const {
  std::vector<const Definition*> parts;
  GatherStyles(parts);
  parts.push_back(picture.definition);
  // The loop runs over a copy, because GatherNeeds appends to the list and may move its elements.
  for (const Definition* part : std::vector(parts)) GatherNeeds(*part, parts);
  std::string markup = "<defs>";
  for (const Definition* part : parts) markup += part->markup;
  // Inside defs the picture itself draws nothing, so a use brings it onto the page.
  return markup + fmt::format("</defs><use href=\"#{}\"/>", targets_.at(picture.id).fullId);
}
