/*
 * Switches auto battle and shows its state on the header's button. The setting outlives a single
 * fight: outside one it only changes the flag and the button, while inside one it also puts the
 * hero's controls away.
 */
#include "dungeon_view/battle/auto_battle.h"

#include "battle/hero_turn.h"
#include "companions/orvulan.h"
#include "core/game_data.h"
#include "core/language.h"
#include "core/notices.h"
#include "dungeon_view/battle/action_bar.h"
#include "dungeon_view/battle/choice/card_faces.h"
#include "dungeon_view/dungeon_screen.h"
#include "engine/base/numbers.h"

namespace ViewDungeon {
namespace {

constexpr int kCatLevelForAutoBattle = 3;

}  // namespace

void ToggleAutoBattle() {
    if (OrvulanManager::data().Level < kCatLevelForAutoBattle) {
        return ViewManager::PopUpMessage(Language::Get("unlock_cat_lvl") + " " + NumberText(kCatLevelForAutoBattle));
    }
    // `on` is the value after the flip.
    const bool on = GameManager::data().autoBattle = !GameManager::data().autoBattle;
    if (on && GameManager::battle().fighting) {
        HideActionBar();
        FindOnPage("Status/Bag").SetInteractable(false);
        // During another fighter's turn nothing is played here; only an open choice of the hero is
        // taken over at once.
        if (GameManager::battle().playerTurn) GameManager::AutoBattle();
    }
    Set_autobat_btn();
    ViewManager::PopUpMessage(Language::Get(on ? "info_11" : "info_12"));
}

void Set_autobat_btn() {
    const bool on = GameManager::data().autoBattle;
    const Node button = FindOnPage("Header/autoBat").SetSprite(on ? "UI/button_green" : "UI/button_violet");
    button.Find("Icon").SetColor(on ? kWhite : kGreyedOut);
}

}  // namespace ViewDungeon
