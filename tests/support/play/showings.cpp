// Commands that bring up what no tap leads to at that moment, for a look at it.

#include "core/language.h"
#include "engine/base/files.h"
#include "engine/host/host.h"
#include "engine/layout/layouts.h"
#include "heroes/equip_generation.h"
#include "items/inventory.h"
#include "shell/canvases.h"
#include "shell/popups.h"
#include "support/play/commands.h"

namespace {

using Args = const Arguments&;

void ShowClaim(Driver&, Args args) {
    std::vector<Ref<Item>> items;
    std::vector<Ref<Equipment>> equips;
    for (size_t i = 0; i < args.Count(); ++i) {
        if (const Ref<Equipment> piece = EquipManager::GetAEquip(args.Word(i)))
            equips.push_back(piece);
        else
            items.push_back(MakeItem(args.Word(i), static_cast<double>(i * i + 1)));
    }
    ViewManager::Show_claim_item(items, equips);
}

void ShowLayout(Driver&, Args args) {
    const std::optional<std::string> xml = Files::Read(args.Word(0));
    if (!xml) throw StepFailure("there is no such file");
    Layouts::FromText(*xml, MainCanvas().Find("AdjustFrame"));
}

}  // namespace

void AddShowings(Commands& commands) {
    commands.insert({
        {"do", [](Driver&, Args args) { Binding(args.Rest(0), "the script").Run(MainCanvas().Find("AdjustFrame")); }},
        {"show claim", ShowClaim},
        {"show layout", ShowLayout},
        {"show question", [](Driver&, Args args) { ViewManager::PopUpYesOrNo(Language::Get(args.Word(0)), {}); }},
        {"show banner", [](Driver&, Args args) { ViewManager::AchievePop(Language::Get(args.Word(0))); }},
        {"show advert", [](Driver&, Args) { Host::behaviour().play_advert([](bool) {}); }},
    });
}
