/*
 * Owns the SDL window and its renderer, and translates SDL's events into the engine's own. The
 * constructor starts video, opens the window and picks a hardware or software renderer; the
 * destructor undoes this in reverse. A caller alternates between Wait, which gathers events
 * through Translate, and Present, which shows a draw list. Pointer positions are in pixels with y
 * upwards, and pointer_ keeps the last one for wheel events.
 */
#include "engine/loop/window.h"

#include <stdexcept>

#include <SDL.h>

#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/gfx/sprite_data.h"

namespace {

using Kind = InputEvent::Kind;

constexpr float kShareOfDesktop = 0.9f;
constexpr int kSmallestSide = 200;

Vec2 ToVec2(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

[[noreturn]] void Fail(std::string_view reason) {
    throw std::runtime_error(fmt::format("cannot open a window: {}", reason));
}

void StartVideo() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail(SDL_GetError());
    // With no display SDL falls back on a driver that shows nothing, where the game would run unseen for ever.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy")) Fail("there is no display");
}

Vec2 SizeForDesktop(Vec2 shape) {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return shape / 2;
    const Vec2 room = ToVec2(desktop.w, desktop.h) * kShareOfDesktop;
    // The smaller factor lets both sides fit and keeps the shape. For 1080 by 1920 on a desktop of
    // 1920 by 1080 the room is 1728 by 972, so the factor is 972 / 1920, about 0.51, and the
    // window is 547 by 972.
    return shape * std::min(room.x / shape.x, room.y / shape.y);
}

// Without a graphics card, OpenGL is emulated at several times the memory and time of SDL's own software renderer.
bool HasGraphicsCard() {
    return Files::Exists("/dev/dri") || Files::Exists("/dev/nvidiactl") || Files::Exists("/dev/dxg");
}

SDL_Renderer* CreateRenderer(SDL_Window* window) {
    const char* asked = SDL_getenv("SDL_RENDER_DRIVER");
    // The environment has the last word: a driver named there other than "software" leads to the
    // attempt below even without a card.
    const bool software = asked ? std::string_view(asked) == "software" : !HasGraphicsCard();
    if (!software) {
        if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC)) return renderer;
    }
    // Else SDL puts the software renderer's pixels on screen through OpenGL, emulated where there is no card.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

Window::Window(const Options& options) {
    // Hints come before StartVideo, since SDL decides about the screen saver as video starts.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    StartVideo();
    const Vec2 size = options.size ? *options.size : SizeForDesktop(options.shape);
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               RoundToInt(size.x), RoundToInt(size.y), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_) target_ = CreateRenderer(window_);
    // This covers a failed window too, which relies on target_ starting as null.
    if (!target_) Fail(SDL_GetError());
    SDL_SetWindowMinimumSize(window_, kSmallestSide, kSmallestSide);
    renderer_.emplace(target_);
}

Window::~Window() {
    // Each of these uses the next, so the order must stay.
    renderer_.reset();
    SDL_DestroyRenderer(target_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 Window::PixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSizeInPixels(window_, &width, &height);
    return ToVec2(width, height);
}

void Window::SetIcon(const Sprite& sprite) {
    std::optional<Bitmap> bitmap = sprite ? Bitmap::LoadPng(sprite.data()->file) : std::nullopt;
    if (bitmap) SDL_SetWindowIcon(window_, SurfaceOver(*bitmap).get());
}

void Window::SetTyping(bool typing) {
    // RunIn calls this in every frame, so SDL is told only of a change.
    if (typing != static_cast<bool>(SDL_IsTextInputActive())) typing ? SDL_StartTextInput() : SDL_StopTextInput();
}

Window::Events Window::Wait(double seconds) {
    Events events;
    SDL_Event event;
    // Sleeps until the first event, then drains the queue without waiting. Rounding up keeps a
    // wait of 0.4 ms from becoming 0 and spinning; max turns a time already past into 0, as SDL
    // takes -1 to mean for ever.
    for (int more = SDL_WaitEventTimeout(&event, std::max(0, CeilToInt(seconds * 1000))); more;
         more = SDL_PollEvent(&event)) {
        Translate(event, events);
    }
    return events;
}

void Window::Present(const DrawList& list, float pixels_per_unit) {
    renderer_->Draw(list, pixels_per_unit);
    SDL_RenderPresent(target_);
}

// SDL reports a finger as the left mouse button too, so the mouse events serve both.
void Window::Translate(const SDL_Event& event, Events& events) {
    switch (event.type) {
        case SDL_QUIT: events.quit = true; break;
        case SDL_WINDOWEVENT:
            // Flags are or-ed, because one batch can hold several window events and a later one
            // must not clear them.
            events.minimised |= event.window.event == SDL_WINDOWEVENT_MINIMIZED;
            events.restored |=
                event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED;
            events.needs_repaint = true;
            renderer_->Forget();
            break;
        case SDL_MOUSEMOTION:
            pointer_ = ToPixels(event.motion.x, event.motion.y);
            events.input.push_back({Kind::PointerMove, pointer_});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            pointer_ = ToPixels(event.button.x, event.button.y);
            events.input.push_back({event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp, pointer_});
            break;
        case SDL_MOUSEWHEEL:
            events.input.push_back({Kind::Wheel, pointer_, {event.wheel.preciseX, event.wheel.preciseY}});
            break;
        case SDL_TEXTINPUT: events.input.push_back({.kind = Kind::Text, .text = event.text.text}); break;
        case SDL_KEYDOWN:
            // Typed characters come as SDL_TEXTINPUT, so only Backspace and Return are taken from
            // the key events.
            if (event.key.keysym.sym == SDLK_BACKSPACE) events.input.push_back({Kind::Backspace});
            if (event.key.keysym.sym == SDLK_RETURN) events.input.push_back({Kind::Enter});
            break;
        default: break;
    }
}

Vec2 Window::ToPixels(int x, int y) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    // SDL counts y from the top and the engine from the bottom: in a window 600 high, y = 0
    // becomes 599.5, the middle of the top row. With 800 pixels to a width of 400 the factor is 2,
    // and it serves both axes.
    const Vec2 middle_of_point = ToVec2(x, height - 1 - y) + Vec2{0.5f, 0.5f};
    return middle_of_point * (PixelSize().x / static_cast<float>(width));
}

void OpenInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("cannot open {}: {}", url, SDL_GetError());
}
