#pragma once

/// How far the device leans sideways, as a share of gravity: positive to the right. A desktop has no
/// accelerometer, so the left and right keys lean it.
float SidewaysTilt();
