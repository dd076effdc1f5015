/*
 * Sets up the choice in front of a fight room: the monster, its level, and the buttons to fight or
 * flee. ShowFightOffer prepares the fight and then fills in the parts. A tap on the monster or on
 * the fight button ends in Fight, which clears the room and passes the start of the battle to the
 * opening banner.
 */
#include <string>

#include "battle/battle_state.h"
#include "battle/setup.h"
#include "core/language.h"
#include "dungeon/monsters.h"
#include "dungeon/rooms.h"
#include "dungeon/run.h"
#include "dungeon_view/battle/banners.h"
#include "dungeon_view/dungeon_screen.h"
#include "dungeon_view/screen/rooms/monster_idle.h"
#include "dungeon_view/screen/rooms/room_objects.h"
#include "engine/base/format.h"

namespace ViewDungeon {
namespace {

/// A monster that bars the way is drawn larger than on the battleground.
constexpr float kCloseUp = 1.5f;
constexpr Color kUsable = Color::Hex(0xFFFFFF);
constexpr Color kGreyedOut = {0.5f, 0.5f, 0.5f, 1};

void DrawMonster(const Node& figure, const Room& room) {
    figure.SetScale(MonsterManager::ImgScale(room.info) * kCloseUp);
    figure.Find("Bone/img").SetSprite("Monster/" + MonsterManager::ImgName(room.info));
    PlayMonsterIdle(figure.Find("Bone"), false);

    const bool is_boss = room.type == RoomType::BossRoom;
    // A plain monster has no title. Each other type that is not the boss reads "ELITE", so a new
    // kind of fight room would get that title too.
    const Node title = figure.Find("title").SetActive(room.type != RoomType::MonsterRoom);
    title.SetText(is_boss ? "BOSS" : "ELITE").Find("boss").SetActive(is_boss);
}

// The chance is already in percent and is printed as it stands: 35 becomes "35.00%".
std::string FleeLabel() {
    return Format("{0}\n{1}{2:F2}%", Language::Get("bat_msg_flee"), Language::Get("info_27"),
                  DungeonManager::data().D_run_R);
}

void OfferFlight(const Node& button, const Room& room) {
    const bool possible = GameManager::CanFleeFrom(room);
    button.SetColor(possible ? kUsable : kGreyedOut).SetText(possible ? FleeLabel() : Language::Get("info_30"));
    // The click is bound even when the button is grey, and the tap still calls FleeFromRoom.
    // `possible` is asked after that call, and only decides whether a failure greys the button
    // out.
    button.OnClick([button, possible] {
        // A failed try is the only one.
        if (!GameManager::FleeFromRoom() && possible) button.SetColor(kGreyedOut).ClearClicks();
    });
}

void Fight() {
    // The room is looked up at the tap, because the one that was drawn may be done by now.
    const Ref<Room> room = DungeonManager::GetCurRoom();
    if (room->state == RoomState::Done) return;
    FindOnPage("Content").Hide();
    // The type is copied, so the battle gets the type of this room whenever the banner runs the
    // action.
    const Action start = [type = room->type] { GameManager::StartFighting(type); };
    BattleBeginAnim(room->type == RoomType::BossRoom, start, Language::Get("info_39"));
}

}  // namespace

void ShowFightOffer(const Room& room) {
    // This comes before the level is read, since it rolls the line-up that the label describes.
    GameManager::PrepareRoomFight();
    const Node offer = ShowRoomObject("Monster");
    offer.Find("Level").SetText(Format("{0}{1}", Language::Get("level"), GameManager::Get_monster_onbat_max_lvl()));
    DrawMonster(offer.Find("Monster").OnClick(Fight), room);
    offer.Find("FightBtn").OnClick(Fight);
    OfferFlight(offer.Find("FleeBtn"), room);
}

}  // namespace ViewDungeon
