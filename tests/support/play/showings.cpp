// Commands that bring up what no tap leads to at that moment, for a look at it.

#include <numeric>

#include "core/language.h"
#include "core/red_dots.h"
#include "dungeon/ports.h"
#include "engine/base/files.h"
#include "engine/base/state.h"
#include "engine/host/host.h"
#include "engine/layout/layouts.h"
#include "heroes/equip_generation.h"
#include "home/item_reveal.h"
#include "home/tutorial/tutorial.h"
#include "items/inventory.h"
#include "shell/canvases.h"
#include "shell/effects/effects.h"
#include "shell/effects/skill_effects.h"
#include "shell/popups.h"
#include "shell/widgets/self_adap_content.h"
#include "support/play/commands.h"

namespace {

using Args = const Arguments&;

// The presenting function is a template argument, so each instance has the plain signature that
// the command table takes. Words that name a piece of equipment become pieces and the others
// items, with amounts that grow by position: words 0, 1 and 2 give 1, 2 and 5. A piece uses up its
// position too, so with one in the middle the items come to 1 and 5.
template <auto present>
void ShowGoods(Driver&, Args args) {
    std::vector<Ref<Item>> items;
    std::vector<Ref<Equipment>> equips;
    for (size_t i = 0; i < args.Count(); ++i) {
        if (const Ref<Equipment> piece = EquipManager::GetAEquip(args.Word(i)))
            equips.push_back(piece);
        else
            items.push_back(MakeItem(args.Word(i), static_cast<double>(i * i + 1)));
    }
    present(items, equips, {});
}

// Reads the file named by the first word and builds its layout under "AdjustFrame".
void ShowLayout(Driver&, Args args) {
    const std::optional<std::string> xml = Files::Read(args.Word(0));
    if (!xml) throw StepFailure("there is no such file");
    Layouts::FromText(*xml, MainCanvas().Find("AdjustFrame"));
}

void ShowList(Driver& driver, Args args) {
    // In parentheses the argument is the list's length; in braces it would be taken for an
    // element. A length of 3 gives cells reading 1, 2 and 3.
    std::vector<int> numbers(args.Whole(1));
    std::iota(numbers.begin(), numbers.end(), 1);
    PresentList(driver.Visible(args.Word(0)), numbers,
                [](const Node& cell, int number) { cell.SetText(std::to_string(number)); });
}

void ShowEffect(Driver& driver, Args args) {
    ViewManager::PlayEffect(args.Word(1), driver.Visible(args.Word(0)).WorldPosition());
}

// Unlike ShowEffect, this hands over the node itself as well as its position.
void ShowLastingEffect(Driver& driver, Args args) {
    const Node bearer = driver.Visible(args.Word(0));
    ViewManager::StayEffect(args.Word(1), bearer.WorldPosition(), bearer);
}

// Takes its arguments by value because a coroutine outlives the call that starts it: the name is a
// temporary in ShowSkillEffect, and a reference to it would dangle after the first suspension.
Sequence PlaySkillOnRow(std::string name, Node battleground) {
    const SkillEffectPlay play{.name = name};
    const std::vector<Ref<HeroInDungeon>> nobody;
    co_await ViewManager::AnimationPlayer(play, battleground, nobody);
}

// The first word is the node and the rest of the line the skill's name.
void ShowSkillEffect(Driver& driver, Args args) {
    ScreenSequences().Start(PlaySkillOnRow(args.Rest(1), driver.Visible(args.Word(0))));
}

}  // namespace

// Here "do" runs its whole argument as a script, while the question and the banner look their word
// up as a language key.
void AddShowings(Commands& commands) {
    commands.insert({
        {"do", [](Driver&, Args args) { Binding(args.Rest(0), "the script").Run(MainCanvas().Find("AdjustFrame")); }},
        {"show claim", ShowGoods<ViewManager::Show_claim_item>},
        {"show reveal", ShowGoods<ViewHome::Show_Items_onebyone>},
        {"show layout", ShowLayout},
        {"show list", ShowList},
        {"show effect", ShowEffect},
        {"show lasting", ShowLastingEffect},
        {"show skill", ShowSkillEffect},
        {"show dot", [](Driver&, Args args) { RedDotManager::UpdateRedDot(args.Word(0), true); }},
        {"show dialogue", [](Driver&, Args args) { ConversationManager::StartConversation(args.Word(0)); }},
        {"show tutorial", [](Driver&, Args args) { ViewManager::StartTutorialIntro(args.Word(0)); }},
        {"show question", [](Driver&, Args args) { ViewManager::PopUpYesOrNo(Language::Get(args.Word(0)), {}); }},
        {"show banner", [](Driver&, Args args) { ViewManager::AchievePop(Language::Get(args.Word(0))); }},
        {"show advert", [](Driver&, Args) { Host::behaviour().play_advert([](bool) {}); }},
        {"show market", [](Driver&, Args) { Port<RunPanelsView>().Enter_Dungeon_market(false); }},
    });
}
