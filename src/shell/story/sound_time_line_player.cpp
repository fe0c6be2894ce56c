/*
 * Turns the nine columns of a dialogue table into lines, with the last column unpacked into a list
 * of delayed sounds. A parsing error in a row leaves through the row callback, so ForEachDataRow
 * drops that row as a whole.
 */
#include "shell/story/sound_time_line_player.h"

#include "engine/scene/wiring.h"
#include "shell/story/table_reading.h"

COMPONENT(SoundTimeLinePlayer, Component) {}

namespace {

constexpr size_t kColumns = 9;

// Keeps empty parts: "a;" gives "a" and "", and an empty text gives one empty part. The parts are
// views, valid as long as `text` is.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (size_t start = 0; start <= text.size(); start += parts.back().size() + 1) {
    parts.push_back(text.substr(start, text.find(separator, start) - start));
  }
  return parts;
}

}  // namespace

Ref<SoundTimeLinePlayer> SoundTimeLinePlayer::Instance() {
  return m_instance ? m_instance : Node::Create("")->Add<SoundTimeLinePlayer>();
}

void SoundTimeLinePlayer::OnCreate() {
  m_instance = this;
  GetNode()->name = "[SoundTimeLinePlayer]";
}

auto SoundTimeLinePlayer::ReadVoiceData(std::string_view csvString) const -> std::vector<TimeLineData> {
  std::vector<TimeLineData> lines;
  ForEachDataRow(csvString, kColumns, [&](const CSV::Row& row) {
    // An empty delay must be caught here, as ParseDecimal throws for an empty field.
    const float delay = row[2].empty() ? 0 : ParseDecimal(row[2]);
    lines.push_back(
        {row[0], row[1], delay, row[3], row[4], row[5], row[6], row[7], DecodeSoundEffect(row[8])});
  });
  return lines;
}

auto SoundTimeLinePlayer::DecodeSoundEffect(std::string_view text) -> std::vector<SoundEffect> {
  if (text.empty()) return {};
  std::vector<SoundEffect> effects;
  for (const std::string_view entry : Split(text, ';')) {
    const auto parts = Split(entry, ',');
    // A trailing ';' ends up here too, as an empty entry with one part.
    if (parts.size() < 2) throw GameError(fmt::format("\"{}\" is not a delay and a sound", entry));
    effects.push_back({ParseDecimal(parts[0]), std::string(parts[1])});
  }
  return effects;
}
