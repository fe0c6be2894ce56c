#pragma once

#include "engine/scene/node.h"

class RenderTexturePainter;

/// A bite out of the picture: the canvas's pen presses once where `point` stands on the screen.
void StampBite(RenderTexturePainter& canvas, NodeRef point);
