/*
 * Expands the entries of a scene or template into a tree of blueprints. `Expander` walks each list
 * in order and takes an entry as an include, a loop, a definition or a node. A node's base is
 * applied before its own members, and `Merge` lets the later value win. Definitions and loaded
 * files are shared by the whole walk, so a definition has to be met before the node that uses it.
 */
#include "engine/scene/blueprint.h"

#include <fmt/format.h>

#include "engine/core/assets.h"
#include "engine/scene/variables.h"

namespace {

using Blueprints = std::vector<Blueprint>;

constexpr int kDeepestNesting = 64;
// Stands for a component's shorthand field, whose name only the builder knows.
constexpr char kShorthandKey[] = "";

// Wraps a bare value in a map of one member, so that it can merge with a map of the same
// component's fields. File and line go along for the fault messages.
Data AsShorthandMap(Data scalar) {
  Data map{.kind = Data::Kind::Map, .key = scalar.key, .file = scalar.file, .line = scalar.line};
  scalar.key = kShorthandKey;
  map.items.push_back(std::move(scalar));
  return map;
}

// Maps are merged member by member; any other value replaces the old one. A shorthand may stand for any other
// member, so beside one the newest value goes last, where it wins.
void Merge(Data& map, Data member) {
  const auto old = std::ranges::find(map.items, member.key, &Data::key);
  if (old == map.items.end()) return map.items.push_back(std::move(member));
  if (old->IsMap() && member.IsMap()) {
    // An old map with `mass: 1, drag: 2` that meets `mass: 5` ends as `mass: 5, drag: 2`.
    for (Data& inner : member.items) Merge(*old, std::move(inner));
    return;
  }
  *old = std::move(member);
  // Moves the replaced member to the end and keeps the order of the rest: a, b, c with a new b
  // becomes a, c, b.
  if (map.Find(kShorthandKey)) std::rotate(old, old + 1, map.items.end());
}

// Follows the first node of each name only; if the rest of the path is not under it, a later node
// of the same name is not tried.
Blueprint* FindPath(Blueprints& nodes, std::string_view path) {
  const size_t slash = path.find('/');
  const auto found = std::ranges::find(nodes, path.substr(0, slash), &Blueprint::name);
  if (found == nodes.end()) return nullptr;
  return slash == path.npos ? &*found : FindPath(found->children, path.substr(slash + 1));
}

// Tries the whole path at this level before it goes down, so a match here wins over a deeper one.
// Below, earlier nodes are searched to their full depth first.
Blueprint* FindDeep(Blueprints& nodes, std::string_view path) {
  if (Blueprint* found = FindPath(nodes, path)) return found;
  for (Blueprint& node : nodes) {
    if (Blueprint* found = FindDeep(node.children, path)) return found;
  }
  return nullptr;
}

// A node that happens to have such a name stands alone in its entry, and has fields or nothing under it.
bool IsDirective(const Data& entry, std::string_view word) {
  const Data* value = entry.Find(word);
  return value && (entry.items.size() > 1 || value->IsScalar());
}

Blueprint& AddNode(Blueprints& nodes, const std::string& name, const Data& place) {
  if (name.find('/') != name.npos) place.Fail(fmt::format("a name has no \"/\"; to amend, write +{}", name));
  return nodes.emplace_back(Blueprint{name});
}

class Expander {
 public:
  void ExpandList(const Data& list, const Variables& variables, Blueprints& nodes) {
    // A null counts as an empty list and adds nothing.
    if (!list.IsList() && !list.IsNull()) list.Fail("expected a list of nodes");
    for (const Data& entry : list.items) ExpandEntry(entry, variables, nodes);
  }

 private:
  void ExpandEntry(const Data& entry, const Variables& variables, Blueprints& nodes) {
    if (IsDirective(entry, "include")) return Include(entry, variables, nodes);
    if (IsDirective(entry, "for")) return Repeat(entry, variables, nodes);
    if (IsDirective(entry, "define")) return Define(entry);
    // A bare name makes a node without fields.
    if (entry.IsScalar()) return void(AddNode(nodes, variables.FillText(entry.text, entry), entry));
    if (entry.Members().size() != 1) entry.Fail("expected one node name, with its fields indented under it");
    AddOrAmend(entry.items.front(), variables, nodes);
  }

  void Include(const Data& entry, const Variables& variables, Blueprints& nodes) {
    entry.AllowOnly({"include", "with"});
    const std::string path = variables.Fill(entry.Require("include")).Text() + ".yaml";
    if (!std::filesystem::exists(AssetPath(path))) entry.Fail(fmt::format("there is no file {}", path));
    // The included nodes join the includer's own list, so entries after the include can amend them
    // with `+name`.
    Nested(entry, [&] { ExpandList(File(path), variables.With(entry.Find("with")), nodes); });
  }

  void Repeat(const Data& entry, const Variables& variables, Blueprints& nodes) {
    entry.AllowOnly({"for", "do"});
    // Each turn expands the same body into the same list, with that turn's variables.
    for (const Variables& turn : variables.Turns(entry.Require("for")))
      ExpandList(entry.Require("do"), turn, nodes);
  }

  void Define(const Data& entry) {
    entry.AllowOnly({"define", "as"});
    // Stored as written and filled only where it is used, with the variables of that place. A
    // later definition of the same name replaces this one.
    definitions_[entry.Require("define").Text()] = &entry.Require("as");
  }

  void AddOrAmend(const Data& body, const Variables& variables, Blueprints& nodes) {
    const std::string name = variables.FillText(body.key, body);
    // The pointer into `nodes` stays valid during `Apply`, which adds nodes only to the children
    // of this one.
    Blueprint* node = name.starts_with('+') ? FindDeep(nodes, name.substr(1)) : &AddNode(nodes, name, body);
    if (!node) body.Fail(fmt::format("there is no node \"{}\" to amend", name.substr(1)));
    Apply(body, variables, *node);
  }

  void Apply(const Data& body, const Variables& outer, Blueprint& node) {
    // Worked out first, because `from`, the base and the node's own members are all filled from
    // the result.
    const Variables variables = outer.WithDefaults(body.Find("defaults"));
    if (const Data* from = body.Find("from")) {
      // Runs before the node's own members, so these override the base and `children` can amend
      // the nodes it brought. The base may have a `from` of its own, which recurses in the same
      // way.
      Nested(*from, [&] { Apply(Base(variables.Fill(*from)), variables.With(body.Find("with")), node); });
    } else if (const Data* with = body.Find("with")) {
      with->Fail("\"with\" needs \"from\"");
    }
    for (const Data& member : body.Members()) {
      if (member.key == "children") {
        ExpandList(member, variables, node.children);
      } else if (member.key != "from" && member.key != "with" && member.key != "defaults") {
        Set(variables.Fill(member), node);
      }
    }
  }

  static void Set(Data setting, Blueprint& node) {
    // An upper-case first letter marks a component, anything else a field of the node. The cast is
    // needed because `isupper` is undefined for negative characters.
    const bool isComponent = std::isupper(static_cast<unsigned char>(setting.key[0]));
    if (isComponent && setting.IsScalar()) setting = AsShorthandMap(std::move(setting));
    Merge(node.settings, std::move(setting));
  }

  // Gives the body of the base; its key is not used, so the node keeps its own name. A definition
  // hides a template of the same name.
  const Data& Base(const Data& from) {
    if (definitions_.contains(from.Text())) return *definitions_[from.text];
    const auto path = FindInCatalog(FileKind::Template, from.text);
    if (!path) from.Fail(fmt::format("there is no definition or template \"{}\"", from.text));
    const Data& file = File(*path);
    if (!file.IsList() || file.items.empty() || file.items.back().Members().size() != 1) {
      file.Fail("a template is a list that ends with its one node");
    }
    // The entries before the last are expanded only for the definitions they make, without
    // variables; a node among them is a fault.
    Blueprints others;
    for (const Data& entry : std::span(file.items).first(file.items.size() - 1))
      ExpandEntry(entry, {}, others);
    if (!others.empty()) file.Fail("a template has only one node");
    return file.items.back().items.front();
  }

  // Loads each file once. Growing a `std::map` does not move its elements, so references and the
  // pointers in `definitions_` stay valid.
  const Data& File(const std::string& path) {
    if (!files_.contains(path)) files_.emplace(path, Data::Load(path));
    return files_[path];
  }

  template <class F>
  void Nested(const Data& place, F expand) {
    // Includes and bases count together: 64 levels pass and the 65th fails, which ends a template
    // that uses itself. A fault skips the decrement, but it also ends the whole expansion.
    if (++depth_ > kDeepestNesting) place.Fail("this leads back to itself");
    expand();
    --depth_;
  }

  std::map<std::string, Data> files_;
  std::map<std::string, const Data*> definitions_;
  int depth_ = 0;
};

}  // namespace

std::vector<Blueprint> ExpandBlueprints(const Data& file) {
  Blueprints nodes;
  Expander().ExpandList(file, {}, nodes);
  return nodes;
}

std::vector<Blueprint> ReadBlueprints(FileKind kind, const std::string& assetPath) {
  // Has to outlive the expansion, since definitions point into it.
  const Data file = Data::Load(assetPath);
  Blueprints nodes = ExpandBlueprints(file);
  if (kind == FileKind::Template && nodes.size() != 1) file.Fail("a template has exactly one node");
  return nodes;
}
