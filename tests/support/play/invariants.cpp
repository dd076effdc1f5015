/*
 * Checks the player's records for impossible numbers, and steers the game back to its home page
 * from wherever it stands. The checks throw StepFailure at the first bad number, so one call
 * reports one fault. The way home is a loop that looks at the screen, makes one move and looks
 * again, with an open run handed to PlayRun as a whole. Both parts read the managers' live data
 * and keep nothing of their own between calls.
 */
#include "support/play/invariants.h"

#include <cmath>

#include <fmt/core.h>

#include "core/player_data.h"
#include "core/save/archive_manager.h"
#include "dungeon/run.h"
#include "shell/screens.h"
#include "support/play/node_paths.h"
#include "support/play/run_bot.h"

namespace {

// Parts of the home page that every window covers, one of which is always there.
constexpr const char* kHomeMarks[] = {"HomePage/BotLine/mission", "HomePage/BotLine/Item",
                                      "HomePage/bg/HomeBtn-Middle/sleep"};
constexpr char kStart[] = "StartPage/startButton";
constexpr int kMostTapsHome = 200;
constexpr double kPause = 0.4;

/// What answers a panel without spending anything, tried in this order. The pages of a run's end may still show once
/// the run's record has closed.
constexpr const char* kAnswers[] = {
    "DialogWindow/ChoosePanel/1", "DialogWindow",        "PopUpWindow/Info/OKBtn", "PopUpWindow/YesOrNo/NoBtn",
    "PopUpWindow/Info/YesBtn",    "ItemOnebyOne/OkBtn",  "ClaimItemPanel/OkBtn",   "DropPanel/OkBtn",
    "LosePage/NextBtn",           "SummaryPage/NextBtn",
};
/// The names of the controls that close a window.
constexpr std::string_view kWaysOut[] = {"BackBtn", "closeBtn", "cancelBtn", "CloseBtn",
                                         "backBtn", "nobtn",    "No",        "Back"};

// NaN compares false with everything, so the test for below zero would let it through without the
// test before it. Zero passes.
void CheckCount(std::string_view what, double count) {
    if (std::isnan(count) || count < 0) throw StepFailure(fmt::format("{} is {}", what, count));
}

// Unlike a count, the value may lie below zero here; NaN and the two infinities fail.
void CheckFinite(std::string_view what, double value) {
    if (!std::isfinite(value)) throw StepFailure(fmt::format("{} is {}", what, value));
}

void CheckStacks(std::string_view where, const std::vector<Ref<Item>>& stacks) {
    for (const Ref<Item>& stack : stacks) {
        // A null handle is skipped, so an empty place in a bag is no failure.
        if (stack) CheckCount(fmt::format("the count of {} in {}", stack->id, where), stack->num);
    }
}

void CheckSavedNumbers() {
    // A number that is not one is written as these words, and only numbers stand between a colon and a tag.
    constexpr std::string_view kNotNumbers[] = {":NaN@", ":Infinity@", ":-Infinity@"};
    for (const SaveFile file : kSaveFiles) {
        const std::optional<std::string> bytes = ArchiveManager::ReadFileBytes(file);
        // A file that gives no bytes has nothing to search, and the loop goes on to the others.
        if (!bytes) continue;
        std::string text = *bytes;
        // These three bytes are a UTF-8 byte order mark. It goes before the unscrambling, which
        // would otherwise take it for a part of the text.
        if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
        text = ArchiveManager::EnDecrypt(std::move(text), ScrambleKey(file));
        for (const std::string_view word : kNotNumbers) {
            if (const size_t at = text.find(word); at != std::string::npos) {
                // The excerpt begins up to 60 characters before the find and is at most 80 long: a
                // find at 200 shows 140 to 219. A find at 20 shows from 0, since 20 - 60 would
                // wrap round in an unsigned size_t.
                throw StepFailure(fmt::format("{} holds {} in \"{}\"", SaveFileName(file), word.substr(1),
                                              text.substr(at < 60 ? 0 : at - 60, 80)));
            }
        }
    }
}

// That the page is loaded is not enough, as a window may lie over it; a tap must also reach one of
// the marks.
bool AtHome() {
    return ViewManager::IsHomeLoaded() && std::ranges::any_of(kHomeMarks, [](const char* mark) {
               return Driver::TapPoint(FindForScript(mark)).has_value();
           });
}

bool IsRunOpen() { return DataManager::data().inDungeon != 0; }

// What lies on top is closed first: a panel over a dialogue holds the dialogue up.
void TapWayOut(Driver& driver) {
    const std::vector<Node> controls = Driver::Controls();
    // Names must match in full, and the first match in the order of the controls wins, whichever
    // of the names it bears.
    const auto way_out = std::ranges::find_if(
        controls, [](const Node& control) { return std::ranges::count(kWaysOut, control.Name()) > 0; });
    if (way_out != controls.end()) return driver.Tap(*way_out);
    // Reached when no control closes a window. An answer that no tap reaches is passed over, and
    // if none is left nothing is tapped: GoHome then waits and looks again.
    for (const char* answer : kAnswers) {
        if (const Node node = FindForScript(answer); Driver::TapPoint(node)) return driver.Tap(node);
    }
}

}  // namespace

void CheckInvariants(bool saved) {
    const DataManager::Data& player = DataManager::data();
    CheckCount("the energy", player.energy);
    CheckStacks("the home bag", player.ItemInventory);
    CheckStacks("the home bag", player.SpItemInventory);
    // The run's numbers are looked at only while a run is open, and its hero only if there is one.
    if (IsRunOpen()) {
        const DungeonManager::Data& run = DungeonManager::data();
        CheckCount("the run's coins", run.D_coins);
        CheckFinite("the sanity", run.D_san);
        CheckStacks("the run bag", run.D_items);
        CheckStacks("the quick-use bar", run.D_quickUseItem);
        if (run.hero) CheckFinite("the hero's health", run.hero->HP);
    }
    // The live records come first, so a bad number in them is reported by name before a file is
    // searched.
    if (saved) CheckSavedNumbers();
}

void GoHome(Driver& driver) {
    // Every turn counts towards the limit, also one that plays a run or finds nothing to tap.
    for (int taps = 0; taps < kMostTapsHome; ++taps) {
        if (AtHome()) return;
        // A run may be on record while the start page still shows. The start button has to be
        // tapped first then, so the run waits for a later turn.
        if (IsRunOpen() && !FindForScript(kStart).IsVisible()) {
            PlayRun(driver);
            continue;
        }
        const Node start = FindForScript(kStart);
        if (Driver::TapPoint(start)) {
            if (!FindForScript("StartPage/policy/check").IsVisible()) driver.Tap("StartPage/policy/checkButton");
            driver.Tap(start);
        } else {
            TapWayOut(driver);
        }
        driver.Wait(kPause);
    }
    // The last turn may have led home, and the loop ends without looking again.
    if (AtHome()) return;
    std::string controls;
    for (const Node& control : Driver::Controls()) controls += "\n  " + PathForScript(control);
    // The name is fixed, so a later failure writes its picture to the same path.
    const Files::Path picture = std::filesystem::temp_directory_path() / "orvulan-stuck.png";
    driver.Shot(picture);
    throw StepFailure(fmt::format("no way leads home from {}; these could be tapped:{}", picture.string(), controls));
}
