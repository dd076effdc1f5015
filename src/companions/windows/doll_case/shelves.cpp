// The case's first page: the team, the other dolls, and those still to be woken.
#include <string>
#include <vector>

#include "companions/doll_growth.h"
#include "companions/dolls.h"
#include "companions/windows/doll_cards.h"
#include "companions/windows/doll_case.h"
#include "companions/windows/doll_case/pages.h"
#include "companions/windows/team_page.h"
#include "core/game_data.h"
#include "core/language.h"
#include "core/notices.h"
#include "core/player_data.h"
#include "engine/base/format.h"
#include "engine/layout/actions.h"
#include "home/home_page.h"
#include "missions/quests.h"
#include "missions/windows/quest_window.h"
#include "shell/canvases.h"
#include "shell/prices.h"
#include "shell/window_parts.h"

namespace ViewHome {
namespace {

constexpr Color kAsleep = Color::Hex(0x808080);

// Only one new quest is on offer at a time, and there may be none, so the offer is tested before
// its employer is read.
bool HasARequest(const Doll& doll) {
    const Ref<Quest>& offer = QuestManager::data().newQuest;
    return offer && offer->employer == doll.ID;
}

// Pressing the card opens the doll's page, while its bubble, shown only on the employer of the new
// quest, opens the quest. The card is returned so that FillShelves can number the team's dolls.
Node AddOwnedCard(const Node& grid, const Ref<Doll>& doll) {
    const Node card = AddEntry(grid).OnClick([doll] { Doll_detail(doll); });
    Prepare_Doll_block(*doll, card);
    card.Find("bubble").SetActive(HasARequest(*doll)).OnClick([] { QuestCheckNew(true); });
    return card;
}

// The question is answered after this function has returned, so the callback holds its own copies
// of the ID and name. The shelves are rebuilt before the message, and the woken doll then stands
// among the owned ones.
void OfferSummon(const std::string& id) {
    const std::string name = DollManager::GetName(id);
    ViewManager::PopUpYesOrNo(Language::Get("info_189") + name + "?", [id, name] {
        if (!DollManager::Summon(id)) return;
        Open_doll_case();
        ViewManager::PopUpMessage(Language::Get("info_190") + name + Language::Get("info_191"));
    });
}

void AddSleepingCard(const Node& grid, const Doll& doll) {
    // Only the ID is copied into the handler: the doll belongs to a list that is gone once
    // FillShelves returns.
    const Node card = AddEntry(grid).OnClick([id = doll.ID] { OfferSummon(id); });
    Prepare_Doll_block(doll, card);
    card.Find("frame/mask/ca").SetColor(kAsleep);
    card.Find("frame/asleep").Show();
    card.Find("frame2/lvl").Hide();

    const double held = DollManager::HeldClips(doll.ID);
    const int cost = DollManager::SummonCost(doll.ID);
    card.Find("frame2/clip").Show().SetText(Format("({0:N0}/{1:N0})", held, cost));
    // Holding 12 of 30 clips reads "(12/30)" with no dot; from 30 on the dot shows that the doll
    // can be woken.
    card.Find("reddot").SetActive(held >= cost);
}

// Cards are appended in reading order: the team, the other owned dolls, then the sleepers.
void FillShelves(const Node& page) {
    const Node grid = ClearList(ListContent(page));
    const DataManager::Data& player = DataManager::data();
    for (int slot = 0; slot < kDollTeamSize; ++slot) {
        const Ref<Doll>& doll = player.dollsTeam.at(slot);
        // Empty slots add no card but keep their number, so dolls in slots 0 and 2 are marked 1
        // and 3.
        if (doll) AddOwnedCard(grid, doll).Find("no").Show().SetText(std::to_string(slot + 1));
    }
    for (const Ref<Doll>& doll : player.dolls) AddOwnedCard(grid, doll);
    // One child of the grid is not a doll's card, so six children mean five dolls. This must be
    // counted before the sleepers are added.
    const int owned = grid.ChildCount() - 1;

    const std::vector<Doll> sleepers = DollManager::SleepingDolls();
    for (const Doll& doll : sleepers) AddSleepingCard(grid, doll);
    page.Find("Botline/num")
        .SetText(ViewManager::Color_string(std::to_string(owned)) +
                 Format("<size=36> / {0}</size>", DollManager::dataDict().size()));
    page.Find("Hint").SetActive(owned == 0 && sleepers.empty());
}

}  // namespace

// The level check comes first, so a locked case changes nothing on screen. All parts are then
// hidden, which closes any page left open, and only afterwards are "debug" and "main" set, as the
// loop would hide them too.
void Open_doll_case() {
    if (!LockedFunction(DollManager::kDollCaseCatLevel)) return;
    FindWindow("Header").Show();
    ShowHeaderShop(false);
    const Node window = FindWindow("DollCase").Show();
    for (const Node& part : window.Children()) part.Hide();
    window.Find("debug").SetActive(GameManager::flags().Debug_Mode);
    ViewManager::UpdateAllTagUI();

    const Node page = window.Find("main").Show();
    page.Find("teamBtn").OnClick([] { Doll_team_panel(true); });
    FillShelves(page);
}

}  // namespace ViewHome

void WireDollCase() { Actions::Register("Open_doll_case", ViewHome::Open_doll_case); }
