/*
 * Builds the monsters of a run from rows of the monster table. Init loads the table into app
 * state, and the lookups read it from there. GetAMonster scales a row twice, first by the caller's
 * strength and the room type, then by the dream's place on the map, and fits the speed to the home
 * hero afterwards. Current health is filled last, since it copies the final maximum.
 */
#include "dungeon/monsters.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/skill_catalogue.h"
#include "core/catalogue.h"
#include "core/game_data.h"
#include "core/language.h"
#include "core/player_data.h"
#include "dungeon/dreams.h"
#include "dungeon/run.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/base/random.h"
#include "engine/base/state.h"
#include "engine/base/strings.h"
#include "heroes/hero_stats.h"

namespace MonsterManager {
namespace {

// The enumerators count from 0 and pick the cells that ParseMonster reads, so their order has to
// follow the table's columns; one put in the middle shifts those after it.
enum class Col {
    Name,
    Image,
    Scale,
    Damage,
    Skills,
    Health,
    Attack,
    Speed,
    Dodge,
    PhysicalDefence,
    MagicDefence,
    Element,
    Career,
    ActionLoop
};

/// The factor of a boss against a hero with no gear on, and of any speed above `kFastSpeed`.
constexpr double kHeldBack = 0.7;
constexpr double kFastSpeed = 150;
/// The factor of the health of all but bosses, and of the attack and speed of ordinary monsters.
constexpr double kToughened = 1.5;
/// Up to this dream the monsters fight without elements.
constexpr int kLastPlainDream = 3;

// The defaults stand in for an id that the table lacks: image Monster_0_0 at scale 1, with no
// skills and zero stats.
struct MonsterRow {
    std::string name;
    std::string image = "Monster_0_0";
    float scale = 1;
    DamageType damage = DamageType::Physical;
    std::vector<std::string> skills;
    double health = 0;
    double attack = 0;
    double speed = 0;
    double dodge = 0;
    double physical_defence = 0;
    double magic_defence = 0;
    ElementTag element = ElementTag::None;
    int career = 0;
    std::string action_loop;
};

// Damage and element numbers are cast as they are, so the table has to use the enumerators' own
// values.
MonsterRow ParseMonster(const Row& row) {
    return {
        .name = row.Text(Col::Name),
        .image = row.Text(Col::Image),
        .scale = row.Float(Col::Scale, 1),
        .damage = static_cast<DamageType>(row.Int(Col::Damage)),
        .skills = row.List(Col::Skills),
        .health = row.Double(Col::Health),
        .attack = row.Double(Col::Attack),
        .speed = row.Double(Col::Speed),
        .dodge = row.Double(Col::Dodge),
        .physical_defence = row.Double(Col::PhysicalDefence),
        .magic_defence = row.Double(Col::MagicDefence),
        .element = static_cast<ElementTag>(row.Int(Col::Element)),
        .career = row.Int(Col::Career),
        .action_loop = row.Text(Col::ActionLoop),
    };
}

Catalogue<MonsterRow>& dataDict() { return AppState<Catalogue<MonsterRow>>(); }

// Null entries are empty slots; one piece in any slot counts as geared.
bool HeroIsGeared() {
    return std::ranges::any_of(DungeonManager::data().D_equipOnBody,
                               [](const Ref<Equipment>& piece) { return piece != nullptr; });
}

// A boss gets 0.7 against a bare hero and 1 against a geared one. Ordinary monster rooms get 1.5,
// and the other rooms 1.
double RoomFactor(RoomType type) {
    if (type == RoomType::BossRoom && !HeroIsGeared()) return kHeldBack;
    return type == RoomType::MonsterRoom ? kToughened : 1;
}

void ScaleByStrength(HeroInDungeon& monster, const MonsterRow& row, double strength, RoomType type) {
    const double speed = row.speed * strength;
    monster.H_maxHp = std::floor((type == RoomType::BossRoom ? 1 : kToughened) * row.health * strength);
    monster.P_ATK = monster.M_ATK = std::floor(RoomFactor(type) * row.attack * strength);
    // Above 150 the factor 0.7 replaces the room's factor instead of joining it: in a monster room
    // a speed of 100 becomes 150, while 200 becomes 140. The test looks at the speed after
    // strength and before any factor.
    monster.SPE = std::floor(speed * (speed > kFastSpeed ? kHeldBack : RoomFactor(type)));
    // Dodge levels off towards 35: a scaled value of 0 gives 5, 100 gives 20 and 200 gives 25.
    monster.DOG_R = Round(35 - 3000 / (100 + row.dodge * strength), 2);
    monster.P_DEF = std::floor(row.physical_defence * strength);
    monster.M_DEF = std::floor(row.magic_defence * strength);
}

// Dream 3 is still plain and dream 4 has elements, unless the first area at the current difficulty
// includes it. An id containing "test" skips both checks.
bool DreamHasElements(const std::string& dream_id) {
    if (Contains(dream_id, "test")) return true;
    const auto first_area = DataManager::GetDreamIDsOfArea(0, GameManager::data().curHard);
    return std::ranges::count(first_area, dream_id) == 0 && DungeonManager::DreamNumber(dream_id) > kLastPlainDream;
}

/// The dream before the first is gentle; the far end of the map grows steeply, in two stages.
void ScaleByPlaceOnMap(HeroInDungeon& monster, const std::string& dream_id) {
    const auto scale = [&monster](double attack, double health) {
        monster.P_ATK = monster.M_ATK = monster.P_ATK * attack;
        monster.H_maxHp *= health;
    };
    const int index = ToInt(DungeonManager::GetDungeonSimpleIndex(dream_id));
    if (index == 0) scale(0.3f, 0.5);
    // Past 45 both steep stages apply and multiply. Index 36 leaves 6, so attack grows 14 times
    // and health 23 times; index 46 gives 34 and 53 here, then 6 and 10 below, 204 and 530 in all.
    if (index > 35) scale(2 + 2 * (index % 30), 5 + 3 * (index % 30));
    if (index > 45) scale(3 + 3 * (index % 45), 5 + 5 * (index % 45));
}

/// Keeps a monster between a third of the home hero's speed and twice it, so that both sides get their turns.
double SpeedAgainstHero(double own_speed) {
    const auto hero = static_cast<float>(DataManager::GetStatusNumTotal(StatType::SPE, false));
    // A negative draw adds nothing, so the bonus runs from none to one and a half times the hero's
    // speed. With a hero at 100, a monster of 20 and a draw of 0.4 comes to 60, while one of 250
    // is held to 200.
    const float speed = static_cast<float>(own_speed) + std::max(Random::Float(-0.5f, 1.5f) * hero, 0.0f);
    return std::min(2 * hero, std::max(0.3f * hero, speed));
}

}  // namespace

void Init() { dataDict() = Catalogue<MonsterRow>("CSV/Monster", ParseMonster); }

Ref<HeroInDungeon> GetAMonster(const std::string& id, double strength, RoomType type) {
    if (!dataDict().Contains(id)) Log::Error("There is no monster \"{}\"", id);
    const MonsterRow& row = dataDict()[id];
    const std::string& dream_id = GameManager::data().dreamID;

    const auto monster = New<HeroInDungeon>();
    monster->MonsterID = id;
    monster->Name = Language::IsEnglish() ? Language::GetWord(id + "_0") : row.name;
    monster->DmgType = row.damage;
    ScaleByStrength(*monster, row, strength, type);
    monster->ele_tag = DreamHasElements(dream_id) ? row.element : ElementTag::None;
    monster->H_Lvl = DungeonManager::Get_monster_lvl();
    for (const std::string& skill : row.skills) monster->skillList.push_back(SkillManager::GetSkillByID(skill));
    ScaleByPlaceOnMap(*monster, dream_id);
    monster->SPE = SpeedAgainstHero(monster->SPE);
    monster->HP = monster->H_maxHp;
    return monster;
}

std::string ImgName(const std::string& id) { return dataDict()[id].image; }

float ImgScale(const std::string& id) { return dataDict()[id].scale; }

int Career(const std::string& id) { return dataDict()[id].career; }

std::string GetActionLoopID(const std::string& id) { return dataDict()[id].action_loop; }

}  // namespace MonsterManager
