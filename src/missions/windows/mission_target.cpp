// Where the mission window's "Go" leads.
#include "companions/windows/doll_case.h"
#include "companions/windows/draws.h"
#include "companions/windows/orvulan_window.h"
#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "engine/time/sequence.h"
#include "heroes/hero_roster.h"
#include "heroes/windows/status.h"
#include "home/dream_map.h"
#include "home/home_page.h"
#include "home/phone.h"
#include "items/windows/bag.h"
#include "items/windows/forge.h"
#include "missions/mission_catalogue.h"
#include "missions/windows/mission_window.h"
#include "shell/canvases.h"

namespace ViewHome {
namespace {

/// The eyes close and open again before the map can be seen.
constexpr double kMapOpeningSeconds = 1;

bool IsMapShowing() { return FindWindow("DreamMap-ENV").IsActive(); }

// The id is taken by value because the coroutine outlives the call that started it. The wait is
// needed only when the map was closed; over an open map the detail appears at once.
Sequence OpenMapTarget(std::string dream_id) {
    if (!IsMapShowing()) {
        OpenMap();
        co_await Seconds(kMapOpeningSeconds);
    }
    OpenDreamDetail(dream_id);
}

void OpenLevelUpTarget(const std::string& character) {
    if (character == "Cat") {
        OpenOrvulanWindow();
        Cat_ShowFeedCatFoodPanel();
    } else if (Contains(character, "Hero")) {
        // The number after the slash picks the hero to switch to, and 0 stands in when it is
        // missing or unreadable. The switch precedes the status window, so that it opens on the
        // right hero.
        GameManager::ChangeHeroTo(ParseInt(CutAt(character, '/').after).value_or(0));
        OpenStatusWindow(false);
    } else if (character == "Doll") {
        Open_doll_case();
    }
}

}  // namespace

void OpenMissionTarget(const std::string& mission_id) {
    const MissionRow& mission = MissionManager::dataDict()[mission_id];
    switch (mission.goal) {
        using enum MissionGoal;
        case Kill_Monster:
            // Names no dream, so the map alone is enough, and one that is already open is left as
            // it is.
            if (!IsMapShowing()) OpenMap();
            break;
        case Monster_Item:
        case Boss_Item:
        case Kill_MonsterSP:
        case Reach_DungeonFloor:
        // Runs as a sequence because opening the map takes time before the dream's detail can
        // follow.
        case Clear_Dungeon: ScreenSequences().Start(OpenMapTarget(mission.location)); break;
        case LvlUp: OpenLevelUpTarget(mission.character); break;
        case Forge:
            OpenOrvulanWindow();
            OpenForgePanel("Equip");
            break;
        case Equip_LvlUp:
        case Wear_Equip_Star: OpenItemWindow("Equip", [] { HomePage(true); }); break;
        case Get_Talent:
            OpenStatusWindow(false);
            // Presses the window's own button to reach the talents, so the status window must be
            // opened first.
            FindWindow("StatusWindow/MainPanel/TalentBtn").Press();
            break;
        case Lotter:
            OpenPhoneWindow();
            Cat_lotter_panel(mission.character);
            break;
        // Goals without a place to go, such as Have_Item and Clear_Area, open nothing.
        default: break;
    }
}

}  // namespace ViewHome
