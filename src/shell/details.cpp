/*
 * Writes the details of items and equipment into prepared node trees. PresentEquipDetail passes
 * the piece to separate fillers for its slot, attribute rows, entries and sheet. Attribute rows
 * are found by enum value, and EquipCompareStatus reads its numbers back from their text, so both
 * panels must be filled before they are compared. Equipment may be null, which blanks the
 * attribute rows and hides the entries.
 */
#include "shell/details.h"

#include <algorithm>
#include <vector>

#include "core/language.h"
#include "core/notices.h"
#include "core/player_data.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "engine/gfx/sprite.h"
#include "heroes/equip_catalogue.h"
#include "heroes/equip_generation.h"
#include "heroes/equip_sets.h"
#include "heroes/hero_stats.h"
#include "items/item_catalogue.h"
#include "shell/item_slots.h"
#include "shell/window_parts.h"

namespace ViewManager {
namespace {

constexpr int kWeaponPosition = 0;
constexpr Color kBetter = Color::Hex(0x4FC978);
constexpr Color kWorse = Color::Hex(0xFF4D6D);
constexpr Color kNotWorn = Color::Hex(0x9A94B0);

// The enum value is the child index, so the rows of a panel must stand in the order of AttrType.
Node RowOf(const Node& panel, AttrType attr) { return panel.Child(static_cast<int>(attr)); }

// Text that does not parse, such as that of a blank panel, counts as 0.
double ValueIn(const Node& row) { return ParseDouble(row.Find("Num").GetText()).value_or(0); }

// Compares ids rather than pieces, so any worn copy counts. Empty places on the body are null and
// are skipped.
bool IsWorn(const std::string& id) {
    return std::ranges::any_of(DataManager::CurHero().equipOnBody,
                               [&](const Ref<Equipment>& worn) { return worn && worn->ID == id; });
}

// Slots and light dots share one index, so "lightDot" needs a child for each slot. With 3 members
// and 5 slots, the last two slots get a null piece, an unlit dot and a shade.
void ShowSet(const std::string& set, const Node& row) {
    row.Show().Find("frame/gray").SetActive(set != DataManager::GetCurEquipGroup());
    row.Find("des").SetText(Format("[{0:S}]:{1:S}", EquipGroupManager::GetName(set), EquipGroupManager::GetDes(set)));

    const std::vector<std::string> members = EquipManager::GetEquipsOfGroup(set);
    for (const Node& slot : row.Find("equips").Hide().Children()) {
        const int index = slot.SiblingIndex();
        const bool exists = index < std::ssize(members);
        const bool worn = exists && IsWorn(members[index]);
        PresentItemHelper(exists ? EquipManager::GetAEquipTemp(members[index]) : nullptr, slot);
        row.Find("pro/lightDot").Child(index).SetActive(worn);
        slot.Find("shade").SetActive(!worn);
        slot.Find("Name").SetColor(worn ? kWhite : kNotWorn);
    }
}

/// The sheet takes the piece's colour, says what it is, and bears its picture faintly where no set is told of.
void DressSheet(const Equipment& equip, const Node& frame) {
    frame.Find("Head").SetSprite("UI/sheet_head_" + NumberText(equip.E_Class));
    frame.Find("Kind").SetText(Constant::GetNameForRareType(equip.E_Class) + " · " +
                               Constant::GetNameForEquipPos(equip.E_pos));
    ShowStars(frame.Find("Stars"), equip.E_Star);
    const Sprite picture = Sprites::TryGet("EquipIcon/" + equip.ID);
    // A picture that cannot be found also hides the node, so no empty image is drawn.
    frame.Find("Watermark").SetSprite(picture).SetActive(picture && EquipManager::GetGroup(equip.ID).empty());
}

}  // namespace

void PresentItemDetail(const Item& item, const Node& frame) {
    frame.Find("Type").SetText(Constant::GetNameForItemType(item.type)).OnClick([] {
        PopUpInfo("", Language::Get("info_0") + "\n\n" + Language::Get("info_0_1"));
    });
    PresentItemHelper(item, frame.Find("ItemBlock"));
    frame.Find("Effect/Text").SetText(ItemManager::GetEffect(item.id));
    frame.Find("Des").SetText(ItemManager::GetDes(item.id));
}

void PresentEquipDetail(const Ref<Equipment>& equip, const Node& frame) {
    PresentItemHelper(equip, frame.Find("ItemBlock"));
    Equip_data_status(equip, frame.Find("Status"));
    Equip_data_entry(equip, frame.Find("Entry/Viewport/Content"));
    frame.Find("Des").SetText(equip ? Language::Get("Des_" + equip->ID) : "");
    // The sheet keeps its previous look for a null piece, as DressSheet needs a real one to read
    // from.
    if (equip) DressSheet(*equip, frame);
}

// Fills the rows in one of three ways: blank for no piece, range texts for the smith, or summed
// numbers.
void Equip_data_status(const Ref<Equipment>& equip, const Node& panel, bool is_smith) {
    for (const AttrType attr : kAttrTypes) {
        // Attributes without a line then read 0 in the smith's view, which writes only the rows it
        // has ranges for. The dots are cleared too, because an earlier comparison may have
        // coloured them.
        RowOf(panel, attr).Find("Num").SetText(equip ? "0" : "");
        RowOf(panel, attr).TryFind("dot").SetColor(kClear);
    }
    if (!equip) return;
    if (is_smith) {
        // Runestone lines are left out, since they would overwrite the range of a roll on the same
        // attribute.
        for (const Attr& line : equip->E_AttributeList)
            if (!line.IsRunestoneLine()) RowOf(panel, line.id).Find("Num").SetText(line.range);
        return;
    }
    // An attribute can have two lines: its roll and its runestones.
    Attributes totals{};
    // Summing before writing keeps both lines: a roll of 12 and runestones of 5 show 17, where
    // writing line by line would leave only the last.
    for (const Attr& line : EquipManager::GetAttrList(*equip)) totals.at(static_cast<size_t>(line.id)) += line.num;
    for (const AttrType attr : kAttrTypes)
        RowOf(panel, attr).Find("Num").SetText(NumberText(totals[static_cast<size_t>(attr)]));
}

void Equip_data_entry(const Ref<Equipment>& equip, const Node& content) {
    // The rows are reused between pieces, so all are hidden first and only those that apply are
    // shown again.
    for (const Node& row : content.Children()) row.Hide();
    if (!equip) return;
    if (equip->E_pos == kWeaponPosition) {
        const Node element = content.Find("ELE").Show().Find("eletag");
        element.SetText(Constant::GetNameForEleType(equip->E_tag));
        element.Find("Icon").SetSprite(ElementIconPath(equip->E_tag));
    }
    if (equip->Shield > 0)
        content.Find("SHE").Show().SetText(Language::Get("sta_She") + ": " + NumberText(equip->Shield));
    if (const std::string set = EquipManager::GetGroup(equip->ID); !set.empty()) ShowSet(set, content.Find("group"));
}

// The change is right minus left, and only the right panel is altered. Left 10 and right 14 give a
// green dot and "14(+4)". The result is appended to the text it was read from, so the panel must
// be refilled before another comparison.
void EquipCompareStatus(const Node& left, const Node& right) {
    for (const AttrType attr : kAttrTypes) {
        const Node row = RowOf(right, attr);
        const double change = ValueIn(row) - ValueIn(RowOf(left, attr));
        row.Find("dot").SetColor(change > 0 ? kBetter : change < 0 ? kWorse : kClear);
        // Equal values have already had their dot cleared and keep their plain number.
        if (change == 0) continue;
        // A fall needs no sign in its pattern, because the negative number brings its own minus.
        const char* pattern = change > 0 ? "(<color=green>+{0:N0}</color>)" : "(<color=red>{0:N0}</color>)";
        const Node value = row.Find("Num");
        value.SetText(value.GetText() + Format(pattern, change));
    }
}

// The enum's number is part of the sprite name, so renumbering DamageType would point to other
// pictures. A value of 2 gives "DmgType/2".
std::string DamageIconPath(DamageType damage) { return "DmgType/" + NumberText(static_cast<int>(damage)); }

std::string ElementIconPath(ElementTag element) { return "DmgType/ele_" + NumberText(static_cast<int>(element)); }

// Sets only the icons, so cards without text nodes can use it. Set_dmg_card builds on it and adds
// the names.
void Set_dmg_card_no_text(const Node& card, DamageType damage, ElementTag element) {
    card.Find("dmgicon").SetSprite(DamageIconPath(damage));
    card.Find("eletag").SetSprite(ElementIconPath(element));
}

void Set_dmg_card(const Node& card, DamageType damage, ElementTag element) {
    Set_dmg_card_no_text(card, damage, element);
    card.Find("dmgicon/Text").SetText(Constant::GetNameForDmgType(damage));
    card.Find("eletag/Text").SetText(Constant::GetNameForEleType(element));
}

}  // namespace ViewManager
