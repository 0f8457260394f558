#pragma once
// Sprite lives with DisplayObjectContainer; this header is the place to include it from.
#include "engine/display/DisplayObject.hpp"
