/*
 * Plays a dialogue line by line in a window on the tool canvas, with typed text, portraits,
 * choices and a log. PlayScene looks up the lines and PlayLines resets the window and shows the
 * first; after that Next drives everything. All functions share one Dialogue in the app state,
 * whose dialogIndex points to the line to be read next. Each sentence moves it by its own step,
 * and when it leaves the list the window closes and the finish action runs.
 */
#include "shell/dialogue/conversation_manager.h"

#include <optional>
#include <string_view>
#include <utility>

#include "core/game_data.h"
#include "core/language.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/base/state.h"
#include "engine/base/strings.h"
#include "engine/layout/actions.h"
#include "engine/time/frame.h"
#include "engine/widgets/scroll_view.h"
#include "shell/canvases.h"
#include "shell/dialogue/portraits.h"
#include "shell/dialogue/script.h"
#include "shell/screens.h"

namespace ConversationManager {
namespace {

constexpr double kLeastSecondsOnALine = 1;
constexpr float kSecondsPerCharacter = 0.05f;
constexpr float kRoomBelowLog = 200;
constexpr std::string_view kNone = "null";  // as a name or an option: leave it out
constexpr std::string_view kLogContent = "LogPanel/ScrollView/Viewport/Content";

struct Script {
    StringMap<std::vector<std::string>> ConverDict;  // in Chinese; the English scenes are among the texts
};

// There is only one of these, so starting a dialogue replaces the lines and the finish action of
// one still playing.
struct Dialogue {
    Node window;
    std::vector<std::string> dialogList;
    int dialogIndex = 0;
    Action finishAction;
    Portraits portraits;
    Tween typing;
    double line_began = 0;
};

Dialogue& dialogue() { return AppState<Dialogue>(); }

// Lets a script give either a language key or plain words, which are shown unchanged.
std::string TextOrItself(const std::string& key) { return Language::Has(key) ? Language::Get(key) : key; }

void AddToLog(const std::string& entry) {
    const Node content = dialogue().window.Find(kLogContent);
    const Node log = content.Find("log");
    const std::string earlier = log.GetText();
    log.SetText(earlier.empty() ? entry : earlier + "\n\n" + entry);
    // The content does not grow with its text by itself here, so its height is set after each
    // entry, with 200 units to spare.
    content.SetSizeDelta({0, log.PreferredHeight() + kRoomBelowLog});
}

// `name` is already translated.
void Update_dialog(const std::string& name, const std::string& sentence) {
    const Node panel = dialogue().window.Find("DialogPanel");
    const bool named = !name.empty() && name != kNone;
    panel.Find("Name").SetText(named ? name : "").SetActive(named);
    // Decoding first makes the time depend on characters and not on bytes, which would slow
    // Chinese text down. 40 characters take 2 seconds.
    const float seconds = static_cast<float>(DecodeUtf8(sentence).size()) * kSecondsPerCharacter;
    // The tween is kept so that Next can complete it. Killing the old one first stops it from
    // writing into the new sentence.
    dialogue().typing = panel.Find("Text").KillTweens().SetText("").TweenText(sentence, seconds).Ease(Ease::Linear);
    AddToLog(named ? name + ": " + sentence : sentence);
}

// Uses the first sentence only; the others matter to OfferChoice. The player's own lines leave the
// portraits as they are.
void Say(const DialogueLine& line) {
    const DialogueLine::Sentence& sentence = line.sentences.front();
    if (line.speaker == Portraits::kPlayer) {
        Update_dialog(Language::Get("Me"), TextOrItself(sentence.text));
    } else {
        dialogue().portraits.PrepareImage(line.speaker, line.imgIndex, line.anim);
        Update_dialog(TextOrItself(line.showname), sentence.text);
    }
    // The step is relative, so a script can branch or jump: a step of 3 at index 4 leads to index
    // 7.
    dialogue().dialogIndex += sentence.step;
}

// Speaks the chosen option as a line of the player's. The following line waits for Next, which
// starts from the index moved here.
void Choose(const DialogueLine::Sentence& option, const std::string& anim) {
    dialogue().portraits.PrepareImage(Portraits::kPlayer, 1, anim);
    Update_dialog(Language::Get("info_16"), option.text);
    dialogue().dialogIndex += option.step;
    dialogue().window.Find("ChoosePanel").Hide();
}

// Does not move dialogIndex, so calling Next while the panel is open offers the same choice again.
void OfferChoice(const DialogueLine& line) {
    const Node panel = dialogue().window.Find("ChoosePanel").Show();
    int number = 0;
    for (const DialogueLine::Sentence& option : line.sentences) {
        const Node button = panel.Find(std::to_string(++number));
        button.SetText(option.text).OnClick([option, anim = line.anim] { Choose(option, anim); });
        // The first button stays visible even for "null", so there is something to tap and the
        // dialogue cannot get stuck.
        button.SetActive(number == 1 || option.text != kNone);
    }
}

// Skips what cannot be read; nothing when the dialogue has run out.
std::optional<DialogueLine> CurrentLine() {
    Dialogue& playing = dialogue();
    // Skipping moves the shared index itself, so the line returned is the one that later steps
    // count from. A jump to a negative index ends the dialogue just as running past the end does.
    for (; playing.dialogIndex >= 0 && playing.dialogIndex < std::ssize(playing.dialogList); ++playing.dialogIndex) {
        const std::string& text = playing.dialogList[playing.dialogIndex];
        if (auto line = DialogueLine::Parse(text)) return line;
        Log::Error("malformed dialogue line \"{}\"", text);
    }
    return std::nullopt;
}

void Finish() {
    // Taken first, for redrawing the home page may begin another dialogue.
    const Action action = std::exchange(dialogue().finishAction, {});
    // Hidden before the redraw and the action, since either may start a dialogue, whose window a
    // later Hide would close.
    dialogue().window.Hide();
    if (ViewManager::IsHomeLoaded()) Port<HomeScreen>().HomePage(false);
    Run(action);
}

void ShowNextLine() {
    dialogue().line_began = Frame::Time();
    const std::optional<DialogueLine> line = CurrentLine();
    if (!line) return Finish();
    if (line->IsChoice())
        OfferChoice(*line);
    else
        Say(*line);
}

// The window is stored before any line is shown, because the other functions reach their panels
// through it. Old text, portraits and log entries are cleared so that nothing of the previous
// dialogue shows.
void InitDialogWindow(Action action) {
    const Node window = ToolCanvas().Find("AdjustFrame/DialogWindow").Show();
    dialogue().window = window;
    dialogue().dialogIndex = 0;
    dialogue().finishAction = std::move(action);
    dialogue().portraits.Reset(window.Find("ImagePanel"));
    window.Find("ChoosePanel").Hide();
    window.Find("LogPanel").Hide();
    window.Find("DialogPanel/Name").Hide();
    window.Find("DialogPanel/Text").KillTweens().SetText("");
    window.Find(kLogContent).SetAnchoredPosition({}).Find("log").SetText("");
}

// The latest lines are the ones that the player has missed.
void OpenLog() {
    dialogue().window.Find("LogPanel").Show().Find("ScrollView").Get<ScrollView>().SetVerticalPosition(0);
}

}  // namespace

void Init() {
    AppState<Script>().ConverDict = ReadScenes(Assets::ReadText("OrvulanConversation").value_or(""));
    Actions::Register("Next", Next);
    Actions::Register("OpenDialogueLog", OpenLog);
}

void PlayScene(const std::string& conName, Action action) {
    const auto& scenes = AppState<Script>().ConverDict;
    const auto scene = scenes.find(conName);
    if (scene == scenes.end()) {
        Log::Error("no dialogue \"{}\"", conName);
        // The action still runs for an unknown scene, so whatever was waiting for the dialogue can
        // go on.
        return Run(std::move(action));
    }
    // The name was looked up in ConverDict in either language, so an English scene plays only if
    // it has an entry there too.
    PlayLines(Language::IsEnglish() ? Language::GetConversations("Conversation_" + conName) : scene->second,
              std::move(action));
}

void PlayLines(std::vector<std::string> dialog, Action action) {
    dialogue().dialogList = std::move(dialog);
    InitDialogWindow(std::move(action));
    ShowNextLine();
}

// A call during typing completes the sentence, and a further one moves on. For a line that types
// for 2 seconds, a call at 0.5 is ignored, one at 1.5 fills in the text, and the next shows the
// following line. Debug_Mode lifts the one-second wait.
void Next() {
    const bool too_soon = Frame::Time() - dialogue().line_began < kLeastSecondsOnALine;
    if (!IsPlaying() || (too_soon && !GameManager::flags().Debug_Mode)) return;
    if (dialogue().typing.IsRunning())
        dialogue().typing.Complete();
    else
        ShowNextLine();
}

bool IsPlaying() { return dialogue().window.IsActive(); }

}  // namespace ConversationManager
