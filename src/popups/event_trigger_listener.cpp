/*
 * Registers the listener as a component, with no fields or methods of its own to wire.
 */
#include "popups/event_trigger_listener.h"

#include "engine/scene/wiring.h"

COMPONENT(EventTriggerListener, Component) {}
