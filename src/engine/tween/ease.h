#pragma once

// clang-format off
enum class Ease {
    Linear,
    InSine,  OutSine,  InOutSine,
    InQuad,  OutQuad,  InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo,  OutExpo,  InOutExpo,
    InBack,  OutBack,  InOutBack,
};
// clang-format on

/// Maps the time gone (0 to 1) to the way gone: exactly 0 and 1 at the ends, a little beyond them with the Back eases.
float Eased(Ease ease, float time);
