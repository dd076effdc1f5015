// The attributes that any element or part takes to say where it goes: at, scale, turn, flip, pivot, mirror, layer.
#pragma once

#include <string_view>

#include "drawing.h"
#include "sources.h"

bool IsPlacement(std::string_view attribute);

void Place(Drawing& drawing, const Sources::ByName<Value>& placement);
