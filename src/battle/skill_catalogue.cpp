#include "battle/skill_catalogue.h"

#include <algorithm>

#include "battle/skill_figures.h"
#include "core/language.h"
#include "core/table.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/base/state.h"

namespace {

enum class Col {
    Name,
    UserClass,
    Target,
    CoolDown,
    Cost,
    Des,
    Damage,
    Activation,
    Element,
    BuffDes,
    Unused,
    NameEn,
    DesEn,
    BuffDesEn,
};

constexpr int kDollClass = 2;
constexpr int kActive = 1;
constexpr char kUnknown[] = "Null";

struct SkillTable {
    Table rows;
};

const Row& RowOf(const std::string& id) { return AppState<SkillTable>().rows[id]; }

Col InLanguage(Col chinese, Col english) { return Language::IsEnglish() ? english : chinese; }

}  // namespace

namespace SkillManager {

void Init() { AppState<SkillTable>().rows = DataManager::LoadCSV("CSV/Skill"); }

std::string GetName(const std::string& id) { return RowOf(id).Text(InLanguage(Col::Name, Col::NameEn), kUnknown); }

std::string GetDes(const std::string& id, int level, bool of_buff) {
    const Col column = of_buff ? InLanguage(Col::BuffDes, Col::BuffDesEn) : InLanguage(Col::Des, Col::DesEn);
    const std::string text = RowOf(id).Prose(column, kUnknown);
    const std::optional<SkillType> skill = GetSkillTypeByID(id);
    return skill ? FillSkillFigures(text, *skill, level) : text;
}

std::string GetBuffDesByID(const std::string& id, int level) { return GetDes(id, level, true); }

int GetHeroClass(const std::string& id) { return RowOf(id).Int(Col::UserClass, -1); }

bool IsDollSkill(const std::string& id) { return GetHeroClass(id) == kDollClass; }

TargetKind GetPointer(const std::string& id) { return static_cast<TargetKind>(RowOf(id).Int(Col::Target)); }

int GetCoolDown(const std::string& id) { return RowOf(id).Int(Col::CoolDown); }

int GetCost(const std::string& id) { return RowOf(id).Int(Col::Cost); }

DamageType Damage_type(const std::string& id) {
    return static_cast<DamageType>(RowOf(id).Int(Col::Damage, static_cast<int>(DamageType::Physical)));
}

int Active_type(const std::string& id) { return RowOf(id).Int(Col::Activation); }

bool IsActive(const std::string& id) { return Active_type(id) == kActive; }

std::optional<ElementTag> Element_tag(const std::string& id) {
    const int element = RowOf(id).Int(Col::Element, -1);
    return element < 0 ? std::nullopt : std::optional(static_cast<ElementTag>(element));
}

std::optional<SkillType> GetSkillTypeByID(const std::string& id) { return ParseEnum<SkillType>(id); }

Ref<Skill> GetSkillByID(const std::string& id) {
    const std::optional<SkillType> type = GetSkillTypeByID(id);
    if (!type) {
        Log::Error("There is no skill \"{}\"", id);
        return nullptr;
    }
    return New<Skill>(*type, GetCost(id), GetCoolDown(id));
}

int GetDefenseRoundBy(double physical_defence, double magic_defence) {
    const double sum = physical_defence + magic_defence;
    const int early = ToInt(static_cast<float>(sum) / 5000.0f * 0.65f * 8.0f);
    const int late = ToInt(sum) / 10000;
    return std::min(early, 3) + std::min(late, 8) + 2;
}

float GetDefenseValueBy(double physical_defence, double magic_defence) {
    return static_cast<float>(physical_defence + magic_defence) * 3.0f;
}

std::string GetDefenseDes(const HeroInDungeon& unit) {
    return Format(GetDes(EnumName(SkillType::Skill_Defence), 1), GetDefenseRoundBy(unit.P_DEF, unit.M_DEF),
                  GetDefenseValueBy(unit.P_DEF, unit.M_DEF), kGuardManaPerRound);
}

}  // namespace SkillManager
