/*
 * Dresses a slot node for a piece of equipment, an item, or a general entry such as a candle or an
 * empty place. The PresentItemHelper overloads sort out the missing cases first: a null reference
 * goes to PresentGeneralItem as "Empty", and an item without an id to PresentAddSlot. A slot may
 * still show what it held before, so the presenters hide parts as well as show them. A new part in
 * the layout therefore needs a decision in each presenter.
 */
#include "shell/item_slots.h"

#include <initializer_list>

#include "battle/skill_catalogue.h"
#include "core/game_data.h"
#include "core/language.h"
#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "engine/gfx/sprite.h"
#include "heroes/equip_catalogue.h"
#include "items/item_catalogue.h"
#include "shell/window_parts.h"

namespace ViewManager {
namespace {

constexpr int kLastPicturedSupply = 13;
constexpr int kFirstRecipe = 68;
constexpr int kLastRecipe = 87;

using Parts = std::initializer_list<const char*>;

// A part may be a path, such as "Select/num". Hiding comes second, so a part named in both lists
// ends up hidden.
void ShowAndHide(const Node& block, Parts shown, Parts hidden) {
    for (const char* part : shown) block.Find(part).Show();
    for (const char* part : hidden) block.Find(part).Hide();
}

// Rarity 3 gives the background "bg_3" and the frame "3". Rarity 0 still sets a background,
// "bg_0", but has no frame.
void ShowRarity(const Node& block, int rarity) {
    block.Find("Bgset").SetSprite("ItemRare/bg_" + NumberText(rarity));
    const Node frame = block.Find("rare").SetActive(rarity > 0);
    if (rarity > 0) frame.SetSprite("ItemRare/" + NumberText(rarity));
}

void Label(const Node& block, std::string_view icon, const std::string& name) {
    block.Find("Icon").Show().SetSprite(icon);
    block.Find("Name").Show().SetText(name);
}

// Decides by the number after the last '_': "Item_DU_14" is food and "Item_DU_13" is not, while
// "Item_SP" ids count from 68 to 87 inclusive. Without a '_', rfind gives npos, which plus 1 wraps
// to 0, so the whole id is parsed. Anything that is not a number counts as 0, which is never food.
bool IsFood(std::string_view id) {
    const int number = ParseInt(id.substr(id.rfind('_') + 1)).value_or(0);
    if (Contains(id, "Item_DU")) return number > kLastPicturedSupply;
    return Contains(id, "Item_SP") && number >= kFirstRecipe && number <= kLastRecipe;
}

std::string IconName(const Item& item) {
    // The type is tested before the id, so a scroll gets the shared picture whatever its id is.
    if (item.type == ItemType::Scroll) return "Scroll";
    if (IsFood(item.id)) return "Food";
    return item.id == "MemoryClip_0" && GameManager::flags().IsOverseas ? item.id + "_en" : item.id;
}

void PresentAddSlot(const Node& block) {
    ShowAndHide(block, {}, {"Stars", "Num", "Lvl", "Name", "Select/num", "Pin", "Temp", "newdot"});
    ShowRarity(block, 0);
    block.Find("Icon").Show().SetSprite("ItemIcon/plus");
}

}  // namespace

std::string ItemIconPath(const Item& item) {
    const std::string path = "ItemIcon/" + IconName(item);
    // Asks for the sprite only to learn whether it exists; the caller gets a path that it can load
    // itself.
    return Sprites::TryGet(path) ? path : "ItemIcon/Item_SP_0";
}

void PresentItemHelper(const Ref<Equipment>& equip, const Node& block) {
    if (!equip) return PresentGeneralItem("Empty", 0, block);
    ShowAndHide(block.Show(), {"Lvl", "Icon", "Name"}, {"Num", "Select/num", "Pin", "Temp"});
    block.Find("newdot").SetActive(equip->newdot);
    ShowStars(block.Find("Stars").SetActive(equip->E_Star > 0), equip->E_Star);
    block.Find("Lvl").SetText(Language::Get("level") + NumberText(equip->E_level));
    block.Find("Name").SetText(EquipManager::GetName(equip->ID));
    ShowRarity(block, equip->E_Class);
    if (const Sprite icon = Sprites::TryGet("EquipIcon/" + equip->ID)) block.Find("Icon").SetSprite(icon);
}

void PresentItemHelper(const Item& item, const Node& block) {
    // An empty id marks the "add" slot, which differs from a null reference: that one is drawn as
    // an empty place.
    if (item.id.empty()) return PresentAddSlot(block);
    ShowAndHide(block.Show(), {"Num", "Select/num"}, {"Stars", "Lvl", "Pin", "Temp"});
    block.Find("newdot").SetActive(item.newdot);
    block.Find("Num/Text").SetText(NumberText(item.num));
    ShowRarity(block, item.I_class);
    const bool scroll = item.type == ItemType::Scroll;
    // A scroll's id is looked up among the skills, so its name comes from SkillManager instead of
    // ItemManager.
    Label(block, ItemIconPath(item), scroll ? SkillManager::GetName(item.id) : ItemManager::GetName(item.id));
}

void PresentItemHelper(const Ref<Item>& item, const Node& block) {
    if (!item) return PresentGeneralItem("Empty", 0, block);
    PresentItemHelper(*item, block);
}

// Adds null references, which PresentItemHelper draws as empty slots. 5 stacks become 12, 12 stay
// 12, and 13 become 16.
void PadShelf(std::vector<Ref<Item>>& stacks) {
    constexpr size_t kColumns = 4;
    constexpr size_t kRows = 3;
    if (stacks.empty()) return;
    while (stacks.size() < kColumns * kRows || stacks.size() % kColumns != 0) stacks.emplace_back();
}

// `rare` changes its meaning with `type`: 3 is a rarity for "Item" and "Equip", but reads " X 3"
// after the name for "Candle" and "Energy". "Empty" and "Plus" ignore it and are drawn with rarity
// 0.
void PresentGeneralItem(std::string_view type, int rare, const Node& block) {
    ShowAndHide(block.Show(), {}, {"newdot", "Lvl", "Num", "Stars", "Pin", "Temp"});
    if (type == "Item" || type == "Equip") {
        const bool item = type == "Item";
        Label(block, item ? "ItemIcon/Icon_170" : "ItemIcon/Icon_169",
              Constant::GetNameForRareType(rare) + " " + Language::Get(item ? "item" : "equip"));
        block.Find("Select/num").SetActive(item);
        ShowRarity(block, rare);
    } else if (type == "Candle") {
        Label(block, "ItemIcon/Item_SP_1", Language::Get("Item_SP_1") + " X " + NumberText(rare));
    } else if (type == "Energy") {
        Label(block, "UI/Icon_63", Language::Get("energy") + " X " + NumberText(rare));
        // The number is an amount here, so no rarity frame may show.
        block.Find("rare").Hide();
    } else if (type == "Empty") {
        ShowAndHide(block, {}, {"Icon", "Name"});
        ShowRarity(block, 0);
    } else if (type == "Plus") {
        block.Find("Icon").Show().SetSprite("ItemIcon/Plus");
        block.Find("Name").Hide();
        ShowRarity(block, 0);
    }
}

}  // namespace ViewManager
