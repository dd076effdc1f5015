/*
 * Finds and opens the cat god's window, writes the level and lines that its pages share, and
 * registers the companion actions. Opening hides the parts and then shows the human page with her
 * entry. The pages keep no record of which is on show: the helpers ask the nodes, so showing and
 * hiding them is what steers where a line goes.
 */
#include <memory>

#include "companions/windows/clip_exchange_page.h"
#include "companions/windows/draws.h"
#include "companions/windows/orvulan/parts.h"
#include "companions/windows/orvulan_window.h"
#include "core/language.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "engine/base/state.h"
#include "engine/layout/actions.h"
#include "engine/widgets/animator.h"
#include "home/home_page.h"
#include "shell/canvases.h"
#include "shell/prices.h"
#include "shell/screens.h"
#include "shell/window_parts.h"

namespace ViewHome {

Node OrvulanWindow() { return FindWindow("OrvulanWindow"); }

Node ShownCatPage() {
    const Node cat = OrvulanWindow().Find("bg-cat");
    // Falls back on the human page even when both pages are hidden.
    return cat.IsActive() ? cat : OrvulanWindow().Find("bg-human");
}

void PresentCatLevel() {
    const OrvulanManager::Data& cat = OrvulanManager::data();
    const double need = OrvulanManager::Exp_need_for_lvl(cat.Level);
    // All three cards are written, hidden ones too, so none is out of date when it comes into
    // view.
    for (const char* path : {"bg-cat/Saying", "bg-human/Saying", "FeedPanel/Saying"}) {
        const Node card = OrvulanWindow().Find(path);
        card.Find("lvl/num").SetText(ViewManager::Color_string(NumberText(cat.Level)));
        card.Find("exp/Text").SetText(Format("{0:S} {1:F0}/{2:F0}", Language::Get("exp"), cat.exp, need));
        // With 30 of 120 experience the text reads 30/120 and the bar is a quarter full.
        SetBar(card.Find("exp"), cat.exp / need);
    }
}

// While the feeding panel is open the line goes on its card, but the mood still goes to the figure
// on the page behind it.
void CatSays(std::string_view line_key, std::string_view mood) {
    const Node feeding = OrvulanWindow().Find("FeedPanel");
    (feeding.IsActive() ? feeding : ShownCatPage()).Find("Saying/line").SetTextKey(line_key);
    ShownCatPage().Find("Charactor/orvulan").Get<Animator>().Play(mood);
}

void OpenOrvulanWindow() {
    const Node window = OrvulanWindow().Show();
    // A feeding panel left open would draw the greeting to its own card and keep the entry from
    // offering the choices.
    for (const char* part : {"bg-cat", "bg-human", "Status", "FeedPanel"}) window.Find(part).Hide();
    FindWindow("Header").Show();
    ShowHeaderShop(false);
    window.Find("BackBtn").OnClick([window] { window.Hide(); });
    Cat_HumanPage(true);
}

}  // namespace ViewHome

namespace {

class LevelUpPanel : public CompanionView {
public:
    void RefreshLvPanel(const OrvulanManager::Data& fresh) override {
        // The ViewHome qualifier is needed: the bare name would find this method and call it
        // without end.
        if (ViewManager::IsHomeLoaded()) ViewHome::RefreshLvPanel(fresh);
    }
};

}  // namespace

// Actions are registered under strings, which stay the same if a function is renamed.
void WireOrvulan() {
    Plug<CompanionView>(std::make_shared<LevelUpPanel>());
    Actions::Register("OpenOrvulanWindow", ViewHome::OpenOrvulanWindow);
    Actions::Register("Cat_HumanPage", ViewHome::Cat_HumanPage);
    Actions::Register("Cat_CatPage", ViewHome::Cat_CatPage);
    Actions::Register("Cat_ShowUnlockPanel", ViewHome::Cat_ShowUnlockPanel);
    Actions::Register("Cat_talk", ViewHome::Cat_talk);
    Actions::Register("Cat_TalkAboutMission", ViewHome::Cat_TalkAboutMission);
    Actions::Register("Cat_lotter_panel", ViewHome::Cat_lotter_panel);
    Actions::Register("Cat_memory_transfer", ViewHome::Cat_memory_transfer);
    Actions::Register("Cat_memory_panel", ViewHome::Cat_memory_panel);
    Actions::Register("Cat_memory_dismiss_adjust", ViewHome::Cat_memory_dismiss_adjust);
    Actions::Register("Cat_memory_forge_adjust", ViewHome::Cat_memory_forge_adjust);
}
