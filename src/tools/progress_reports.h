// How a tool talks to the level's progress bar. The bar's key is the name of a node, usually the tool's.
#pragma once

#include "engine/scene/node.h"

void ShowProgress(NodeRef key);
void SetProgress(NodeRef key, float progress);
/// Shows it and sets it.
void ReportProgress(NodeRef key, float progress);
void HideProgress();
/// The key starts from nothing next time.
void ClearProgress(NodeRef key);
