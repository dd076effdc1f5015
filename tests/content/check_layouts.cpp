#include <string>

#include "app/startup.h"
#include "app/wiring.h"
#include "content/checks.h"
#include "core/language.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/layout/actions.h"
#include "engine/layout/layouts.h"
#include "engine/scene/screens.h"
#include "engine/widgets/text.h"
#include "shell/dialogue/conversation_manager.h"

namespace {

/// A missing sprite is reported with its line by the layout reader itself; this does the same for a missing text.
void ReportMissingTexts() {
    Text::SetTranslator([](std::string_view key) { return std::string(key); });
    Layouts::RegisterAttribute("text", [](const Node&, Layouts::Attributes& attributes) {
        const std::string key = attributes.Text("text");
        if (!key.empty() && !Language::Has(key)) attributes.Fail("no text " + key);
    });
}

}  // namespace

void CheckLayouts() {
    WireFeatures();
    GameManager::Start();
    ReportMissingTexts();

    const Node tools = Screens::LoadPersistent("Tool");
    ConversationManager::Init();
    for (const std::string& effect : Assets::List("layouts/Animation/SkillEffects")) {
        Layouts::Load(CutAt(effect, '/').after, tools);
    }
    for (const char* screen : {"Start", "Home", "Dungeon"}) Screens::LoadNow(screen);
    for (const std::string& action : Actions::Unknown()) Log::Error("{} is no action", action);
}
