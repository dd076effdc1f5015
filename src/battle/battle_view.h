#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/battle_state.h"

/// A short animation on a fighter's place.
enum class FighterAnim {
    None,  ///< only the floating text
    Attack,
    Hurt,
    Death,
    Heal,
    Buff,
    Debuff,
    BasicAttack,  ///< the flash of a plain blow, on the one who is struck
    Attack1,      ///< the three flashes of weapon skills, likewise
    Attack2,
    Attack3,
    Switch,  ///< the slot holds another monster now: draw it anew
};

/// The name of an animation, which is also that of its frame effect ("attack2"); empty for None.
std::string_view AnimName(FighterAnim anim);

/// The colour of a floating text, which also tells the screen which damage mark to show.
enum class TextTint {
    Physical,  ///< red; also kills, misses and statuses
    Magical,   ///< blue; also damage over time
    Graze,     ///< grey: a hit of one point or less
    Heal,      ///< green
};

/// The six hex digits of a tint.
std::string_view TintHex(TextTint tint);

/// The particle effects of skills, named as under "Animation/SkillEffects/".
namespace SkillFx {
inline constexpr std::string_view kMagicBolt = "Magic attack";
inline constexpr std::string_view kFireBurst = "ExplosionBomb1";
inline constexpr std::string_view kFireBomb = "ExplosionBomb5";
inline constexpr std::string_view kWaterRings = "ExplosionRings2";
inline constexpr std::string_view kWindRings = "ExplosionRings3";
inline constexpr std::string_view kShatter = "ParticlesExplosion1";
inline constexpr std::string_view kStorm = "LightningExplosion2";
inline constexpr std::string_view kThunderbolt = "LightningExplosion3";
inline constexpr std::string_view kLeaves = "Leaves buff";
inline constexpr std::string_view kGale = "Buff 1";
inline constexpr std::string_view kDrain = "Buff 2";
}  // namespace SkillFx

/// One showing of a skill's particle effect. The fight waits `seconds`, after which the screen takes it away.
struct SkillEffectPlay {
    enum class Place {
        MonsterRow,  ///< over all monsters
        Target,      ///< on the target's slot; over the row when the target is no monster
        Thrown,      ///< flies from the hero's figure to the target's slot
        Hero,        ///< on the hero's figure
    };

    std::string_view name;  ///< one of SkillFx
    Place place = Place::MonsterRow;
    Fighter target = nullptr;
    std::string_view tint = {};  ///< six hex digits, or empty for the effect's own colours
    float seconds = 1;
};

/// Why a monster's slot trembles; a slot can tremble for both reasons at once.
enum class ShakeCause { Burning, Frozen };

/// What a fight asks of the battle screen. Nothing here makes the fight wait, and the screen reads the slots and the
/// timelines from GameManager::battle().
class BattleView {
public:
    virtual ~BattleView() = default;

    /// The doll figures step in towards the monsters.
    virtual void StepDollsForward() {}
    /// Turns the page into the battleground. The monsters are in display order already and the dolls' fuel is reset.
    virtual void InitBattleground(RoomType /*room*/) {}
    virtual void RefreshBattleground() {}
    /// Empties every timeline bar at once.
    virtual void ResetBattleTimeLine() {}
    /// Moves the bars over `seconds`; the actor's runs full and then empties.
    virtual void RefreshBattleTimeLine(const Fighter& /*actor*/, double /*seconds*/) {}

    /// An empty text floats nothing. A unit that is in no slot is ignored.
    virtual void BattleAnim(const Fighter& /*unit*/, FighterAnim, const std::string& /*text*/, TextTint) {}
    virtual void PlaySkillEffect(const SkillEffectPlay&) {}
    /// Jolts a monster's slot once a second until StopShake, in place of an earlier shake of that cause.
    virtual void StartShake(int /*monster_slot*/, ShakeCause) {}
    virtual void StopShake(int /*monster_slot*/, ShakeCause) {}
    /// The unit that has just been stunned, burnt or frozen.
    virtual void SetActor(const Fighter&) {}
    /// Slides the plain battle banner past with a text.
    virtual void ShowBanner(const std::string& /*text*/) {}
    virtual void DollSkillAnim(const std::string& /*doll_id*/, const std::string& /*skill_id*/) {}
    virtual void ShowDollFuel(int /*hero_slot*/, float /*share*/, const std::string& /*text*/) {}

    /// Offers the hero's cards; the screen answers with GameManager::PlayCard.
    virtual void SetupQuickUseBar(const std::vector<SkillCard>& /*cards*/) {}
    virtual void RefreshDollSkill() {}
    /// Brings the action bar back after an item that did not spend the turn.
    virtual void ResetQuickUseBar() {}
    /// The hero's choice is over: hide the skill bar and disarm the targets.
    virtual void CloseSkillcards() {}
    virtual void ClearTargetButton() {}
};
