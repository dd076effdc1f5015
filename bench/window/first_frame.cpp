// Waits for a window of the given title to show a frame, and prints how many milliseconds after START that was. A
// frame is on show once the window holds more than one colour. It looks every millisecond or so, where a screenshot
// taken and read with the usual tools takes tens of them. A window that shows no frame within ten seconds is a
// failure, such as a game that could not start, rather than a wait for ever.
//
// usage: first_frame TITLE START   (START in nanoseconds since the epoch, as `date +%s%N` gives it)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <thread>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

constexpr auto kLongestWait = std::chrono::seconds(10);

// A window may vanish between finding and reading it; that only means looking again.
int IgnoreError(Display* /*display*/, XErrorEvent* /*error*/) { return 0; }

bool IsShownWithTitle(Display* display, Window window, std::string_view title) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) return false;
    char* name = nullptr;
    const bool named = XFetchName(display, window, &name) && name && title == name;
    if (name) XFree(name);
    return named;
}

Window Find(Display* display, Window parent, std::string_view title) {
    Window root = 0;
    Window above = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, parent, &root, &above, &children, &count)) return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && !found; ++i) {
        found = IsShownWithTitle(display, children[i], title) ? children[i] : Find(display, children[i], title);
    }
    if (children) XFree(children);
    return found;
}

bool ShowsAFrame(Display* display, Window window) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes)) return false;
    XImage* image = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image) return false;
    // Every fourth pixel of every fourth row is plenty for a whole picture, and quick to look at.
    bool varied = false;
    const unsigned long first = XGetPixel(image, 0, 0);
    for (int y = 0; y < image->height && !varied; y += 4) {
        for (int x = 0; x < image->width && !varied; x += 4) varied = XGetPixel(image, x, y) != first;
    }
    XDestroyImage(image);
    return varied;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: first_frame TITLE START\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "first_frame: no display\n");
        return 1;
    }
    XSetErrorHandler(IgnoreError);
    const auto start = std::chrono::system_clock::time_point(std::chrono::nanoseconds(std::atoll(argv[2])));
    Window window = 0;
    while (!window || !ShowsAFrame(display, window)) {
        if (std::chrono::system_clock::now() - start > kLongestWait) {
            std::fprintf(stderr, "first_frame: \"%s\" showed no frame within %lld s\n", argv[1],
                         static_cast<long long>(kLongestWait.count()));
            return 1;
        }
        if (!window) window = Find(display, DefaultRootWindow(display), argv[1]);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const auto waited = std::chrono::system_clock::now() - start;
    std::printf("%lld\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(waited).count()));
    XCloseDisplay(display);
}
