/*
 * Shows a fighter's buffs as icons, as rows of text, as lasting effects on the battleground or as
 * lines on a detail page. The three lists take their buffs from ShownBuffs, which drops those not
 * marked for show. Refresh_Buffs_Effect reads the unfiltered buffs, so a kind kept out of the
 * lists can still be seen burning or freezing. Each call redraws from the fighter's present state
 * and keeps nothing between calls.
 */
#include "dungeon_view/screen/buff_displays.h"

#include <vector>

#include "battle/buffs.h"
#include "core/language.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "engine/gfx/sprite.h"
#include "shell/effects/effects.h"
#include "shell/window_parts.h"

namespace ViewDungeon {
namespace {

// A list's "more" shows above this many: icons in the row, or rows and samples together in the text list.
constexpr int kMostInView = 5;
constexpr int kTextSamples = 2;

constexpr Vec2 kIceOffset{0, 2};
constexpr Vec2 kFlamesOffset{0, 1};
constexpr Vec2 kStarsOffset{0, 2};

std::vector<Buff> ShownBuffs(const HeroInDungeon& fighter) {
    std::vector<Buff> buffs = GameManager::Battle_get_combined_buffs(fighter);
    std::erase_if(buffs, [](const Buff& buff) { return !buff.show; });
    return buffs;
}

// A kind that has no picture keeps the sample's.
void ShowIcon(const Node& image, const Buff& buff) {
    if (const Sprite icon = Sprites::TryGet("BuffIcon/" + std::string(EnumName(buff.id)))) image.SetSprite(icon);
}

// Depends on the order of BuffType: Burning and the values after it count as harmful. A new kind
// must be placed on the proper side of it, or its row is cloned from the wrong sample.
bool IsHarmful(const Buff& buff) { return buff.id >= BuffType::Burning; }

}  // namespace

void Refresh_Buffs_icon(const Node& scroll, const HeroInDungeon& hero) {
    const std::vector<Buff> buffs = ShownBuffs(hero);
    FillList(scroll.Find("Viewport/Content"), buffs, [](const Node& entry, const Buff& buff) {
        ShowIcon(entry.Find("icon"), buff);
        // An endless buff has no number to count down, so its text is left blank; ListBuffs writes
        // NONE for the same case.
        entry.Find("round").SetText(buff.roundsLeft == kEndlessRounds ? "" : NumberText(buff.roundsLeft));
    });
    scroll.TryFind("more").SetActive(std::ssize(buffs) > kMostInView);
}

void Refresh_Buffs_txt(const Node& scroll, const HeroInDungeon& hero) {
    // Removes the rows of the last call but keeps the first two children, because the new rows are
    // cloned from them.
    const Node content = scroll.Find("Viewport/Content").DestroyChildren(kTextSamples);
    for (const Buff& buff : ShownBuffs(hero)) {
        const Node row = content.Child(IsHarmful(buff) ? 1 : 0).Clone().Show();
        ShowIcon(row.Find("icon"), buff);
        row.Find("name").SetText(buff.name);
        row.Find("round").SetText(NumberText(buff.roundsLeft));
    }
    // The two samples are counted as well: three buffs make five children and no "more", four make
    // six and show it.
    scroll.TryFind("more").SetActive(content.ChildCount() > kMostInView);
}

void Refresh_Buffs_Effect(const Node& actor, const HeroInDungeon& hero) {
    // Cleared before the health check, so that a fallen fighter also loses the effects laid on
    // earlier.
    ViewManager::LastingEffectsOf(actor).DestroyChildren();
    if (hero.HP <= 0) return;

    const auto lay_on = [&](std::string_view effect, std::string_view part, Vec2 offset) {
        ViewManager::StayEffect(effect, actor.Find(part).WorldPosition() + offset, actor);
    };
    for (const Buff& buff : GameManager::Battle_get_combined_buffs(hero)) {
        if (buff.id == BuffType::freeze) lay_on("freeze", "Bone", kIceOffset);
        if (buff.id == BuffType::Burning) lay_on("burn", "Bone", kFlamesOffset);
        if (buff.id == BuffType::Stun) lay_on("dizzy", "Body", kStarsOffset);
    }
}

std::string FullBuffLine(const Buff& buff, const std::string& rounds) {
    // A doll's thorns have no name, and the guard is named by its description.
    if (buff.name.empty() || buff.name == buff.des)
        return Format("{0} {1}:{2}", buff.des, Language::Get("rounds"), rounds);
    return Format("{0:S}, {1:S} {2:S}:{3:D}", buff.name, buff.des, Language::Get("rounds"), rounds);
}

void ListBuffs(const Node& view, const HeroInDungeon& fighter,
               const std::function<std::string(const Buff&, const std::string& rounds)>& describe) {
    const std::vector<Buff> buffs = ShownBuffs(fighter);
    FillList(view.Find("Viewport/Content"), buffs, [&](const Node& row, const Buff& buff) {
        // The caller decides the wording, while the rounds come ready as text, so `describe` need
        // not know about kEndlessRounds.
        row.SetText(describe(buff, buff.roundsLeft == kEndlessRounds ? "NONE" : NumberText(buff.roundsLeft)));
        ShowIcon(row.Find("blue"), buff);
    });
    view.Find("Empty").SetActive(buffs.empty());
}

}  // namespace ViewDungeon
