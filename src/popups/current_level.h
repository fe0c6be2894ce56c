#pragma once

#include <string>

#include "engine/scene/component.h"

class BaseGameViewController;

/// The controller of the level that is being played, or none.
Ref<BaseGameViewController> CurrentLevel();

/// Sends it the message "On<task>Done" with the pop-up. Logs an error if nothing receives that.
void TellLevelDone(const std::string& task, Ref<Component> popUp);
