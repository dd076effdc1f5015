// Two lessons that the cat can give later on. Nothing in the game begins them yet.
#include <initializer_list>
#include <vector>

#include "core/language.h"
#include "core/notices.h"
#include "engine/widgets/button.h"
#include "home/tutorial/steps.h"
#include "shell/canvases.h"
#include "shell/window_parts.h"

namespace Tutorial {
namespace {

constexpr int kItemsTab = 1;
constexpr Vec2 kSlotSize{160, 160};

void Talk(std::initializer_list<const char*> keys, const char* next) {
    std::vector<std::string> lines;
    for (const char* key : keys) lines.push_back(Language::Get(key));
    ConversationManager::StartConversation(lines, GoTo(next));
}

void BeginLesson(std::initializer_list<const char*> keys, const char* next) {
    ShowPlainPanel();
    DimAfresh(1);
    Talk(keys, next);
}

/// A tap on the copy presses the control itself.
Node PassTapOn(const Node& control, const char* next) {
    return PointAt(Copy(control).Remove<Button>(), [control, go_on = GoTo(next)] {
        control.Press();
        go_on();
    });
}

/// A bag's cells are recycled, so they are known only by what they show. With no such cell the lesson ends.
void PointAtCell(std::string_view bag, std::string_view icon, const char* next) {
    for (const Node& cell : ListContent(FindWindow(bag)).Children()) {
        const Node picture = cell.TryFind("Icon");
        if (!picture.IsVisible() || !picture.SpritePath().starts_with(icon)) continue;
        PassTapOn(cell, next).SetSize(kSlotSize);
        return;
    }
    Panel().Hide();
}

/// A fight has a bag of its own. The map's bag opens on the equipment.
void PointAtThePlaster() {
    const bool fighting = FindWindow("DunItemWindow").IsActive();
    if (!fighting) FindWindow("ItemWindow/NavBar").Child(kItemsTab).Press();
    PointAtCell(fighting ? "DunItemWindow" : "ItemWindow", "ItemIcon/Item_BA_27", "null");
}

void PointAtWear() {
    DimAfresh(1);
    PassTapOn(FindWindow("ItemWindow/EquipDetailPanel/Frame/equip"), "equip_skill3");
}

constexpr Step kSteps[] = {
    {"battle_potion",
     [] {
         BeginLesson({"cat_talk_0", "cat_talk_1"}, "battle_potion1");
     }},
    {"battle_potion1", [] { PassTapOn(FindWindow("DungeonPage/Status/Bag"), "battle_potion2"); }},
    {"battle_potion2",
     [] {
         Talk({"cat_talk_2", "cat_talk_3", "cat_talk_4"}, "battle_potion3");
     }},
    {"battle_potion3", PointAtThePlaster},

    {"equip_skill",
     [] {
         BeginLesson({"cat_talk_5", "cat_talk_6"}, "equip_skill1");
     }},
    {"equip_skill1", [] { PointAtCell("ItemWindow", "EquipIcon/", "equip_skill2"); }},
    {"equip_skill2", PointAtWear},
    {"equip_skill3",
     [] {
         Talk({"cat_talk_7", "cat_talk_8", "cat_talk_9"}, "null");
     }},
};

}  // namespace

std::span<const Step> HintSteps() { return kSteps; }

}  // namespace Tutorial
