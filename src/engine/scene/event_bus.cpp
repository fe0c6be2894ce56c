/*
 * Holds the table of events; asking for an unknown name inserts an empty slot.
 */
#include "engine/scene/event_bus.h"

#include <map>

namespace {

std::map<std::string, std::any, std::less<>> events;

}  // namespace

std::any& EventBus::Slot(std::string_view name) { return events[std::string(name)]; }

void EventBus::Clear() { events.clear(); }
