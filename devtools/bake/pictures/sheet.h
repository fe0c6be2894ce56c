#pragma once

#include <deque>
#include <map>

#include "bake/pictures/xml.h"

/// A picture, a style or a child of <defs>: the unit in which drawings are put together.
struct Definition {
  XmlElement element;
  std::string markup;
  /// The definitions that it refers to.
  std::vector<const Definition*> needs;
};

/// An SVG file with its references resolved. An id is looked for in the sheet itself and then in the sheets
/// it uses. Ids are rewritten to carry their sheet's name, so that definitions from any sheets can be mixed.
class Sheet {
 public:
  struct Entry {
    std::string id;  ///< As the artist wrote it.
    const Definition* definition;
  };

  /// `used` is in order of precedence, and must outlive the sheet. Throws BakeError at the first fault.
  Sheet(std::string name, XmlDocument document, std::vector<const Sheet*> used);

  /// "ui/buttons"
  const std::string& Name() const { return name_; }
  /// What the names of its pictures begin with: its own name, unless it has a `data-prefix`.
  std::string Prefix() const { return document_.Root().Attribute("data-prefix").value_or(name_); }
  /// With `data-png`, its pictures are written as PNG too, for the system to show outside the game.
  bool AlsoAsPng() const { return document_.Root().Attribute("data-png").has_value(); }
  const std::vector<Entry>& Pictures() const { return pictures_; }
  /// Markup that draws one picture, with all the styles and only the definitions that it needs.
  std::string Drawing(const Entry& picture) const;

 private:
  struct Target {
    XmlElement element;
    const Definition* owner;
    std::string fullId;
  };

  void AddTopLevel(XmlElement element);
  const Definition& Define(XmlElement element);
  void Link(Definition& definition);
  std::string LinkUrls(std::string text, XmlElement from, Definition& definition);
  std::string Resolve(const std::string& id, bool wantsShape, XmlElement from, Definition& definition);
  void GatherStyles(std::vector<const Definition*>& styles) const;

  std::string name_;
  XmlDocument document_;
  std::vector<const Sheet*> scopes_;
  std::deque<Definition> definitions_;
  std::map<std::string, Target> targets_;
  std::vector<Entry> pictures_;
  std::vector<const Definition*> styles_;
};
