/*
 * Turns the written form of a rig's clips into tracks and events tied to its nodes. The sources
 * are first gathered into one map; each clip is then read from it, with its own tracks, events and
 * length, and the tracks of its layers are put in front. Whatever cannot be resolved, such as an
 * unknown node, property or clip, fails at the piece of data that names it, so mistakes show while
 * the scene loads and not when the clip plays.
 */
#include "engine/rig/clip.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/core/assets.h"
#include "engine/rig/slot.h"
#include "engine/scene/wiring.h"

namespace {

// One written property may drive several channels, each of which gets a track of its own.
const std::map<std::string, std::vector<Channel>> kProperties{
    {"x", {Channel::X}},
    {"y", {Channel::Y}},
    {"rotate", {Channel::Angle}},
    {"scale", {Channel::ScaleX, Channel::ScaleY}},
    {"scaleX", {Channel::ScaleX}},
    {"scaleY", {Channel::ScaleY}},
    {"color", {Channel::Red, Channel::Green, Channel::Blue}},
    {"alpha", {Channel::Alpha}},
    {"show", {Channel::Display}},
};

// At the top of a clip these keys are never taken for nodes. A node named "length" can still be
// reached by a path, such as "arm/length".
bool IsSetting(std::string_view key) {
  return key == "length" || key == "loop" || key == "with" || key == "events";
}

// Each name of the path may lie at any depth below the one before it.
std::vector<NodeRef> FindAll(NodeRef scope, std::string_view path) {
  const size_t slash = path.find('/');
  std::vector<NodeRef> found;
  for (NodeRef node : scope->Subtree()) {
    // Without a slash, `substr` returns the whole path, which is then the name to match. With
    // "arm/hand", each arm found becomes the scope of a search for "hand".
    if (node == scope || node->name != path.substr(0, slash)) continue;
    const auto matches = slash == path.npos ? std::vector{node} : FindAll(node, path.substr(slash + 1));
    found.insert(found.end(), matches.begin(), matches.end());
  }
  return found;
}

// "self" means the node being read, even if a node below it has that name. Any other key may match
// several nodes, and all of them are driven alike.
std::vector<NodeRef> ReadTargets(const Data& entry) {
  const auto root = entry.WithText("self").As<NodeRef>();
  const auto targets = entry.key == "self" ? std::vector{root} : FindAll(root, entry.key);
  if (targets.empty()) entry.Fail(fmt::format("there is no node \"{}\" in this rig", entry.key));
  return targets;
}

// The time is the entry's key, not its value. Times must rise strictly: after 0 and 0.5, a second
// 0.5 fails.
template <class Timed>
float ReadTime(const Data& entry, const std::vector<Timed>& earlier) {
  const auto time = entry.WithText(entry.key).As<float>();
  if (time < 0 || (!earlier.empty() && time <= earlier.back().time)) entry.Fail("times must rise from 0");
  return time;
}

// A colour is parsed once for each of its three tracks, which keep one component each. The slot is
// used unchecked here, so `RequireChannel` must have passed first.
float ReadValue(const Data& value, const Track& track) {
  switch (track.channel) {
    case Channel::Display:
      return track.node->Get<Slot>()->ReadDisplay(value);
    case Channel::Red:
      return value.As<Color>().r;
    case Channel::Green:
      return value.As<Color>().g;
    case Channel::Blue:
      return value.As<Color>().b;
    default:
      return value.As<float>();
  }
}

// A list always means [value, ease]; a bare value keeps the default ease of `Keyframe`.
Keyframe ReadKey(const Data& key, float time, const Track& track) {
  if (!key.IsList()) return {time, ReadValue(key, track)};
  if (key.items.size() != 2) key.Fail("expected a value or [value, ease]");
  return {time, ReadValue(key.items[0], track), key.items[1].As<Ease>()};
}

void RequireChannel(const Data& place, const Node& node, Channel channel) {
  if (channel == Channel::Display) {
    if (!node.Get<Slot>()) place.Fail(fmt::format("\"{}\" is no slot", node.name));
  } else if (channel >= Channel::Red && !node.Get<Tintable>()) {
    place.Fail(fmt::format("\"{}\" has no colour", node.name));
  }
}

Track ReadTrack(const Data& keys, NodeRef node, Channel channel) {
  RequireChannel(keys, *node, channel);
  Track track{node, channel};
  // A single value in place of a map of times is one key at time 0, which holds the channel for
  // the whole clip.
  if (!keys.IsMap()) return {node, channel, {ReadKey(keys, 0, track)}};
  for (const Data& key : keys.items) track.keys.push_back(ReadKey(key, ReadTime(key, track.keys), track));
  // `ReadLength` takes the last key of each track, so no track may be empty.
  if (track.keys.empty()) keys.Fail("a track needs a key");
  return track;
}

void AddTracks(const Data& entry, Clip& clip) {
  const std::vector<NodeRef> targets = ReadTargets(entry);
  for (const Data& keys : entry.Members()) {
    const auto property = kProperties.find(keys.key);
    if (property == kProperties.end()) keys.Fail(fmt::format("a clip cannot drive \"{}\"", keys.key));
    // Every target gets every channel: "scale" on two nodes adds four tracks.
    for (NodeRef node : targets) {
      for (Channel channel : property->second) clip.tracks.push_back(ReadTrack(keys, node, channel));
    }
  }
}

void AddEvents(const Data& events, Clip& clip) {
  for (const Data& event : events.Members())
    clip.events.push_back({ReadTime(event, clip.events), event.As<Event<>>()});
}

// With the last key at 1.5, a written length of 1 fails, a length of 2 holds the final pose for
// another half second, and no length gives 1.5.
float ReadLength(const Data& data, const Clip& clip) {
  float last = clip.events.empty() ? 0 : clip.events.back().time;
  for (const Track& track : clip.tracks) last = std::max(last, track.keys.back().time);
  const Data* length = data.Find("length");
  if (length && length->As<float>() < last) length->Fail("a key or an event lies beyond the clip's end");
  return length ? length->As<float>() : last;
}

Clip ReadWithoutLayers(const Data& data) {
  Clip clip{data.key};
  for (const Data& entry : data.Members()) {
    if (!IsSetting(entry.key)) AddTracks(entry, clip);
  }
  if (const Data* loop = data.Find("loop")) clip.loops = loop->As<bool>();
  if (const Data* events = data.Find("events")) AddEvents(*events, clip);
  // Comes after the tracks and events, from which the length is worked out.
  clip.length = ReadLength(data, clip);
  return clip;
}

// Reads each layer afresh from its written form, so it makes no difference whether the layer
// stands before or after the clip that uses it. Layers cannot nest, which also rules out a clip
// that includes itself through another.
std::vector<Track> ReadLayers(const Data& names, const Data& allClips) {
  std::vector<Track> tracks;
  for (const Data& name : names.Elements()) {
    const Data* written = allClips.Find(name.Text());
    if (!written) name.Fail(fmt::format("there is no clip \"{}\"", name.text));
    if (written->Find("with") || written->Find("events"))
      name.Fail("a layer can have neither layers nor events");
    const Clip layer = ReadWithoutLayers(*written);
    for (const Track& track : layer.tracks)
      tracks.emplace_back(track).period = layer.loops ? layer.length : 0;
  }
  return tracks;
}

Clip ReadClip(const Data& data, const Data& allClips) {
  Clip clip = ReadWithoutLayers(data);
  if (const Data* names = data.Find("with")) {
    const std::vector<Track> layers = ReadLayers(*names, allClips);
    // In front, because the poser passes a value through the tracks in order and the clip's own
    // must have the last word. The clip's length is already settled, so a longer layer does not
    // stretch it.
    clip.tracks.insert(clip.tracks.begin(), layers.begin(), layers.end());
  }
  return clip;
}

Data LoadFile(const Data& name) {
  const std::string path = name.text + ".yaml";
  if (!std::filesystem::exists(AssetPath(path))) name.Fail(fmt::format("there is no file {}", path));
  return Data::Load(path);
}

/// A clip of a later source stands in for an earlier one of the same name, in its place.
Data Gather(const Data& sources) {
  Data all{.kind = Data::Kind::Map};
  for (const Data& source : sources.Elements()) {
    const Data clips = source.IsScalar() ? LoadFile(source) : source;
    for (const Data& clip : clips.Members()) {
      // Replacing in place keeps the order of the clips, and so the positions that `Rig::PlayAt`
      // counts by.
      const auto earlier = std::ranges::find(all.items, clip.key, &Data::key);
      if (earlier == all.items.end())
        all.items.push_back(clip);
      else
        *earlier = clip;
    }
  }
  return all;
}

}  // namespace

// Gathers all sources before reading any clip, so a layer may be named from another source, and a
// clip that stands in for another also does so wherever that one is a layer.
void Read(const Data& data, std::vector<Clip>& clips) {
  const Data all = Gather(data);
  clips.clear();
  for (const Data& clip : all.items) clips.push_back(ReadClip(clip, all));
}

// Event calls need this as much as tracks do, or a cloned rig would go on driving the nodes it was
// copied from.
void Retarget(Clip& clip, const CloneMap& clones) {
  for (Track& track : clip.tracks) Retarget(track.node, clones);
  for (ClipEvent& event : clip.events) Retarget(event.calls, clones);
}
