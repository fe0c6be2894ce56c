/*
 * Parses an XML file into a libxml2 tree and gives out light handles to its elements. The document
 * owns the tree, while an element is just a pointer into it, so copies of an element see each
 * other's edits and none may be used once the document is gone. This is also why the setters can
 * be const: they change the tree, not the handle.
 */
#include "bake/pictures/xml.h"

#include <libxml/parser.h>

#include "bake/files.h"

namespace {

const char* Chars(const xmlChar* text) { return reinterpret_cast<const char*>(text); }
const xmlChar* XmlChars(const std::string& text) { return reinterpret_cast<const xmlChar*>(text.c_str()); }

std::string Take(xmlChar* text) {
  const std::unique_ptr<xmlChar, xmlFreeFunc> owned(text, xmlFree);
  return text ? Chars(text) : "";
}

// libxml2 calls this for each problem it meets. Warnings are passed over, and so is every error
// after the first. The message is cut at its first line break, as libxml2 ends its messages with
// one.
void KeepFirstError(void* firstError, xmlError* error) {
  auto& first = *static_cast<std::optional<BakeError>*>(firstError);
  if (first || error->level < XML_ERR_ERROR) return;
  const std::string message = error->message;
  first.emplace(Place{error->file ? error->file : "", error->line}, message.substr(0, message.find('\n')));
}

}  // namespace

std::string_view XmlElement::Tag() const { return Chars(node_->name); }

Place XmlElement::Where() const { return {Chars(node_->doc->URL), xmlGetLineNo(node_)}; }

std::vector<XmlElement> XmlElement::Children() const {
  std::vector<XmlElement> children;
  for (xmlNode* child = xmlFirstElementChild(node_); child; child = xmlNextElementSibling(child)) {
    children.emplace_back(child);
  }
  return children;
}

std::vector<XmlElement> XmlElement::Subtree() const {
  std::vector<XmlElement> all = {*this};
  for (XmlElement child : Children()) {
    for (XmlElement inner : child.Subtree()) all.push_back(inner);
  }
  return all;
}

std::vector<std::string> XmlElement::AttributeNames() const {
  std::vector<std::string> names;
  for (xmlAttr* each = node_->properties; each; each = each->next) names.push_back(Chars(each->name));
  return names;
}

std::optional<std::string> XmlElement::Attribute(const std::string& name) const {
  xmlChar* value = xmlGetProp(node_, XmlChars(name));
  return value ? std::optional(Take(value)) : std::nullopt;
}

void XmlElement::SetAttribute(const std::string& name, const std::string& value) const {
  xmlSetProp(node_, XmlChars(name), XmlChars(value));
}

std::string XmlElement::Text() const { return Take(xmlNodeGetContent(node_)); }

void XmlElement::SetText(const std::string& text) const {
  // xmlNodeSetContent would interpret entity references in its text, so it is used just to empty
  // the node. xmlNodeAddContent takes text such as "a & b" literally.
  xmlNodeSetContent(node_, nullptr);
  xmlNodeAddContent(node_, XmlChars(text));
}

std::string XmlElement::Markup() const {
  const std::unique_ptr<xmlBuffer, decltype(&xmlBufferFree)> buffer(xmlBufferCreate(), xmlBufferFree);
  xmlNodeDump(buffer.get(), node_->doc, node_, 0, 0);
  return Chars(xmlBufferContent(buffer.get()));
}

XmlDocument::XmlDocument(const std::filesystem::path& file) : document_(nullptr, xmlFreeDoc) {
  const std::string text = ReadFile(file);
  std::optional<BakeError> error;
  xmlSetStructuredErrorFunc(&error, KeepFirstError);
  document_.reset(
      xmlReadMemory(text.data(), text.size(), file.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOBLANKS));
  // The handler holds a pointer to the local `error`, so it has to be removed before this scope
  // ends, also by a throw.
  xmlSetStructuredErrorFunc(nullptr, nullptr);
  // Tested before the tree, since libxml2 can report an error, such as an undeclared namespace
  // prefix, and still return a document.
  if (error) throw *error;
  if (!document_) throw BakeError({file}, "the file is empty");
}
