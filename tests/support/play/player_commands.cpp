/*
 * Registers the script commands that act and look as a player does, along with some that steer the
 * program around the game: restarts, the window's size, memory figures and the host's switches.
 * Each command is a function of the driver and its arguments, kept in the table under the name
 * that scripts use. A check that fails throws StepFailure with what it found instead. Nodes are
 * looked up by path when the command runs, so no handle is carried from one command to the next.
 */
#include <algorithm>
#include <cstdio>

#include <fmt/core.h>

#include "engine/base/strings.h"
#include "engine/host/host.h"
#include "engine/scene/stage.h"
#include "support/play/commands.h"
#include "support/play/frame_times.h"
#include "support/play/invariants.h"
#include "support/play/monkey.h"
#include "support/play/node_paths.h"

namespace {

constexpr double kGallerySettling = 0.4;
/// The art guide's smallest size of letters, that of counters.
constexpr float kSmallestText = 28;
constexpr double kLongestUntilGone = 60;

void Drag(Driver& driver, const Arguments& args) {
    driver.Drag(driver.Visible(args.Word(0)), {static_cast<float>(args.Number(1)), static_cast<float>(args.Number(2))});
}

// With a path alone, the lookup of the visible node is the whole check. With more, the rest of the
// line must occur in the node's label.
void Expect(Driver& driver, const Arguments& args) {
    const std::string label = LabelOf(driver.Visible(args.Word(0)));
    if (args.Count() == 1) return;
    const std::string wanted = args.Rest(1);
    // Scripts are written in English, so in Chinese only their figures can be compared.
    const bool has_words = std::ranges::any_of(wanted, [](char c) { return (c | ' ') >= 'a' && (c | ' ') <= 'z'; });
    // A wanted text such as "12/30" has no letters and is compared in either language; "Lv 3" is
    // passed over in Chinese.
    if (driver.IsChinese() && has_words) return;
    // A part of the label is enough, so "5" is also found in "15".
    if (!Contains(label, wanted)) throw StepFailure(fmt::format("it reads \"{}\"", label));
}

void Gone(Driver& driver, const Arguments& args) {
    // The path is looked up anew at each try, so a node that is hidden and one that has been
    // removed both count as gone.
    const auto gone = [&] { return !FindForScript(args.Word(0)).IsVisible(); };
    if (!driver.WaitFor(gone, kLongestUntilGone)) throw StepFailure("it is still there");
}

void PrintControls(Driver&, const Arguments&) {
    for (const Node& control : Driver::Controls()) {
        const std::string path = PathForScript(control);
        // A path with a blank in it is put in quotes to keep it together, and a tab parts it from
        // the label.
        fmt::print("{}\t{}\n", Contains(path, " ") ? '"' + path + '"' : path, LabelOf(control));
    }
    // Output to a pipe is buffered, so without this a reader might wait for the list until much
    // later.
    std::fflush(stdout);
}

void PrintTapPoint(Driver& driver, const Arguments& args) {
    const std::optional<Vec2> pixel = Driver::TapPoint(driver.Visible(args.Word(0)));
    if (!pixel) throw StepFailure("no tap reaches it");
    // The y is turned over for the printout: in a window 1080 pixels high, a y of 200 prints as
    // 880.
    fmt::print("{:.0f} {:.0f}\n", pixel->x, Stage::PixelSize().y - pixel->y);
}

void ExpectUncovered(Driver& driver, const Arguments& args) {
    const Node node = driver.Visible(args.Word(0));
    // No covered point means success.
    const std::optional<Vec2> pixel = Driver::CoveredPoint(node);
    if (!pixel) return;
    const Node cover = Stage::HitAt(*pixel);
    // With no node at that point, there is no cover to name, and the message says so instead.
    throw StepFailure(cover ? fmt::format("\"{}\" lies over it", PathForScript(cover)) : "part of it takes no taps");
}

// Takes a picture of the window and then checks its texts for fit, size and the screen's edge. The
// first check that finds something throws, so the later ones are not reached.
void Gallery(Driver& driver, const Arguments& args, const Files::Path& folder) {
    const std::string& name = args.Word(0);
    driver.Wait(args.Number(1, kGallerySettling));
    // Taken before the checks, so the picture is there to look at when one of them fails. Without
    // a folder the checks still run. The name "shop" gives shop-en.png or shop-zh.png.
    if (!folder.empty()) driver.Shot(folder / (name + (driver.IsChinese() ? "-zh.png" : "-en.png")));
    const auto list = [](const std::vector<Node>& texts) {
        std::string lines;
        for (const Node& text : texts) lines += "\n  " + PathForScript(text) + ": " + LabelOf(text);
        return lines;
    };
    if (const std::string faults = list(Stage::OverflowingTexts()); !faults.empty())
        throw StepFailure("these texts do not fit:" + faults);
    if (const std::string faults = list(Stage::TextsSmallerThan(kSmallestText)); !faults.empty())
        throw StepFailure("these texts are too small to read:" + faults);
    // What the window shows between the side bars of a wide one.
    Rect frame{{}, Stage::PixelSize()};
    // A bar moves the frame's edge inwards but never outwards: in a window 2400 pixels wide with
    // bars of 200 on both sides, the frame runs from 200 to 2200.
    if (const Node bar = FindForScript("/MainCanvas/leftInterset"); bar.IsVisible())
        frame.min.x = std::max(frame.min.x, Stage::PixelRect(bar).max.x);
    if (const Node bar = FindForScript("/MainCanvas/rightInterset"); bar.IsVisible())
        frame.max.x = std::min(frame.max.x, Stage::PixelRect(bar).min.x);
    if (const std::string faults = list(Stage::TextsCutBy(frame)); !faults.empty())
        throw StepFailure("the screen's edge cuts these texts:" + faults);
}

// Makes a command for one flag of the host's behaviour. The command holds only the pointer to the
// member and writes to the shared Host::behaviour() when it runs.
Commands::mapped_type HostSwitch(bool Host::Behaviour::*flag) {
    return [flag](Driver&, const Arguments& args) {
        // Any other word is refused before the flag is touched.
        if (args.Word(0) != "on" && args.Word(0) != "off") throw StepFailure("expected on or off");
        Host::behaviour().*flag = args.Word(0) == "on";
    };
}

void ReadDialogue(Driver& driver, const Arguments&) {
    constexpr int kMostTaps = 400;
    driver.Until("DialogWindow");
    // The window is looked at before the limit, so a dialogue that closes on the 400th tap still
    // passes.
    for (int taps = 0; FindForScript("DialogWindow").IsVisible(); ++taps) {
        if (taps == kMostTaps) throw StepFailure("the dialogue never ended");
        // Where a choice is offered the first answer is taken; otherwise a tap on the window
        // itself moves the dialogue on.
        const Node answer = FindForScript("DialogWindow/ChoosePanel/1");
        driver.Tap(answer.IsVisible() ? answer : FindForScript("DialogWindow"));
        driver.Wait(0.3);
    }
}

}  // namespace

// The gallery command keeps its own copy of the folder's path, so the table may outlive the one
// passed in.
void AddPlayerCommands(Commands& commands, const Files::Path& gallery) {
    using Args = const Arguments&;
    commands.insert({
        {"tap", [](Driver& driver, Args args) { driver.Tap(args.Word(0)); }},
        {"hold", [](Driver& driver, Args args) { driver.Tap(driver.Visible(args.Word(0)), args.Number(1)); }},
        {"drag", Drag},
        {"read", ReadDialogue},
        {"type", [](Driver& driver, Args args) { driver.Type(args.Rest(0)); }},
        {"wait", [](Driver& driver, Args args) { driver.Wait(args.Number(0)); }},
        {"until", [](Driver& driver, Args args) { driver.Until(args.Word(0)); }},
        {"gone", Gone},
        {"expect", Expect},
        {"controls", PrintControls},
        {"where", PrintTapPoint},
        {"uncovered", ExpectUncovered},
        {"shot", [](Driver& driver, Args args) { driver.Shot(args.Word(0)); }},
        {"gallery", [gallery](Driver& driver, Args args) { Gallery(driver, args, gallery); }},
        {"restart", [](Driver& driver, Args args) { driver.Restart(args.Number(0, 0)); }},
        {"resize",
         [](Driver& driver, Args args) {
             Stage::Resize({static_cast<float>(args.Whole(0)), static_cast<float>(args.Whole(1))});
             driver.Wait(0);
         }},
        {"kill", [](Driver& driver, Args args) { driver.KillAndRestart(args.Number(0, 0)); }},
        {"monkey", [](Driver& driver, Args args) { Monkey(driver, args.Whole(0)); }},
        {"bot home", [](Driver& driver, Args) { GoHome(driver); }},
        {"sound", [](Driver&, Args) { CheckInvariants(true); }},
        {"memory",
         [](Driver&, Args) {
             // VmRSS and VmHWM are Linux's names for the memory a process has resident now and for
             // the highest that it has been.
             fmt::print("memory {:.1f} MiB, at most {:.1f} MiB; heap {:.2f} MiB in use\n",
                        FrameTimes::MemoryMiB("VmRSS"), FrameTimes::MemoryMiB("VmHWM"), FrameTimes::HeapMiB());
             std::fflush(stdout);
         }},
        {"host adverts", HostSwitch(&Host::Behaviour::adverts_load)},
        {"host sign-in", HostSwitch(&Host::Behaviour::sign_in_works)},
        {"host network", HostSwitch(&Host::Behaviour::network_reachable)},
    });
}
