#include "battle/skills/effects.h"

#include "engine/base/strings.h"

namespace {

StringMap<Effect> IndexEffects() {
    StringMap<Effect> effects;
    for (const auto& [msg, effect] : KeywordEffects()) effects.emplace(msg, effect);
    for (const auto family : {HeroAttackSkills(), HeroSupportSkills(), MonsterSkills(), DollSkills()}) {
        for (const auto& [skill, effect] : family) effects.emplace(EnumName(skill), effect);
    }
    return effects;
}

}  // namespace

Effect FindEffect(std::string_view msg) {
    static const StringMap<Effect> kEffects = IndexEffects();
    const auto found = kEffects.find(msg);
    return found == kEffects.end() ? nullptr : found->second;
}
