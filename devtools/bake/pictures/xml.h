#pragma once

#include <libxml/tree.h>

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "bake/job.h"

/// An element of an XmlDocument, valid as long as the document is.
class XmlElement {
 public:
  explicit XmlElement(xmlNode* node) : node_(node) {}
  bool operator==(const XmlElement&) const = default;

  std::string_view Tag() const;
  Place Where() const;
  std::vector<XmlElement> Children() const;
  /// This element and all inside it, in document order.
  std::vector<XmlElement> Subtree() const;

  std::vector<std::string> AttributeNames() const;
  std::optional<std::string> Attribute(const std::string& name) const;
  void SetAttribute(const std::string& name, const std::string& value) const;
  std::string Text() const;
  void SetText(const std::string& text) const;
  std::string Markup() const;

 private:
  xmlNode* node_;
};

class XmlDocument {
 public:
  /// Throws BakeError at the first fault in the file.
  explicit XmlDocument(const std::filesystem::path& file);

  XmlElement Root() const { return XmlElement(xmlDocGetRootElement(document_.get())); }

 private:
  std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document_;
};
