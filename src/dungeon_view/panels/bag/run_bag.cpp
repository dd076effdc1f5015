/*
 * Gives the shared BagWindow the contents and the actions of the run bag. The base class asks for
 * the tabs, cells, details and discard texts through the overrides, and ReadContents takes the
 * lists from DungeonManager afresh, so a Redraw after a change shows the new state. Skill scrolls
 * are drawn as their skill, in the cells as well as in the detail. Buttons lead on to the item's
 * target, the equipment change, the hero status and the quick-use slots.
 */
#include "dungeon_view/panels/bag/run_bag.h"

#include <string>

#include "core/language.h"
#include "core/player_data.h"
#include "core/red_dots.h"
#include "dungeon/movement.h"
#include "dungeon/run.h"
#include "dungeon/run_bag.h"
#include "dungeon_view/battle/choice/skill_bar.h"
#include "dungeon_view/battle/quick_items.h"
#include "dungeon_view/panels/bag/equip_change.h"
#include "dungeon_view/panels/bag/hero_status.h"
#include "engine/base/format.h"
#include "engine/base/state.h"
#include "items/item_catalogue.h"
#include "items/windows/bag_window.h"
#include "shell/details.h"

namespace ViewDungeon {
namespace {

// Stands where the other two tabs give the bag's capacity, so this tab's figure does not follow
// it.
constexpr int kLeastSpecialCells = 5;
/// Selling anything rarer than this earns a warning.
constexpr int kCommonRarity = 3;
// Shift of the discard button when the use button stands next to it; alone, it sits at 0.
constexpr float kDiscardBesideUse = -240;

std::string TabTitle(const char* key) { return ReplaceByLanguage::GetValue(ReplaceByLanguage::KeyList::Dungeon, key); }

/// Draws a scroll of the skill shop as its skill. False for anything else.
bool ShowAsSkill(const Node& block, const Item& item) {
    // Null for an item that is no scroll; otherwise the id of the skill that belongs to the
    // scroll's item id.
    const std::string* skill_id = ItemManager::ScrollItemDict().Find(item.id);
    block.Find("scroll").SetActive(skill_id != nullptr);
    if (skill_id) block.Find("Icon").SetSprite("Skill/" + *skill_id);
    return skill_id != nullptr;
}

class RunBag : public BagWindow {
    Contents ReadContents() const override {
        const int capacity = DataManager::data().dunBagStorage;
        Contents contents{
            .equips = {TabTitle("key_257"), DungeonManager::data().D_equips, capacity},
            .items = {TabTitle("key_258"), {}, capacity},
            .specials = {TabTitle("key_259"), {}, kLeastSpecialCells},
        };
        // D_items holds both kinds, so a stack goes to one of the two lists that were left empty
        // above.
        for (const Ref<Item>& stack : DungeonManager::data().D_items) {
            (stack->type == ItemType::Special ? contents.specials : contents.items).things.push_back(stack);
        }
        return contents;
    }

    // The header shows the same figures on whichever tab is open, so both parameters go unused.
    void FinishTab(BagTab /*tab*/, int /*listed*/) override {
        const Node window = Window();
        window.Find("header/slot")
            .SetText(Format("{0} {1:D}/{2:D}", Language::Get("slot"), DungeonManager::GetNumOfAllItems(),
                            DataManager::data().dunBagStorage));
        // Here the button names the order that a tap would give.
        window.Find("header/equip_sort").SetText(Language::Get(SortsEquipmentByRarity() ? "info_65" : "info_64"));
        const Action redraw = [this] { Redraw(); };
        ShowQuickItemsInBag(window.Find("selectedItems"), redraw);
        window.Find("status").OnClick([redraw] { ShowHeroStatusInDungeon(redraw); });
    }

    using BagWindow::FillCell;
    // The base draws the cell first; for a scroll, its icon is then replaced.
    void FillCell(const Node& cell, const Ref<Item>& stack) const override {
        BagWindow::FillCell(cell, stack);
        ShowAsSkill(cell, *stack);
    }

    void OpenDetail(const Ref<Item>& stack) override {
        const bool special = stack->type == ItemType::Special;
        if (!special) stack->newdot = false;
        const Node frame = Window().Find("ItemDetailPanel").Show().Find("Frame");
        ViewManager::PresentItemDetail(*stack, frame);
        if (ShowAsSkill(frame.Find("ItemBlock"), *stack)) frame.Find("Effect/Text").SetText(Language::Get("info_66"));

        const bool usable = !special && ItemManager::Use_inDun(stack->id);
        frame.Find("use").SetActive(usable).OnClick([stack] {
            Window().Hide();
            Set_item_target(stack);
        });
        // An item goes at the tap, while a piece of equipment is asked about first.
        frame.Find("sell").SetActive(!special).SetAnchorX(usable ? kDiscardBesideUse : 0).OnClick([this, stack] {
            DungeonManager::ThrowAway(*stack);
            Redraw();
        });
    }

    void OpenDetail(const Ref<Equipment>& piece) override { ShowDungeonBagEquipDetail(piece); }

    void ShowDungeonBagEquipDetail(const Ref<Equipment>& piece) {
        piece->newdot = false;
        const Node frame = Window().Find("EquipDetailPanel").Show().Find("Frame");
        ViewManager::PresentEquipDetail(piece, frame);
        // Passes the piece on, so the comparison opens with it chosen already.
        frame.Find("equip").OnClick([this, piece] {
            Equip_change(
                piece->E_pos, [this] { Redraw(); }, piece);
        });
        frame.Find("sell").OnClick([this, piece] { AskToDiscard({.deleteItems = {}, .deleteEquips = {piece}}); });
    }

    std::string DiscardQuestion(const DiscardChoice& choice) const override {
        // Rarity 3 passes without a warning and 4 gets one. The warning then forms a line of its
        // own between the other two texts.
        const std::string warning = choice.HasRarityAbove(kCommonRarity) ? Language::Get("info_72") + "\n" : "";
        return Format(Language::Get("info_70"), choice.Count()) + "\n" + warning + Language::Get("info_73");
    }

    void Discard(const DiscardChoice& choice) override { DungeonManager::Sell(choice); }
};

}  // namespace

void OpenBagInDungeon() {
    GameManager::canMove() = false;
    RedDotManager::UpdateRedDot("Bag", false);
    // The window object lives in the screen's state because its click handlers keep `this` and run
    // long after this function has returned.
    ScreenState<RunBag>().Open(BagTab::Equip);
}

}  // namespace ViewDungeon
