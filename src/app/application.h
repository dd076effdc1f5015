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

    /// Shows the start page, loading only what it needs: the shell and the texts.
    void Open(Vec2 window_pixels);
    /// Loads the tables and the player's records, and opens the network library meanwhile on a thread of its own. The
    /// start page takes no taps before.
    void Load();
    /// Both at once, for whoever has nothing to draw in between.
    void Start(Vec2 window_pixels);
    /// The game goes out of sight, and may never come back.
    void Pause();
    void Quit();
};
