#pragma once

#include "engine/scene/node.h"
#include "shell/canvases.h"

/// Keeps the touch mask on for as long as it lives. In a sequence, the mask goes even when the sequence is cut short.
class TouchGuard {
public:
    TouchGuard() = default;
    TouchGuard(const TouchGuard&) = delete;
    TouchGuard& operator=(const TouchGuard&) = delete;
    ~TouchGuard() { mask_.Hide(); }

private:
    Node mask_ = ToolCanvas().Find("AdjustFrame/TouchMask").Show();
};
