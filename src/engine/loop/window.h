#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/gfx/renderer.h"
#include "engine/input/input_event.h"

struct SDL_Window;
union SDL_Event;

/// The desktop window, with or without a graphics card.
class Window {
public:
    struct Options {
        std::string title;
        /// The shape that it opens in, as large as suits the desktop, unless `size` is given.
        Vec2 shape;
        std::optional<Vec2> size;
    };

    /// What happened since the last look.
    struct Events {
        std::vector<InputEvent> input;
        bool minimised = false;
        bool restored = false;
        bool needs_repaint = false;
        /// The window was closed, or the process was asked to end.
        bool quit = false;
    };

    /// Throws std::runtime_error when there is no display to open on.
    explicit Window(const Options& options);
    Window(const Window&) = delete;
    ~Window();

    /// In pixels, which a high-DPI display has more of than the window's size says.
    Vec2 PixelSize() const;
    void SetIcon(const Sprite& sprite);
    void SetTyping(bool typing);

    /// Sleeps until something happens, for at most that long.
    Events Wait(double seconds);
    void Present(const DrawList& list, float pixels_per_unit);

private:
    void Translate(const SDL_Event& event, Events& events);
    Vec2 ToPixels(int x, int y) const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* target_ = nullptr;
    std::optional<Renderer> renderer_;
    Vec2 pointer_;
};

/// Opens a page in the desktop's browser.
void OpenInBrowser(const std::string& url);
