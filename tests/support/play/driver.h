#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/application.h"
#include "engine/input/input_event.h"
#include "engine/scene/node.h"

/// A step that could not be done, or during which the game logged an error.
struct StepFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Plays the real game with a pointer, on a virtual clock and with no display. Every step throws StepFailure.
class Driver {
public:
    /// Launches the game. With `chinese` it switches the language after every launch, as the settings window would.
    explicit Driver(LaunchOptions options, bool chinese = false);

    bool IsChinese() const { return chinese_; }

    /// The node at a script path (see node_paths.h), which must be visible.
    Node Visible(std::string_view path) const;
    /// A pixel at which a tap would reach the node as it lies now; nothing when it is hidden, off screen or covered.
    static std::optional<Vec2> TapPoint(const Node& node);
    /// A pixel of the node's part on screen at which a tap would first meet something other than the node, its parts
    /// or what holds it: whatever lies over it there, or nothing.
    static std::optional<Vec2> CoveredPoint(const Node& node);
    /// The controls that a tap would reach now.
    static std::vector<Node> Controls();

    /// Scrolls the node into view, then presses it for that long and lets go.
    void Tap(const Node& node, double seconds = 0);
    void Tap(std::string_view path) { Tap(Visible(path)); }
    /// `by` is in canvas units, with y up.
    void Drag(const Node& node, Vec2 by);
    void Type(const std::string& text);

    void Wait(double seconds);
    /// False when the condition still does not hold after that much game time.
    bool WaitFor(const std::function<bool()>& condition, double seconds);
    /// Waits until the node can be seen and, if it is a control, tapped.
    void Until(std::string_view path);

    void Shot(const Files::Path& file);

    /// Fails if the game has logged an error since the last look, also in a step that let no time pass.
    static void CheckLog();

    void Quit();
    /// Quits, lets the time pass and launches again.
    void Restart(double seconds = 0);
    /// The same without the saving that quitting does.
    void KillAndRestart(double seconds = 0);

private:
    void Launch();
    void Step(double seconds, std::optional<InputEvent> event = std::nullopt);
    Vec2 Reach(const Node& node);

    LaunchOptions options_;
    bool chinese_;
    std::optional<Application> application_;
    std::string tapped_;  // for the frame times
};
