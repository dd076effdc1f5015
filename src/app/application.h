#pragma once

#include "app/launch_options.h"

inline constexpr Vec2 kReferenceSize{1080, 1920};

/// One life of the game, from launch to quit. It needs no window: whoever holds it runs the frames.
class Application {
public:
    /// Takes up the save folder and the settings. Throws std::runtime_error when either is unusable.
    explicit Application(const LaunchOptions& options);
    Application(const Application&) = delete;
    /// Drops all state without saving, as a killed process would.
    ~Application();

    /// Loads the tables and the player's records and shows the start page.
    void Start(Vec2 window_pixels);
    /// The game goes out of sight, and may never come back.
    void Pause();
    void Quit();
};
