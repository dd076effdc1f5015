/*
 * Lets a fighter's numbers be typed over in a panel, and plays a dungeon event by its number
 * through a makeshift room. One table ties each input field to a member of the fighter, so opening
 * the panel and applying it go through the same rows.
 */
#include "devtools/windows/battle_tools.h"

#include <string>

#include "core/records/room.h"
#include "dungeon/events.h"
#include "dungeon_view/battle/battleground.h"
#include "engine/base/numbers.h"
#include "shell/canvases.h"

namespace ViewDungeon {
namespace {

struct StatRow {
    const char* name;
    double HeroInDungeon::*stat;
};
constexpr StatRow kRows[] = {{"HP", &HeroInDungeon::HP},
                             {"ATK", &HeroInDungeon::P_ATK},
                             {"SPE", &HeroInDungeon::SPE},
                             {"DEF", &HeroInDungeon::P_DEF}};

Node Field(const Node& panel, const StatRow& row) { return panel.Find(row.name).Find("InputField"); }

void Apply(const Node& panel, HeroInDungeon& unit) {
    for (const StatRow& row : kRows) {
        const std::string typed = Field(panel, row).GetText();
        // An empty field keeps the old value, while text that is no number counts as 0.
        if (typed.empty()) continue;
        unit.*row.stat = ParseDouble(typed).value_or(0);
        // The maximum follows, so typing 500 gives 500 of 500.
        if (row.stat == &HeroInDungeon::HP) unit.H_maxHp = unit.HP;
    }
    panel.Hide();
    RefreshBattleground();
}

}  // namespace

void OpenBattleConfigPanel(const Ref<HeroInDungeon>& hero) {
    const Node panel = FindWindow("DungeonPage/Battleground/ConfigPanel").Show();
    // The current values appear only as placeholders, so that untouched fields stay empty for
    // `Apply`.
    for (const StatRow& row : kRows)
        Field(panel, row).SetText("").Find("Placeholder").SetText(NumberText((*hero).*row.stat));
    panel.Find("YesBtn").OnClick([panel, hero] { Apply(panel, *hero); });
}

void AAADungeonEventTest(int num) {
    const Ref<Room> room = New<Room>();
    room->content = num;
    GameManager::DungeonEvent(room);
}

}  // namespace ViewDungeon
