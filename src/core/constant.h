#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/named_enum.h"

// The game's vocabulary. Saves hold the members' numbers, and tables and the key/value store their names: add new
// members at the end and rename none. EnumName and ParseEnum convert both ways.
namespace Constant {

NAMED_ENUM(RoomType, NoRoom, EmptyRoom, MonsterRoom, TreatureRoom, EvilTreatureRoom, MatBoxRoom, BuffRoom, EventRoom,
           BossRoom, ExitRoom, EliteRoom, WaveRoom, SkillRoom, CampfireRoom, AdRoom);

NAMED_ENUM(AttrType, VIT, HEL, SPI, DEX, LUC);

// The combat statistics. CRI is the critical damage multiplier; DOG_R and CRI_R are chances in percent.
NAMED_ENUM(StatType, Max_HP, Max_MP, P_ATK, M_ATK, P_DEF, M_DEF, SPE, DOG_R, CRI, CRI_R);

NAMED_ENUM(ItemType, Special, InBattle, InDungeon, AtHome, Scroll);

NAMED_ENUM(SettingType, Music, Sound, Shake, Direction, AutoBattle, BattleNumber, AutoLvl);

NAMED_ENUM(PrefKey, OpenGameTime, DoubleBless, FirstMagicMonster, MarketFreeItem, First_hp_potion, Door_opened,
           Auto_point_hint);

// Heroes store their class as a plain number from 0 to 8; only the first four have names.
enum class HeroClass { None = -1, Guy1, Girl1, Guy2, Girl2 };

NAMED_ENUM(DamageType, True, Physical, Magical);

NAMED_ENUM(ElementTag, None, Water, Fire, Wind, Light, Dark);

NAMED_ENUM(SkillType, Skill_Defence, Skill_DoubleHit, Skill_FireBall, Skill_HeavyHit, Skill_DelayHit, Skill_Slash_M,
           Skill_Stun, Skill_SuckHit, Skill_HeavyHit3, Skill_Dex200, Skill_Slash, Skill_Battlecry, Skill_TempShield,
           Skill_Heal, Skill_Vit100, Skill_WeaponHeat, Skill_SanRecover, Skill_Immute, Skill_AllAttr150,
           Skill_HeavyHit4, Skill_BurningHit, Skill_FreezeHit, Skill_Heal2, Skill_Sing, Skill_Spi100, Skill_TempShield2,
           Skill_SuckHit2, Skill_SlashStun, Skill_HeavyHit2, Skill_Battlecry2, Skill_Dex100, Skill_Heal3,
           Skill_SlashStun2, Skill_Spi400, Skill_Wind, Skill_Water, Skill_Fire, Skill_PhAtk, Skill_SpiMP, Skill_StrCD,
           Skill_HelHP, Hero_Attack_Attack, Skill_DualWeapon, Skill_Speed, Skill_Boost, Skill_WeaponMaster,
           Skill_EquipMaster, Skill_MAttack, Skill_AOE, Skill_DefMaster, Skill_Pressure, Skill_StatusUp, Skill_HPAdd,
           Skill_MPAdd, Skill_PATKAdd, Skill_MATKAdd, Skill_PDEFAdd, Skill_MDEFAdd, Skill_SPEAdd, Skill_DOGAdd,
           Skill_CRIAdd, Skill_CRIRAdd, Skill_BigHit, Skill_MonHeal, Skill_WeakPhAtk, Skill_WeakMegAtk, Skill_WeakAtk,
           Skill_WeakPhDef, Skill_WeakMegDef, Skill_WeakSpeed, Skill_Dizzy, Skill_MonBurnHit, Skill_MonFreezeHit,
           Skill_Poison, Skill_Nug, Skill_Yeb, Skill_Abhoth, Skill_AbhothSon, Skill_Cthugha, Skill_Nya1, Skill_Nya2,
           Skill_MonBuff1, Skill_MonBuff2, Skill_MonBuff3, Skill_MonBuff4, Skill_MonBuff5, Skill_MonBuff6,
           Skill_MonBuff7, DollSkill_0, DollSkill_1, DollSkill_2, DollSkill_3, DollSkill_4, DollSkill_5, DollSkill_6,
           DollSkill_7, DollSkill_8, DollSkill_9, DollSkill_10, DollSkill_11, DollBuff_0);

NAMED_ENUM(BuffType, HeavyATK, ReInATK, ReInATK2, Defence, StunATK, BurnATK, FreezeATK, SuckATK, SuckDamage, Shield,
           SanRecover, Immute, Singing, AOE, DefMaster, HPKill, NonBossKill, Revive, ComboHit, FuryBless, PoisonATK,
           WaterATK, DmgReflect, VitInc, HelInc, SpiInc, DexInc, LucInc, WeaponAttr, AllAttr, DmgInc, PDmgInc, MDmgInc,
           DefInc, DodgeInc, SpeInc, HP_rec, fury_rec, Kill_mp, Kill_cd, Kill_hp, debuff, Burning, Stun, freeze,
           PDmgDec, MDmgDec, DmgDec, PDefDec, MDefDec, Poison, Taunt, DefenceByValue);

// The materials of one equipment-smithing level-up.
inline constexpr std::string_view SmithLvlUp = "Item_SP_63*1;Item_SP_15*1;Item_SP_16*1;Item_SP_17*1";

// Display names in the current language.
std::string GetNameForAttr(AttrType attr);
std::string GetNameForItemType(ItemType type);
std::string GetNameForRareType(int rarity);
std::string GetNameForEquipPos(int position);
std::string GetNameForDmgType(DamageType type);
std::string GetNameForEleType(ElementTag element);

std::optional<BuffType> GetBuffType(std::string_view name);

// Whether the giver's element counters the taker's.
bool If_tag_conflict(ElementTag taker, ElementTag giver);

}  // namespace Constant

using Constant::AttrType;
using Constant::BuffType;
using Constant::DamageType;
using Constant::ElementTag;
using Constant::ItemType;
using Constant::PrefKey;
using Constant::RoomType;
using Constant::SettingType;
using Constant::SkillType;
using Constant::StatType;

inline constexpr std::array kAttrTypes = {AttrType::VIT, AttrType::HEL, AttrType::SPI, AttrType::DEX, AttrType::LUC};
