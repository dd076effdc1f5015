// The list from which a doll is chosen for a slot of the team.
#include <string>

#include "companions/doll_fighter.h"
#include "companions/doll_team.h"
#include "companions/windows/doll_cards.h"
#include "companions/windows/team_page.h"
#include "core/player_data.h"
#include "shell/window_parts.h"

namespace ViewHome {
namespace {

using DollManager::TeamMove;

// What the click handlers need to know. They hold it by value, since they outlive the call that
// opened the picker.
struct Picker {
    int slot;
    Node panel;
    Action refresh;

    void Close() const {
        panel.Hide();
        refresh();
    }
};

const char* LabelOf(TeamMove move) {
    if (move == TeamMove::TakeOff) return "info_209";
    return move == TeamMove::PutOn ? "info_211" : "info_210";
}

void ShowDetail(const Picker& picker, const Ref<Doll>& doll) {
    const Node detail = PopOpen(picker.panel.Find("detail"));
    Prepare_Doll_block(*doll, detail.Find("block"));
    // The numbers come from the form of the doll that DollinDungeon returns, while the block and
    // the skill are drawn from the doll itself.
    Doll_status_helper(*DollManager::DollinDungeon(doll), detail.Find("BasicStatus"));
    detail.Find("skill").SetActive(Doll_skill_helper(doll, detail.Find("skill")));
    // The status sheet lies beside the team page, so the picker's parent is passed as the page to
    // hide.
    detail.Find("block/statusBtn").OnClick([doll, page = picker.panel.Parent()] { OpenStatusFromTeam(doll, page); });

    // Worked out before ChooseForSlot changes the team, so the label and what follows the tap rest
    // on the same move.
    const TeamMove move = DollManager::MoveFor(doll, picker.slot);
    detail.Find("teamBtn").SetTextKey(LabelOf(move)).OnClick([picker, doll, move] {
        DollManager::ChooseForSlot(doll, picker.slot);
        // Taking a doll off opens the picker again with a new list, so another can be chosen at
        // once. The team page is not refreshed until the picker closes.
        if (move == TeamMove::TakeOff) return Doll_put_on_team(picker.slot, picker.panel, picker.refresh);
        picker.Close();
    });
}

/// Returns the card's slot mark, hidden.
Node AddCard(const Picker& picker, const Ref<Doll>& doll) {
    const Node card = AddEntry(ListContent(picker.panel)).OnClick([picker, doll] { ShowDetail(picker, doll); });
    Prepare_Doll_block(*doll, card);
    return card.Find("no").Hide();
}

}  // namespace

void Doll_put_on_team(int no, const Node& panel, const Action& refresh) {
    const Picker picker{no, panel.Show(), refresh};
    panel.Find("detail").Hide();
    const Node list = ClearList(ListContent(panel));
    // Dolls in the team come first, and their marks count from 1: the doll in slot 0 shows "1".
    // Cards from the second loop keep their marks hidden.
    for (int slot = 0; slot < kDollTeamSize; ++slot) {
        const Ref<Doll>& doll = DataManager::data().dollsTeam.at(slot);
        if (doll) AddCard(picker, doll).Show().SetText(std::to_string(slot + 1));
    }
    for (const Ref<Doll>& doll : DataManager::data().dolls) AddCard(picker, doll);
    panel.Find("Hint").SetActive(list.ChildCount() == 1);
    panel.Find("BackBtn").OnClick([picker] { picker.Close(); });
}

}  // namespace ViewHome
