// Two lessons that the cat can give later on. Nothing in the game begins them yet.
#include <initializer_list>
#include <vector>

#include "core/language.h"
#include "core/notices.h"
#include "home/tutorial/steps.h"
#include "shell/canvases.h"

namespace Tutorial {
namespace {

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
Node HighlightAndPress(std::string_view path, const char* next) {
    return HighlightOnly(path, [control = FindWindow(path), go_on = GoTo(next)] {
        control.Press();
        go_on();
    });
}

void PointAtThePlaster() {
    HighlightAndPress("DunItemWindow/ScrollView/Viewport/Content/Item_BA_27", "null").SetSize(kSlotSize);
}

void PointAtThePiece() {
    HighlightAndPress("ItemWindow/ScrollView/Viewport/Content/TutorTarget", "equip_skill2").SetSize(kSlotSize);
}

void PointAtWear() {
    DimAfresh(1);
    HighlightAndPress("ItemWindow/EquipDetailPanel/Button/ChangeBtn", "equip_skill3");
}

constexpr Step kSteps[] = {
    {"battle_potion", [] { BeginLesson({"cat_talk_0", "cat_talk_1"}, "battle_potion1"); }},
    {"battle_potion1", [] { HighlightAndPress("DungeonPage/Status/Bag", "battle_potion2"); }},
    {"battle_potion2", [] { Talk({"cat_talk_2", "cat_talk_3", "cat_talk_4"}, "battle_potion3"); }},
    {"battle_potion3", PointAtThePlaster},

    {"equip_skill", [] { BeginLesson({"cat_talk_5", "cat_talk_6"}, "equip_skill1"); }},
    {"equip_skill1", PointAtThePiece},
    {"equip_skill2", PointAtWear},
    {"equip_skill3", [] { Talk({"cat_talk_7", "cat_talk_8", "cat_talk_9"}, "null"); }},
};

}  // namespace

std::span<const Step> HintSteps() { return kSteps; }

}  // namespace Tutorial
