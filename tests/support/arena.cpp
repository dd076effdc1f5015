/*
 * Sets up and runs a fight on small tables of its own. LoadArenaTables comes first, then
 * EnterArenaRoom, then MusterAutoParty if a party is wanted, and FightItOut last. They pass
 * nothing to each other directly: the managers' global data carries the run. Entering a room
 * starts that run afresh, so a party mustered earlier would be lost.
 */
#include "support/arena.h"

#include <string>

#include "battle/action_loops.h"
#include "battle/setup.h"
#include "battle/skill_catalogue.h"
#include "core/game_data.h"
#include "core/player_data.h"
#include "dungeon/monsters.h"
#include "dungeon/run.h"
#include "dungeon/run_hero.h"
#include "economy/drops.h"
#include "engine/assets/assets.h"
#include "engine/time/frame.h"

namespace {

constexpr char kDreams[] = R"(id
Dungeon_1,,1;1,20,Reward_1,10,0,1>2,0,0,0,0,0,10@Mon_9,Mon_0;Mon_1;Mon_2,0,Mon_1
Dungeon_2,,1;1,20,Reward_1,0,0,3>3,0,0,0,0,0,Mon_9,Mon_0;Mon_1;Mon_2,0,Mon_1
)";

// The last column names a row of kLoops, so a new monster needs its loop there.
constexpr char kMonsters[] = R"(id,name,image,scale,damage,skills,hp,attack,speed,dodge,p_def,m_def,element,career,loop
Mon_0,a,a,1,1,,300,4,4,3,1,1,0,0,Plain
Mon_1,b,b,0.7,1,Skill_MonBuff3,300,4,4,3,1,1,0,0,Nasty
Mon_2,c,c,1.2,2,Skill_MonBuff6,300,4,4,3,1,1,0,0,Hexer
Mon_9,d,d,1.5,1,Skill_MonBuff1,600,4,4,3,1,1,0,0,Nasty
Mon_10,e,e,1.5,1,Skill_MonBuff4;Skill_MonBuff5,600,4,4,3,1,1,0,0,Plain
Mon_11,f,f,1.5,1,Skill_MonBuff7,600,4,4,3,1,1,0,0,Plain
Mon_763,g,g,1.5,1,Skill_MonBuff2,600,4,4,3,1,1,0,0,Plain
Mon_764,h,h,1.5,1,,600,4,4,3,1,1,0,0,Plain
Mon_765,i,i,1.5,1,,600,4,4,3,1,1,0,0,Yeb
Mon_766,j,j,1.5,2,,600,4,4,3,1,1,0,0,Nug
Mon_767,k,k,1.5,1,,600,4,4,3,1,1,0,0,Mother
Mon_768,l,l,0.7,1,,100,4,4,3,1,1,0,0,Spawn
Mon_770,m,m,0.7,1,,100,4,4,3,1,1,0,0,Healer
Mon_772,n,n,0.7,1,,100,4,4,3,1,1,0,0,Leech
Mon_773,o,o,0.7,1,,100,4,4,3,1,1,0,0,Leech
)";

// Both dreams name this reward.
constexpr char kRewards[] = "id\nReward_1,,,,100-1<Item:Item_SP_1*10/20,,,,,\n";

constexpr char kLoops[] = R"(id
Plain,attack
Blank,,,
Nasty,attack,Skill_Poison/2,,Skill_Dizzy/1,attack,Skill_MonBurnHit/1,Skill_Poison/3
Hexer,Skill_WeakSpeed/1,attack,Skill_WeakPhDef/1,Skill_MonFreezeHit/1,Skill_WeakAtk/1
Yeb,attack,Skill_Nug/1
Nug,attack,Skill_Yeb/1
Mother,Skill_Abhoth/1
Spawn,attack,Skill_AbhothSon/1
Healer,attack,Skill_Cthugha/1
Leech,Skill_Nya1/1,attack,Skill_Nya2/1
)";

// Every skill is active and physical, costs 10 and cools down for 3 rounds; its texts show only their numbers.
std::string SkillTable() {
    std::string table = "id\n";
    // Counting up from 0 works as long as the enum's values have no gaps.
    for (int i = 0; i < EnumCount<SkillType>(); ++i) {
        const std::string id = EnumName(static_cast<SkillType>(i));
        const char* user = id.starts_with("Doll") ? "2" : "0";
        // The braces go into the table as they are, for the game to fill in. The comma between
        // them is the full-width one, since a plain comma would start a new column.
        table += id + ",名," + user + ",1,3,10,{0}，{1},1,1,,,," + id + ",{0}< {1},{0}\n";
    }
    return table;
}

// The doll is a share of the hero, so the hero's status must be worked out first. A hero with 200
// health and 40 attack gives a doll with 100 and 10.
Fighter MakeDoll(const HeroInDungeon& hero, SkillType skill) {
    const Fighter doll = New<HeroInDungeon>();
    doll->Name = "Doll_0";
    doll->HP = doll->H_maxHp = hero.H_maxHp / 2;
    doll->P_ATK = doll->M_ATK = hero.P_ATK / 4;
    doll->SPE = hero.SPE * 0.8;
    doll->fuel_recov = 20;
    doll->skillList = {SkillManager::GetSkillByID(EnumName(skill))};
    return doll;
}

}  // namespace

void LoadArenaTables() {
    // The overrides go in before the Init calls, so that the managers find these tables and not
    // the game's own.
    Assets::Override("CSV/Dungeon", kDreams);
    Assets::Override("CSV/Monster", kMonsters);
    Assets::Override("CSV/ActionLoop", kLoops);
    Assets::Override("CSV/Skill", SkillTable());
    Assets::Override("CSV/Reward", kRewards);
    DataManager::Init();
    RewardManager::Init();
    DungeonManager::Init();
    SkillManager::Init();
    MonsterManager::Init();
    ActLoopManager::Init();
}

void EnterArenaRoom(RoomType type, int floor, double points, const char* monster_id) {
    GameManager::data().dreamID = type == RoomType::WaveRoom ? "Dungeon_2" : "Dungeon_1";
    GameManager::data().dreamlvl = floor;
    DataManager::data().inDungeon = 1;

    // Clears the whole run and keeps a reference to it; all that is set below would be lost if
    // this came later.
    DungeonManager::Data& run = DungeonManager::data() = {};
    // The room goes where the player stands, and FightItOut gets it back through GetCurRoom.
    const Ref<Room> room = run.levelMap[run.D_playerPos] = New<Room>(type);
    room->info = monster_id;
    room->content = type == RoomType::WaveRoom ? DungeonManager::GetMaxWave() : 0;
    for (const AttrType attribute : kAttrTypes) run.Attribute(attribute) = points;
    // The status follows from the attributes, so they are set before it, and the hero's speed is
    // read after it.
    DungeonManager::UpdateHeroStatus(true);
    run.UnitRoundTime = run.hero->SPE;
    GameManager::InitMonster(type, room->info);
}

void MusterAutoParty() {
    using enum SkillType;
    DungeonManager::Data& run = DungeonManager::data();
    // These are added to whatever skills the hero has already.
    for (const SkillType skill : {Skill_Heal, Skill_Battlecry, Skill_Slash, Skill_BurningHit, Skill_FreezeHit}) {
        run.hero->skillList.push_back(SkillManager::GetSkillByID(EnumName(skill)));
    }
    for (const char* id : {"Bless_Fury", "Bless_DeathExplode", "Bless_KillForTurn", "Bless_AOESlash"}) {
        run.hero->BlessList.push_back(New<Bless>(id, -1));
    }
    // Slots 0 and 3 are filled; those between them are left as they were.
    run.dollsOnBat[0] = MakeDoll(*run.hero, Hero_Attack_Attack);
    run.dollsOnBat[3] = MakeDoll(*run.hero, DollSkill_5);
    GameManager::data().autoBattle = true;
}

bool FightItOut() {
    GameManager::StartFighting(DungeonManager::GetCurRoom()->type);
    // Passes 3600 s of game time, so a fight without a winner still returns.
    Frame::Advance(3600);
    return !GameManager::battle().fighting;
}
