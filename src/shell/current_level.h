#pragma once

#include <string>

#include "engine/scene/component.h"

class BaseGameUIController;
class BaseGameViewController;

// The controller and the UI of the level that is being played, or none.
Ref<BaseGameViewController> CurrentLevel();
Ref<BaseGameUIController> CurrentLevelUi();

/// Sends the controller the message "On<task>Done" with the pop-up. Logs an error if nothing receives that.
void TellLevelDone(const std::string& task, Ref<Component> popUp);
