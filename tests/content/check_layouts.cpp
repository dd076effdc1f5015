#include <algorithm>
#include <set>
#include <string>

#include "app/startup.h"
#include "app/wiring.h"
#include "content/checks.h"
#include "core/language.h"
#include "core/red_dots.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/layout/actions.h"
#include "engine/layout/layouts.h"
#include "engine/scene/screens.h"
#include "engine/scene/stage.h"
#include "engine/widgets/text.h"
#include "missions/routines.h"
#include "shell/dialogue/conversation_manager.h"
#include "shell/dialogue/script.h"
#include "shell/widgets/red_dot.h"

namespace {

/// A missing sprite is reported with its line by the layout reader itself; this does the same for a missing text.
void ReportMissingTexts() {
    Text::SetTranslator([](std::string_view key) { return std::string(key); });
    Layouts::RegisterAttribute("text", [](const Node&, Layouts::Attributes& attributes) {
        const std::string key = attributes.Text("text");
        if (!key.empty() && !Language::Has(key)) attributes.Fail("no text " + key);
    });
}

// A badge or an update of an undeclared dot is ignored without a word, so every id must be in the table.
void ReportUndeclaredRedDot(std::string_view id, std::string_view where) {
    if (!RedDotManager::IsDeclared(id)) Log::Error("the red dot \"{}\" of {} is not declared", id, where);
}

void ReportUndeclaredBadges(std::string_view screen) {
    for (const Node& canvas : Stage::Canvases())
        for (const RedDot* dot : canvas.GetAll<RedDot>()) ReportUndeclaredRedDot(dot->Id(), screen);
}

// The ids that the rules light and put out.
void ReportUndeclaredRuleDots() {
    for (const char* id :
         {"Bag", "Bless", "DreamItem", "Achievement", "Cat_Gift", "Cat_Feed", "Home_Doll", "status_lvlup",
          "status_talent", "forge_equip", "forge_item", "market_special_claim", "Offline", "Offline_reward"})
        ReportUndeclaredRedDot(id, "the rules");
    for (int i = 0; i < 5; ++i) {
        ReportUndeclaredRedDot("Cat_Feed_Food" + std::to_string(i), "the cat's food");
        ReportUndeclaredRedDot("status_equip" + std::to_string(i), "a worn piece");
    }
    for (int hero_class = 1; hero_class <= 3; ++hero_class)
        ReportUndeclaredRedDot("heros_" + std::to_string(hero_class), "a hero");
    for (const auto& [id, routine] : RoutineManager::dataDict())
        ReportUndeclaredRedDot("routine_" + std::to_string(routine.group), id);
}

/// A doll, a hero or a monster who speaks stands on the dialogue's stage, in a figure of its own. Others, like Nan,
/// are only heard.
void CheckSpeakersHaveFigures(const Node& tools) {
    const Node stage = tools.TryFind("AdjustFrame/DialogWindow/ImagePanel");
    if (!stage) return Log::Error("assets/layouts/tool/dialogue.xml:1: the dialogue window has no ImagePanel");
    std::set<std::string> reported;
    for (const auto& [scene, lines] : ReadScenes(Assets::ReadText("OrvulanConversation").value_or(""))) {
        for (const std::string& text : lines) {
            const auto line = DialogueLine::Parse(text);
            if (!line || !(line->speaker.starts_with("Doll_") || line->speaker.starts_with("Hero_") ||
                           line->speaker.starts_with("Mon_"))) {
                continue;
            }
            if (!stage.TryFind(line->speaker) && reported.insert(line->speaker).second) {
                Log::Error("assets/layouts/tool/dialogue.xml:1: {} speaks in the scene {} but has no figure",
                           line->speaker, scene);
            }
        }
    }
}

/// An action that no control binds is a window, a tab or a way out that a player cannot reach, unless something else
/// runs it. These are run otherwise, or on purpose by nothing.
const std::set<std::string, std::less<>> kUnboundOnPurpose = {
    // The events of an animation that plays backwards, not taps.
    "BuffCall",
    "EventCall",
    // Every way into the companion's window opens its human page from the code, and so does a candle on the cat page.
    "Cat_HumanPage",
    // Each badge goes out when the rule that lit it sees the thing done; putting one out by a tap would hide work left.
    "EraseRedDot",
    // The map's areas open their dream from the code, which also centres the map.
    "FocusAreaOnMap",
    "Setmapcenter",
    // The idle mode, once started, stays on: its tap opens the idle page.
    "SwitchOffLine",
    // The page buttons of a paged slider, which no layout has, and a help pop-up of two texts, which none asks for.
    "TurnToPage",
    "Explain",
};

void ReportUnboundActions() {
    const std::vector<std::string> unbound = Actions::Unbound();
    for (const std::string& action : unbound) {
        if (!kUnboundOnPurpose.contains(action)) Log::Error("no control of any layout runs the action {}", action);
    }
    for (const std::string_view action : kUnboundOnPurpose) {
        if (std::ranges::find(unbound, action) == unbound.end())
            Log::Error("the action {} is bound or gone: take it off the list of unbound ones", action);
    }
}

}  // namespace

void CheckLayouts() {
    WireFeatures();
    Language::Init();
    GameManager::Start();
    ReportMissingTexts();

    const Node tools = Screens::LoadPersistent("Tool");
    ConversationManager::Init();
    for (const std::string& effect : Assets::List("layouts/Animation/SkillEffects")) {
        Layouts::Load(CutAt(effect, '/').after, tools);
    }
    ReportUndeclaredRuleDots();
    for (const char* screen : {"Start", "Home", "Dungeon"}) {
        Screens::LoadNow(screen);
        ReportUndeclaredBadges(screen);
    }
    CheckSpeakersHaveFigures(tools);
    for (const std::string& action : Actions::Unknown()) Log::Error("{} is no action", action);
    ReportUnboundActions();
}
